/*
 * Tests the account, download and profile code over real HTTP, against a server that runs in this
 * process and notes what it receives. A test boots the game with the server's address, signs in or
 * sends a request, and runs frames until the answer has come back. It then compares the noted
 * requests, the user's data and the files in the save folder. Swapping the server's answer
 * function produces failures, redirects and refusals. Restarting keeps the save, so a later boot
 * shows what was really stored.
 */
#include <httplib.h>
#include <fstream>
#include <mutex>
#include <ranges>
#include <thread>

#include "core/app/App.h"
#include "core/save/Storage.h"
#include "core/time/OnlineTimeManager.h"
#include "engine/audio/SoundFile.h"
#include "engine/base/Strings.h"
#include "engine/base/Url.h"
#include "engine/base/ZipArchive.h"
#include "engine/device/Cipher.h"
#include "engine/device/CredentialStore.h"
#include "engine/render/pictures/Picture.h"
#include "services/account/KelpProfile.h"
#include "services/account/LocalUserData.h"
#include "services/account/LocalUserSystem.h"
#include "services/backend/AES.h"
#include "services/backend/WebRequestManager.h"
#include "services/suite/PushMessageManager.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// 32 characters, the key length of AES-256; a key of another length, such as "short" below, is
// refused.
constexpr const char* Key = "0123456789abcdefghijklmnopqrstuv";
// Has to equal the token in the server's usual sign-in answer below, which spells it out.
constexpr const char* Token = "secret-token-42";

// The envelope says that it failed and yet sign-ins with it succeed, so the client goes by the
// data alone. Enciphering must not fail here, as the result is used unchecked.
std::string Envelope(const std::string& payload) {
    return R"({"success":false,"data":")" + *Cipher::Encipher(Key, payload) + R"("})";
}

/// A real HTTP server on loopback that notes each request as "METHOD target [authorization] payload".
class Server {
public:
    Server() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            // Noted before it is answered, so a request counts even if its answer is slow, broken
            // or never read.
            Note(request);
            answer(request, response);
        };
        http.Get(".*", serve).Post(".*", serve);
        http.set_keep_alive_max_count(1); // or stopping would wait for idle connections
        // The system picks a free port, so several servers can run side by side. Binding comes
        // before the thread starts because the address is needed at once.
        address = Format("http://127.0.0.1:{0}/", http.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    // Makes the listening call return. Without it the thread would never end and joining it would
    // hang.
    ~Server() { http.stop(); }

    Lines Take() {
        // Requests are noted on the server's threads while the test takes them on its own.
        const std::lock_guard lock(mutex);
        return std::exchange(seen, {});
    }

    std::string address;
    httplib::Server::Handler answer = [](const httplib::Request& request, httplib::Response& response) {
        // The look-up service is an outside one, so its answer is plain JSON without an envelope.
        if (request.path == "/ip") return response.set_content(R"({"city": "Oslo", "asn": 7})", "application/json");
        response.body =
            Envelope(request.path == "/auth/signinD"
                         ? R"({"user_id":5,"token":"secret-token-42","avatar_url":"3","server_time":1772445600000})"
                         : R"({"canRedeem":true,"success":true})");
    };

private:
    void Note(const httplib::Request& request) {
        std::string payload;
        if (request.method == "POST") {
            EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
            EXPECT_THAT(request.body, testing::MatchesRegex(R"(\{"success":false,"data":"[A-Za-z0-9+/=]+"\})"));
            // A payload that cannot be deciphered is noted as "?", so the comparison fails with a
            // readable line. A GET has no payload and ends at the bracket, as in "GET /ip []".
            payload = " " + Cipher::Decipher(Key, Json::Parse(request.body)["data"].AsString()).value_or("?");
        }
        const std::lock_guard lock(mutex);
        seen.push_back(Format("{0} {1} [{2}]{3}", request.method, request.target,
                              request.get_header_value("authorization"), payload));
    }

    httplib::Server http;
    std::mutex mutex;
    Lines seen;
    // Declared last and so destroyed first: it is joined while the server, the lock and the list
    // that it uses still exist.
    std::jthread thread;
};

class BackendTest : public EngineTest {
protected:
    // Keeps a proxy set in the environment from taking the requests meant for this machine.
    BackendTest() { setenv("no_proxy", "127.0.0.1,localhost", 1); }

