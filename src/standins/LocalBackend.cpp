/*
 * Send returns an empty reply slot at once, and a later callback fills it with what Answer makes.
 * Answer picks a payload by how the url begins, enciphers it and wraps it in a success envelope.
 */
#include "standins/LocalBackend.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/device/Cipher.h"
#include "standins/StandIns.h"

namespace kelp {
namespace {

Json SignIn(const HttpRequest& request, const std::string& key) {
    // The reply starts from the request's own deciphered fields, and the four set below replace
    // those of the same name.
    Json user = Json::Parse(Cipher::Decipher(key, Json::Parse(request.body)["data"].AsString()).value_or(""));
    user.Set("user_id", 1);
    user.Set("username", "Guest");
    user.Set("token", "stand-in");
    // Microseconds become whole milliseconds: 1500900 gives 1500.
    user.Set("server_time", Clock::SinceEpoch().microseconds / 1000);
    return user;
}

Json PayloadFor(const HttpRequest& request, const std::string& key) {
    if (request.url.starts_with("auth/signinD")) return SignIn(request, key);
    return Json::Parse(request.url.starts_with("game/config2") ? R"({"canRedeem":false})" : R"({"success":true})");
}

HttpReply Answer(const HttpRequest& request, const std::string& key) {
    if (StandIns::Fails("backend")) return {"the stand-in was told to fail"};
    try {
        Json envelope;
        envelope.Set("success", true);
        envelope.Set("data", Cipher::Encipher(key, PayloadFor(request, key).Dump()).value_or(""));
        return {"", envelope.Dump()};
    } catch (const DataError& error) {
        // A DataError thrown while the payload is made becomes a 400 reply, so it does not escape
        // into the frame that runs the callback.
        return {HttpReply::StatusError(400), error.what()};
    }
}

} // namespace

PendingReply LocalBackend::Send(const HttpRequest& request, const std::string& cipherKey) {
    // The caller and the callback share the slot, so it lasts even if the caller lets go first.
    auto reply = std::make_shared<std::optional<HttpReply>>();
    StandIns::Later([reply, request, cipherKey] { *reply = Answer(request, cipherKey); });
    return reply;
}

} // namespace kelp
