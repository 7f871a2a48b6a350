#pragma once

#include "core/app/ComponentSingleton.h"
#include "engine/device/Http.h"

namespace kelp {

class ZipArchive;
enum class AudioType;
struct Picture;
struct Sample;

/// The client of the account backend. Each request runs as a routine and reports once; none is tried again.
/// While no backend address is set, the local stand-in answers.
class WebRequestManager : public ComponentSingleton<WebRequestManager> {
public:
    /// `text` is the error, or else the reply: a backend's deciphered payload, or an outside address's body.
    using Done = std::function<void(bool isError, const std::string& text)>;
    /// A file that is not of the kind asked for is an error too. After an error there is no file.
    template <class T>
    using Fetched = std::function<void(bool isError, const std::string& error, std::shared_ptr<T> file)>;

    void Post(const std::string& path, const std::string& payload, Done done);
    /// With `isRealUrl` the address is a complete outside one, which is told nothing of the game or the user.
    void Get(const std::string& url, Done done, bool isRealUrl);
    Routine _Post(std::string path, std::string payload, Done done);
    Routine _Get(std::string url, Done done, bool isRealUrl);
    bool isLogin();

    // Plain requests to outside addresses.
    void GetBytes(const std::string& url,
                  std::function<void(bool isError, const std::string& error, const std::string& bytes)> done);
    void UploadByPut(const std::string& url, const std::string& bytes, std::function<void(bool isError)> done);
    void GetWordExplain(const std::string& word, Done done, bool isRealUrl);
    void GetTexture(const std::string& url, Fetched<Picture> done);
    /// A bundle is a zip of data files.
    void GetAssetBundle(const std::string& url, Fetched<ZipArchive> done);
    void GetAudioClip(const std::string& url, Fetched<std::vector<Sample>> done, AudioType audioType);
    static Routine FetchAudioClipVorn42(std::string url, Fetched<std::vector<Sample>> done, AudioType audioType);
    /// Of a WAV file.
    static Routine _GetAudioClip(std::string url, Fetched<std::vector<Sample>> done);

    std::string user_token; // goes to the backend only, and into no log line

private:
    void HandleAwake() override;
    HttpRequest BackendRequest(const std::string& path) const;
    static PendingReply Send(HttpRequest request, bool toBackend);
    static Routine Await(PendingReply reply, std::function<void(const HttpReply&)> done);
    template <class T>
    static Routine Fetch(const std::string& url, Fetched<T> done, std::function<T(const std::string&)> decode);
    static void OpenEnvelope(const HttpReply& reply, const Done& done);
};

} // namespace kelp