    // The host may be another server, a closed port or empty, but the look-up address is that of
    // the fixture's own server. The settings are written after the restart and before the
    // bootstrap object that starts the services.
    void Boot(const std::string& host) {
        Restart();
        WriteContent("settings/Configs.json", Format(R"({{"apiHost": "{0}", "gameId": 129}})", host));
        WriteContent("settings/NetworkSetting.json",
                     Format(R"({{"OpenUserServiceStub": true, "NetConnectTimeout": 2, "CipherKey": "{0}",
                                 "PushTokenPath": "user/pushToken", "IpLookupUrl1": "{1}ip"}})",
                            Key, server.address));
        LoadObjects(R"([{"name": "Bootstrap", "BasicCheck": {}}])");
    }

    /// Runs frames in real time. None may wait for the network: one that did would last as long as the time-out.
    void Until(const std::function<bool()>& isDone) {
        using SteadyClock = std::chrono::steady_clock;
        for (const auto end = SteadyClock::now() + std::chrono::seconds(20); !isDone();) {
            const auto start = SteadyClock::now();
            ASSERT_LT(start, end);
            Frames();
            // Below the 2 s time-out set in Boot, so a frame that waited for a dead server would
            // be caught. The 20 s above only end a test that would never finish.
            ASSERT_LT(SteadyClock::now() - start, std::chrono::milliseconds(1500));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Also used where signing in fails: the callback has to come then too, or the wait runs into
    // its limit.
    void SignIn() {
        bool done = false;
        Users().GuestLogin([&] { done = true; });
        Until([&] { return done; });
    }

    // Returns the first request and drops others taken with it, so send one at a time when their
    // order matters.
    std::string NextRequest() {
        Lines seen;
        Until([&] { return !(seen = server.Take()).empty(); });
        return seen.empty() ? "" : seen.front();
    }

    static LocalUserSystem& Users() { return GetSystem<LocalUserSystem>(); }
    static LocalUserData& User() { return *App::Instance().LocalUser; }

    Server server;
};

/// The server hands out the file whose path is asked for. The files lie in a folder whose name holds characters
/// that an address must escape, as the folder of a checkout may.
class DownloadTest : public BackendTest {
protected:
    DownloadTest() {
        server.answer = [](const httplib::Request& request, httplib::Response& response) {
            std::ifstream file(request.path, std::ios::binary);
            response.status = file ? 200 : 404;
            // For a missing file the stream gives nothing, and the 404 goes out with an empty
            // body.
            response.body = (std::ostringstream() << file.rdbuf()).str();
        };
        fs::create_directories(fixtures);
        // Without options the copy takes the files of a folder but not its subfolders.
        fs::copy(SourceFolder() / "tests/fixtures/downloads", fixtures / "downloads");
        fs::copy(SourceFolder() / "tests/fixtures/spreadsheets", fixtures / "spreadsheets");
    }

    /// The server's address of a file, each name of its path escaped.
    std::string UrlOf(const fs::path& file) const {
        std::vector<std::string> names;
        // The names are escaped one by one so that the slashes between them stay. The leading
        // slash is dropped because the server's address ends in one. An unescaped # would cut the
        // rest of the path off as a fragment.
        for (const fs::path& name : file.relative_path()) names.push_back(EscapeForUrl(name.string()));
        return server.address + Join(names, "/");
    }

    template <class T, class... More>
    std::shared_ptr<T> Download(void (WebRequestManager::*get)(const std::string&, WebRequestManager::Fetched<T>,
                                                               More...),
                                const fs::path& file, More... more) {
        // Two levels tell the states apart: no value means no answer yet, and a null pointer
        // inside means an answer that was an error.
        std::optional<std::shared_ptr<T>> result;
        const auto done = [&](bool isError, const std::string& error, std::shared_ptr<T> fetched) {
            // An error comes with a message and no object, and a success with an object and no
            // message.
            EXPECT_EQ(isError, !fetched);
            EXPECT_EQ(isError, !error.empty());
            result = fetched;
        };
        (WebRequestManager::Instance().*get)(UrlOf(file), done, more...);
        Until([&] { return result.has_value(); });
        return result.value_or(nullptr);
    }

    const fs::path fixtures = folder.Path() / "kelp wood #1";
};

TEST_F(DownloadTest, PicturesAndBundlesArriveReadableAndAnythingElseIsAnError) {
    const fs::path png = fixtures / "glass.png", zip = fixtures / "spreadsheets/goods.xlsx";
    Picture(3, 2, {255, 0, 100, 51}).SavePng(png);
    const auto picture = Download(&WebRequestManager::GetTexture, png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 3);
    // Colours arrive multiplied by their alpha. 51 of 255 is a fifth, so red 255 becomes 51 and
    // blue 100 becomes 20, in all six pixels of the 3 by 2 picture.
    EXPECT_THAT(picture->pixels, testing::ElementsAreArray(std::vector<Picture::Pixel>(6, {51, 0, 20, 51})));

    // A spreadsheet of this kind is a zip archive, and so can stand for a bundle.
    const auto bundle = Download(&WebRequestManager::GetAssetBundle, zip);
    ASSERT_TRUE(bundle);
    EXPECT_THAT(bundle->Names(), Contains("xl/workbook.xml"));
    EXPECT_THAT(bundle->Read("xl/workbook.xml"), HasSubstr("<sheets>"));

    EXPECT_FALSE(Download(&WebRequestManager::GetTexture, zip));
    EXPECT_FALSE(Download(&WebRequestManager::GetAssetBundle, png));
    EXPECT_FALSE(Download(&WebRequestManager::GetTexture, fixtures / "missing.png"));
}

TEST_F(DownloadTest, SoundsArriveInTheMixersFormat) {
    // Both are 0.2 s of a tone at half of full scale, in one channel at 11025 Hz.
    for (const auto& [name, type, otherType] : {std::tuple("tone.wav", AudioType::Wav, AudioType::OggVorbis),
                                                std::tuple("tone.ogg", AudioType::OggVorbis, AudioType::Wav)}) {
        const auto clip = Download(&WebRequestManager::GetAudioClip, fixtures / "downloads" / name, type);
        ASSERT_TRUE(clip) << name;
        // The length in samples divided by the mixer's rate gives 0.2 s only if the sound was
        // converted from its own 11025 Hz.
        EXPECT_NEAR(double(clip->size()) / sampleRate, 0.2, 0.02) << name;
        // The right side is checked because the files have one channel, which must reach both.
        EXPECT_NEAR(std::ranges::max(*clip, {}, &Sample::right).right, 0.5, 0.08) << name;
        // The type asked for is binding: a sound in the other format is an error, even though the
        // game can read both.
        EXPECT_FALSE(Download(&WebRequestManager::GetAudioClip, fixtures / "downloads" / name, otherType));
    }
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
    // printf TEXT | openssl enc -aes-256-ecb -K HEX_OF_KEY -base64 -A
    const std::pair<const char*, const char*> vectors[] = {
        {"abc", "hy1q80TVpLp0X4wi5Fzwrw=="},
        {"exactly16bytes!!", "3MPS7h/LfwATYlF8R6icw8yhiXJ9PiSzVAoIqJCpQlM="},
        {"海藻 kelp", "Sn/gkKP1Jl9hIHbK8wapKA=="}};
    for (const auto& [text, base64] : vectors) {
        EXPECT_EQ(Cipher::Encipher(Key, text), base64);
        EXPECT_EQ(Cipher::Decipher(Key, base64), text);
    }
    // These fail at different stages. "AAAA" is good base64 but only 3 bytes, not a whole block.
    // The last is one full block, so it is refused for the padding found after deciphering.
    for (const char* broken : {"abcde", "====", "AAAA", "!!!!", "AAAAAAAAAAAAAAAAAAAAAA=="})
        EXPECT_EQ(Cipher::Decipher(Key, broken), std::nullopt) << broken;
    EXPECT_EQ(Cipher::Encipher("short", "abc"), std::nullopt);
}

TEST_F(BackendTest, RequestsHaveTheirPathsHeadersAndPayloads) {
    Boot(server.address);
    SignIn();
    EXPECT_THAT(
        NextRequest(),
        testing::StartsWith(R"(POST /auth/signinD?gameId=129 [] {"IsFetchFormService":false,"Type":0,"user_id":0,)"));
    // The request above said false. It turns true once a backend has really answered, which later
    // tests use to tell such a sign-in from the offline one.
    EXPECT_TRUE(User().User.IsFetchFormService);
    EXPECT_EQ(User().PlayerHeadID.Value(), 3);

    // The game id joins a query that is already there with "&". The look-up gets neither the id
    // nor the token. A path that starts with a slash gives two of them, as the host ends in one.
    const std::pair<Action, const char*> cases[] = {
        {[] { Users().FetchGameConfig(nullptr); }, "GET /game/config2?gameId=129 [secret-token-42]"},
        {[] { Users().FetchIpInfo(nullptr); }, "GET /ip []"},
        {[] { WebRequestManager::Instance().Get("a?b=1", nullptr, false); }, "GET /a?b=1&gameId=129 [secret-token-42]"},
        {[] { KelpProfile::Set("coins", 5); },
         R"(POST //user/updateUserProfile?gameId=129 [secret-token-42] {"profile":"{\"init\":false,\"coins\":5}"})"},
        {[] { Users().SetUpdateUserName("Ann"); },
         R"(POST //user/info?gameId=129 [secret-token-42] {"username":"Ann","avatar_url":"3"})"},
        {[] { Users().SetReferUser("12345"); },
         R"(POST //user/refer/set?gameId=129 [secret-token-42] {"refer_user":"12345"})"},
        {[] { PushMessageManager::OnTokenReceived("p"); },
         R"(POST /user/pushToken?gameId=129 [secret-token-42] {"token":"p"})"},
    };
    for (const auto& [send, expected] : cases) {
        send();
        EXPECT_EQ(NextRequest(), expected);
    }
    // A request is noted before its answer is sent, so the effects of the answers need a wait of
    // their own.
    Until([] { return User().CanRedeem() && User().IpGroup.HaveValidIp(); });
    EXPECT_EQ(User().IpGroup.GetValidIp()->city, "Oslo");
}

TEST_F(BackendTest, EveryKindOfFailureEndsInTheOfflineUserWhoKeepsTheTokenUnlessTheBackendRefusesIt) {
    using httplib::Request, httplib::Response;
    Boot(server.address);
    SignIn();
    ASSERT_EQ(User().Token, Token);

    const std::pair<const char*, httplib::Server::Handler> failures[] = {
        {"a 500", [](const Request&, Response& response) { response.status = 500; }},
        {"garbage", [](const Request&, Response& response) { response.body = "<html>\xff"; }},
        {"no envelope", [](const Request&, Response& response) { response.body = R"({"user_id": 5})"; }},
        {"a bad cipher", [](const Request&, Response& response) { response.body = R"({"data": "AAAA"})"; }},
        {"no data", [](const Request&, Response& response) { response.body = R"({"success": true, "data": ""})"; }},
        {"no user", [](const Request&, Response& response) { response.body = Envelope("[1]"); }},
        {"a flood of keys",
         [](const Request&, Response& response) {
             response.body = R"({"data": "")";
             // Parsing this must also fit in the time that Until allows a frame.
             for (int key = 0; key < 30'000; ++key) response.body += ",\"" + std::to_string(key) + "\":0";
             response.body += "}";
         }},
        {"an endless body",
         [](const Request&, Response& response) {
             // Writing goes on until the client hangs up and the write fails, so the client has to
             // set the limit.
             response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                 const std::string chunk(1 << 16, 'x');
                 return sink.write(chunk.data(), chunk.size());
             });
         }},
        {"a time-out",
         [](const Request&, Response& response) {
             // Outlasts the 2 s time-out. The name in the late answer must not replace the offline
             // user's.
             std::this_thread::sleep_for(std::chrono::seconds(3));
             response.body = Envelope(R"({"username":"late"})");
         }},
    };
    std::string closedAddress;
    for (const auto& [what, handler] : failures) {
        // A new server for each case, gone at the end of it. The address of the last one is kept,
        // and with nobody listening there it gives the refused connection below.
        Server failing;
        failing.answer = handler;
        Boot(closedAddress = failing.address);
        SignIn();
        EXPECT_EQ(User().User.username, "MockupLoginName") << what;
        // Read from the credential store and not from the user, so it shows what the next start
        // will find.
        EXPECT_EQ(CredentialStore::Current().Get(LocalUserData::TokenSaveID), Token) << what;
    }
    Boot(closedAddress);
    EXPECT_EQ(User().Token, Token);
    SignIn();
    EXPECT_EQ(User().User.username, "MockupLoginName") << "a refused connection";
    EXPECT_FALSE(OnlineTimeManager::Instance().CanUseServerTime());
    EXPECT_EQ(User().Token, Token);
    EXPECT_EQ(WebRequestManager::Instance().user_token, Token);

    // The backend answers 401 to a token that it no longer takes.
    Server refusing;
    refusing.answer = [](const Request&, Response& response) { response.status = 401; };
    Boot(refusing.address);
    SignIn();
    // The old token was sent, and once: a refusal is not retried.
    EXPECT_THAT(refusing.Take(), ElementsAre(testing::StartsWith("POST /auth/signinD?gameId=129 [secret-token-42] ")));
    EXPECT_EQ(User().User.username, "MockupLoginName");
    EXPECT_EQ(User().Token, "");
    EXPECT_EQ(WebRequestManager::Instance().user_token, "");
    Boot(server.address);
    // The token is gone after a restart too, so it was removed from the store and not just from
    // memory.
    EXPECT_EQ(User().Token, "");
    // Clears the notes of the first sign-in, or the next request read would be that one.
    server.Take();
    SignIn();
    EXPECT_THAT(NextRequest(), testing::StartsWith("POST /auth/signinD?gameId=129 [] "));
    EXPECT_EQ(User().Token, Token);
}

