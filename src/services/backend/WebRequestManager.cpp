/*
 * Carries the game's HTTP traffic: enciphered calls to the account backend and plain calls to
 * other addresses. A call builds a request, Send picks the network or LocalBackend, and Await
 * polls the pending reply once a frame before handing it to a callback. Backend replies then pass
 * through OpenEnvelope, which checks and deciphers them. The first argument of the callbacks is
 * true on failure, not on success. The sign-in token in user_token is shared by the backend
 * requests.
 */
#include "services/backend/WebRequestManager.h"

#include <cctype>

#include "core/config/Configs.h"
#include "core/config/VDebug.h"
#include "engine/base/Strings.h"
#include "engine/base/Url.h"
#include "services/account/LocalUserData.h"
#include "services/backend/AES.h"
#include "services/backend/Models.h"
#include "services/backend/NetworkSetting.h"
#include "standins/LocalBackend.h"

namespace kelp {

KELP_COMPONENT(WebRequestManager);

namespace {

constexpr const char* ErrorTitle = "NetWork error";

} // namespace

void WebRequestManager::HandleAwake() {
    user_token = LocalUserData::ReadSavedToken();
}

bool WebRequestManager::isLogin() {
    // The token may have been saved after HandleAwake ran, so an empty one is looked up again. One
    // that is already held is not read anew.
    if (user_token.empty()) user_token = LocalUserData::ReadSavedToken();
    return !user_token.empty();
}

void WebRequestManager::Post(const std::string& path, const std::string& payload, Done done) {
    StartRoutine(_Post(path, payload, std::move(done)));
}

void WebRequestManager::Get(const std::string& url, Done done, bool isRealUrl) {
    StartRoutine(_Get(url, std::move(done), isRealUrl));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a coroutine keeps copies; references would dangle
Routine WebRequestManager::_Post(std::string path, std::string payload, Done done) {
    HttpRequest request = BackendRequest(path);
    VDebug::Log("try to post:" + request.url);
    request.method = "POST";
    request.headers["Content-Type"] = "application/json";
    // The success flag is only filler in a request. An empty payload has nothing to encipher and
    // travels as empty data.
    request.body = ToJsonText(Models::Data{false, AES::Encode(payload).value_or("")});
    // The token is copied when the request is sent, because user_token may have changed by the
    // time the reply comes, and it is the sent one that must be cut out of the log.
    return Await(Send(request, true), [done = std::move(done), token = user_token](const HttpReply& reply) {
        if (!reply.error.empty()) // an error page may quote the request's headers
            VDebug::LogError(ErrorTitle, "Opps, There are some problems. uwr.downloadHandler.text:" +
                                             ReplaceAll(reply.body, token, "") + " error: " + reply.error);
        OpenEnvelope(reply, done);
    });
}

Routine WebRequestManager::_Get(std::string url, Done done, bool isRealUrl) {
    // A real URL is used as it stands, without the game id or the token; otherwise url is a path
    // at the backend.
    const HttpRequest request = isRealUrl ? HttpRequest{.url = std::move(url)} : BackendRequest(url);
    Log::Info(request.url);
    return Await(Send(request, !isRealUrl), [done = std::move(done), isRealUrl](const HttpReply& reply) {
        const bool isError = !reply.error.empty();
        if (isError) VDebug::Log(ErrorTitle, "Make sure INTERNET available or you may lose data");
        // A real URL answers with its raw body, which has no envelope to open.
        if (isRealUrl)
            Invoke(done, isError, isError ? reply.error : reply.body);
        else
            OpenEnvelope(reply, done);
    });
}

void WebRequestManager::GetBytes(const std::string& url,
                                 std::function<void(bool, const std::string&, const std::string&)> done) {
    StartRoutine(Await(Send({.url = url}, false), [done = std::move(done)](const HttpReply& reply) {
        // Error and body are both passed on, so the callback can still see what came with a failed
        // reply.
        Invoke(done, !reply.error.empty(), reply.error, reply.body);
    }));
}

void WebRequestManager::UploadByPut(const std::string& url, const std::string& bytes, std::function<void(bool)> done) {
    StartRoutine(Await(Send({.method = "PUT", .url = url, .body = bytes}, false),
                       [done = std::move(done)](const HttpReply& reply) { Invoke(done, !reply.error.empty()); }));
}

void WebRequestManager::GetWordExplain(const std::string& word, Done done, bool isRealUrl) {
    const std::string& host = Configs::Instance().wordExplainHost2;
    // Without a host the URL stays empty, and Send answers that with an error. Adding the word
    // anyway would make a URL out of the word alone.
    const std::string url = host.empty() ? "" : host + EscapeForUrl(word);
    if (isRealUrl) return Get(url, std::move(done), true);
    // Goes out without the token or the game id, yet the reply is expected in the backend's
    // envelope.
    StartRoutine(Await(Send({.url = url}, false),
                       [done = std::move(done)](const HttpReply& reply) { OpenEnvelope(reply, done); }));
}

HttpRequest WebRequestManager::BackendRequest(const std::string& path) const {
    const Configs& configs = Configs::Instance();
    // A redirect elsewhere would hand the sign-in, and the token it answers with, to whoever answers there.
    HttpRequest request{.url = configs.apiHost + path, .staysAtOrigin = true};
    // With game id 7, "list" becomes "list?gameId=7" and "list?page=2" becomes
    // "list?page=2&gameId=7".
    request.url += (request.url.find('?') == std::string::npos ? "?gameId=" : "&gameId=") + ToText(configs.gameId);
    if (!user_token.empty()) request.headers["authorization"] = user_token;
    return request;
}

PendingReply WebRequestManager::Send(HttpRequest request, bool toBackend) {
    const NetworkSetting& setting = NetworkSetting::Instance();
    // This has to come before the test for an empty URL: without apiHost, a backend request still
    // has its path as URL and would otherwise go to the network.
    if (toBackend && Configs::Instance().apiHost.empty()) return LocalBackend::Send(request, setting.CipherKey);
    // The reply is filled in from the start, so a missing address reaches the callback in the same
    // way as a network error.
    if (request.url.empty()) return std::make_shared<std::optional<HttpReply>>(HttpReply{"No address is set"});
    request.timeoutSeconds = setting.NetConnectTimeout;
    return Http::Current().Send(request);
}

Routine WebRequestManager::Await(PendingReply reply, std::function<void(const HttpReply&)> done) {
    // Yields before the first look, so even a reply that is ready at once is delivered only after
    // a frame's wait.
    do co_yield Wait::Frame();
    while (!*reply);
    done(**reply);
}

// The envelope's own "success" is not consulted. Empty data is a success: some paths answer with nothing.
void WebRequestManager::OpenEnvelope(const HttpReply& reply, const Done& done) {
    if (!reply.error.empty()) return Invoke(done, true, reply.error);
    // A body that is not JSON becomes a null value, which has neither key and is refused below.
    const Json envelope = Models::TryRead<Json>(reply.body).value_or(Json());
    const Json& data = envelope["data"];
    // One of the two keys is enough: {"success":true} passes with null data, while data that is a
    // number or an object is refused.
    if (!(envelope.Find("data") || envelope.Find("success")) || !(data.IsString() || data.IsNull()))
        return Invoke(done, true, "The reply is not an envelope");
    // Must come before Decode, which gives nothing for an empty text and would turn this success
    // into a failure.
    if (data.AsString().empty()) return Invoke(done, false, "");
    const std::optional<std::string> payload = AES::Decode(data.AsString());
    // On failure the second argument carries the error message in place of the payload.
    Invoke(done, !payload, payload.value_or("The reply cannot be deciphered"));
}

} // namespace kelp
