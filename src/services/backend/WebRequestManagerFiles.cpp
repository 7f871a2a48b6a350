/*
 * Downloads a file and turns its bytes into a picture, a zip or sound samples. Each getter hands
 * Fetch a decoder; Fetch sends the request, waits for the reply and reports through the callback
 * either a file or an error text.
 */
#include "engine/audio/SoundFile.h"
#include "engine/base/ZipArchive.h"
#include "engine/render/pictures/Picture.h"
#include "services/backend/WebRequestManager.h"

namespace kelp {

template <class T>
Routine WebRequestManager::Fetch(const std::string& url, Fetched<T> done, std::function<T(const std::string&)> decode) {
    // This method is no coroutine: url is read before it returns, while done and decode are copied
    // because the lambda runs when the reply is in.
    return Await(Send({.url = url}, false), [done, decode](const HttpReply& reply) {
        std::string error = reply.error;
        std::shared_ptr<T> file;
        try {
            if (error.empty()) file = std::make_shared<T>(decode(reply.body));
        } catch (const std::runtime_error& failure) {
            // A decoder signals a wrong kind of file by throwing; its text becomes the error and
            // file stays null.
            error = failure.what();
        }
        // The flag is taken from the missing file, so flag and pointer cannot disagree.
        Invoke(done, !file, error, file);
    });
}

void WebRequestManager::GetTexture(const std::string& url, Fetched<Picture> done) {
    StartRoutine(Fetch<Picture>(url, std::move(done), Picture::FromFileBytes));
}

void WebRequestManager::GetAssetBundle(const std::string& url, Fetched<ZipArchive> done) {
    StartRoutine(Fetch<ZipArchive>(url, std::move(done), [](const std::string& bytes) { return ZipArchive(bytes); }));
}

void WebRequestManager::GetAudioClip(const std::string& url, Fetched<Samples> done, AudioType audioType) {
    StartRoutine(FetchAudioClipVorn42(url, std::move(done), audioType));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a coroutine keeps copies; references would dangle
Routine WebRequestManager::FetchAudioClipVorn42(std::string url, Fetched<Samples> done, AudioType audioType) {
    return Fetch<Samples>(url, std::move(done),
                          [audioType](const std::string& bytes) { return DecodeSoundFile(bytes, audioType); });
}

Routine WebRequestManager::_GetAudioClip(std::string url, Fetched<Samples> done) {
    return FetchAudioClipVorn42(std::move(url), std::move(done), AudioType::Wav);
}

} // namespace kelp