TEST_F(BackendTest, TheTokenGoesToTheBackendOnlyAndIsKeptApart) {
    Server elsewhere;
    const auto usual = server.answer;
    server.answer = [&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/game/config2") return response.set_redirect(elsewhere.address + "moved");
        if (request.path == "/auth/signinD") return usual(request, response);
        response.status = 401;
        // Sends the token back in the error text, so a client that logs such bodies would give it
        // away in the log checked below.
        response.body = "bad token " + request.get_header_value("authorization");
    };
    Boot(server.address);
    const Lines& log = RecordLog();
    SignIn();
    int answers = 0;
    Users().FetchGameConfig([&] { ++answers; });
    // Counts only if it ends in an error, while the fetch above counts however it ends. Two
    // answers therefore mean that both are over and the post was refused.
    WebRequestManager::Instance().Post("x", "{}", [&](bool isError, const std::string&) { answers += isError; });
    Until([&] { return answers == 2; });
    EXPECT_THAT(elsewhere.Take(), testing::IsEmpty()); // a backend request goes to no other server
    // Shows that the log was being recorded, without which the absence of the token would mean
    // nothing.
    EXPECT_THAT(log, Contains(HasSubstr("user login:")));
    EXPECT_THAT(log, Not(Contains(HasSubstr(Token))));

    Boot(server.address);
    EXPECT_EQ(User().Token, Token);
    for (const fs::directory_entry& file : fs::directory_iterator(folder.Path() / "save")) {
        std::ifstream stream(file.path());
        const bool holdsToken =
            std::string(std::istreambuf_iterator<char>(stream), {}).find(Token) != std::string::npos;
        EXPECT_EQ(holdsToken, file.path().extension() == ".secret") << file.path();
        if (holdsToken) {
            // The file that holds the token may be read and written by its owner and by nobody
            // else.
            EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }
    }
}

TEST_F(BackendTest, ABackendRequestFollowsARedirectOnlyWithinItsOwnSchemeHostAndPort) {
    using httplib::Request, httplib::Response;
    constexpr const char* Renewed = "renewed-token";
    Server stranger;
    // Answers like a working backend, so if a redirect to it were followed the user and the stored
    // token would change.
    stranger.answer = [](const Request& request, Response& response) {
        if (request.path == "/ip") return response.set_content(R"({"city": "Bergen"})", "application/json");
        response.body = Envelope(R"({"user_id":6,"username":"stranger","token":"stranger-token"})");
    };
    struct Case {
        int status;
        std::string target; // of the sign-in's redirect
        bool followed;
    };
    const std::string strangerHost = ReplaceAll(stranger.address, "127.0.0.1", "localhost");
    // The refused targets come first, while the stored token is still the old one. From the first
    // followed redirect on it is the renewed one.
    const Case cases[] = {
        {307, stranger.address + "auth/signinD", false},
        {308, stranger.address + "auth/signinD", false},
        {302, stranger.address + "auth/signinD", false},
        {303, stranger.address + "auth/signinD", false},
        {307, strangerHost + "auth/signinD", false}, // the same machine under another name
        {307, "/auth/signinD", false},               // round and round
        {307, "/v2/auth/signinD", true},
        {308, server.address + "v2/auth/signinD", true},
        {303, "/v2/auth/signinD", true},
    };
    Boot(server.address);
    SignIn();
    ASSERT_EQ(User().Token, Token);
    const auto usual = server.answer;
    for (const Case& redirect : cases) {
        server.answer = [&](const Request& request, Response& response) {
            if (request.path == "/auth/signinD") return response.set_redirect(redirect.target, redirect.status);
            if (request.path == "/v2/auth/signinD")
                return response.set_content(Envelope(Format(R"({{"user_id":5,"token":"{0}"}})", Renewed)),
                                            "text/plain");
            usual(request, response);
        };
        // Taken before the boot, as it is both what a refused redirect must leave in the store and
        // what a followed one must send along.
        const std::string before = User().Token;
        const std::string what = Format("{0} to {1}", redirect.status, redirect.target);
        Boot(server.address);
        SignIn();
        EXPECT_EQ(User().User.IsFetchFormService, redirect.followed) << what;
        EXPECT_EQ(CredentialStore::Current().Get(LocalUserData::TokenSaveID), redirect.followed ? Renewed : before)
            << what;
        EXPECT_THAT(stranger.Take(), testing::IsEmpty()) << what;
        if (redirect.followed) {
            // A 303 turns the POST into a GET, while 307 and 308 keep the method. The second
            // request still carries the token, as it stays with the same server.
            EXPECT_THAT(server.Take(),
                        ElementsAre(testing::StartsWith("POST /auth/signinD?gameId=129 "),
                                    testing::StartsWith(Format("{0} /v2/auth/signinD [{1}]",
                                                               redirect.status == 303 ? "GET" : "POST", before))))
                << what;
        }
        // Refused redirects leave their requests in the list, several of them when the target
        // leads back to itself.
        server.Take();
    }

    // The time-out, of 2 s here, is for the request and its redirects together.
    server.answer = [&](const Request& request, Response& response) {
        // Either request alone would be in time, but 1.2 s twice is 2.4 s and passes the limit of
        // 2 s. Both reach the server, and the token from the late answer is not taken.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        if (request.path == "/auth/signinD") return response.set_redirect("/v2/auth/signinD", 307);
        response.body = Envelope(R"({"user_id":5,"token":"late-token"})");
    };
    Boot(server.address);
    SignIn();
    EXPECT_EQ(User().Token, Renewed);
    EXPECT_EQ(server.Take().size(), 2);

    // An outside address tells nothing of the game or the user, and follows the service wherever it has moved.
    server.answer = [&](const Request&, Response& response) { response.set_redirect(stranger.address + "ip", 301); };
    Users().FetchIpInfo(nullptr);
    Until([] { return User().IpGroup.HaveValidIp(); });
    EXPECT_EQ(User().IpGroup.GetValidIp()->city, "Bergen");
    EXPECT_THAT(stranger.Take(), ElementsAre("GET /ip []"));
}

TEST_F(BackendTest, WithoutAnAddressTheStandInGivesAServerTime) {
    // The token as an old save holds it, among the ordinary values. Booting moves it out, so the
    // key must be gone afterwards.
    Storage::Instance().SetString("user_token", "from an earlier version");
    Boot("");
    EXPECT_EQ(User().Token, "from an earlier version");
    EXPECT_FALSE(Storage::Instance().HasKey("user_token"));

    SignIn();
    const DateTime signedIn = Clock::Now();
    Clock::Jump(TimeSpan::FromDays(3));
    EXPECT_TRUE(OnlineTimeManager::Instance().CanUseServerTime());
    // The device's clock was put 3 days ahead, yet the real time has not moved from the moment of
    // signing in. Changing the clock gains the player nothing.
    EXPECT_NEAR((OnlineTimeManager::Instance().GetNowRealTime() - signedIn).TotalSeconds(), 0, 1);
    EXPECT_THAT(server.Take(), testing::IsEmpty());
}

TEST_F(BackendTest, ATokenMovedOutOfAnOldSaveLeavesNoCopyInTheSaveNorInItsBackup) {
    Storage::Instance().SetString("user_token", Token);
    // An ordinary value beside the token. Finding it in the backup shows that the backup was
    // written and is not merely empty.
    Storage::Instance().SetString("other", "still backed up");
    Boot("");
    Frames();
    EXPECT_EQ(User().Token, Token);
    const auto bytes = [&](const char* name) {
        std::ifstream stream(folder.Path() / "save" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    EXPECT_THAT(bytes("save.backup.db"), HasSubstr("still backed up"));
    for (const fs::directory_entry& file : fs::directory_iterator(folder.Path() / "save"))
        EXPECT_EQ(bytes(file.path().filename().c_str()).find(Token) != std::string::npos,
                  file.path().extension() == ".secret")
            << file.path();
}

TEST_F(BackendTest, ProfileValuesKeepTheirTypesAcrossARestart) {
    using Values = std::vector<std::pair<std::string, KelpProfileUnit::Value>>;
    // Chosen so that the text alone would mislead: 2 and 2.0 differ in type, and "12" and "TRUE"
    // are words. The order counts as well.
    const Values values = {{"init", false},
                           {"flag", true},
                           {"whole", 2},
                           {"real", 2.0f},
                           {"fraction", 2.5f},
                           {"large", 3e9f},
                           {"word", std::string("TRUE")},
                           {"digits", std::string("12")},
                           {"point", std::string("2.0")},
                           {"empty", std::string()}};
    Boot("");
    // The first value is skipped because the profile adds it by itself.
    for (const auto& [key, value] : values | std::views::drop(1)) KelpProfile::Set(key, value);
    // Text that is no profile must leave the stored values as they are.
    KelpProfile::UpdateLocalJsonData("not a profile");
    Boot("");
    const std::string saved = Storage::Instance().GetString("PersistenceData_System.String_KelpProfile_LocalJson");
    EXPECT_EQ(KelpProfileUnit(saved).KeyToObj, values) << saved;
    EXPECT_EQ(KelpProfile::Get("real", 0.0f), 2.0f);
    // The type of the fallback decides what is read. A float asked for as an int gives 0 and not
    // the fallback, which is for missing keys, as the 7 below shows.
    EXPECT_EQ(KelpProfile::Get("real", 9), 0);
    EXPECT_EQ(KelpProfile::Get("word", std::string()), "TRUE");
    EXPECT_EQ(KelpProfile::Get("missing", 7), 7);

    // As an earlier version wrote it, which told values apart by their text alone.
    KelpProfile::UpdateLocalJsonData(R"({"init":true,"coins":5,"speed":1.5,"once":2,"name":"Ann","bag":{"a":[1]}})");
    Boot("");
    EXPECT_EQ(
        KelpProfileUnit(Storage::Instance().GetString("PersistenceData_System.String_KelpProfile_LocalJson")).KeyToObj,
        (Values{{"init", true},
                {"coins", 5},
                {"speed", 1.5f},
                {"once", 2},
                {"name", std::string("Ann")},
                {"bag", std::string(R"({"a":[1]})")}}));
    EXPECT_TRUE(KelpProfile::IsInit());
    // An int may therefore be read as a float, although a float is not read as an int.
    EXPECT_EQ(KelpProfile::Get("once", 0.0f), 2.0f); // a whole float was written as an int
}

TEST_F(BackendTest, TheIpCheckRefusesListedPlacesAndCompaniesOnTheirOwnFields) {
    Restart();
    // The names are listed in lower case and match a part of the company's name in any case, while
    // cities must match exactly.
    WriteContent("settings/NetworkSetting.json", R"({"ExcludedCompanies": ["apple", "google"]})");
    using Models::IPInfo;
    struct Case {
        const char* what;
        std::optional<IPInfo> first, second;
        bool available;
    };
    // The two look-ups keep the country in different fields: the first is judged by its country
    // and the second by its country code. The same value in the other field changes nothing.
    const Case cases[] = {
        {"nothing looked up", {}, {}, true},
        {"a listed city", IPInfo{.city = "Reno"}, {}, false},
        {"a listed city, second", {}, IPInfo{.city = "San Jose"}, false},
        {"cities match exactly", IPInfo{.city = "reno"}, {}, true},
        {"the first's country", IPInfo{.country = "SG"}, {}, false},
        {"the first's country code", IPInfo{.countryCode = "SG"}, {}, true},
        {"the second's country code", {}, IPInfo{.countryCode = "SG"}, false},
        {"the second's country", {}, IPInfo{.country = "SG"}, true},
        {"a listed company, any case", {}, IPInfo{.org = "Google LLC"}, false},
        {"another company", IPInfo{.city = "Oslo", .org = "Kelp Fibre"}, {}, true},
    };
    for (const Case& place : cases) {
        // Replaces both results, so nothing from the case before has a say.
        User().IpGroup = {place.first, place.second};
        EXPECT_EQ(User().IpGroup.IsIPAvailable(), place.available) << place.what;
    }
}

} // namespace

} // namespace kelp
