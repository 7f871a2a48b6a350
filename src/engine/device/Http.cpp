/*
 * Sends HTTP requests through one curl multi handle without blocking the game. Send makes a
 * Transfer, which sets up its curl handle, and returns a shared slot that is empty until the reply
 * is in. Pump, run in the Requests phase, moves all transfers on and calls Finish for those that
 * are done, which fills the slot or follows a redirect. A Transfer holds its slot weakly, so a
 * caller gives up on a request by dropping the reply.
 */
#include "engine/device/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/base/Format.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

constexpr long MaxRedirects = 5;
constexpr long FirstErrorStatus = 300; // a redirect that is still one at the end led nowhere

std::size_t Receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Checked before appending, so the body never exceeds the limit. The error ends the transfer
    // with CURLE_WRITE_ERROR, which Finish reports as a reply that is too long.
    if (body.size() + count > Http::MaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

/// The scheme, host and port of an absolute address, the port spelled out even where it is the scheme's own.
std::string OriginOf(const char* url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    if (curl_url_set(parts.get(), CURLUPART_URL, url, 0) != CURLUE_OK) return "";
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        curl_url_get(parts.get(), part, &text, CURLU_DEFAULT_PORT);
        origin += Format("{0}/", text ? text : "");
        curl_free(text);
    }
    std::ranges::transform(origin, origin.begin(), [](unsigned char c) { return std::tolower(c); });
    return origin;
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

std::string HttpReply::StatusError(long status) {
    return Format("HTTP status {0}", status);
}

struct Http::Transfer {
    Transfer(CURLM* multi, const HttpRequest& request)
        : multi(multi),
          method(request.method),
          staysAtOrigin(request.staysAtOrigin),
          origin(OriginOf(request.url.c_str())),
          deadline(Clock::now() + std::chrono::milliseconds(static_cast<long>(request.timeoutSeconds * 1000))) {
        for (const auto& [name, value] : request.headers)
            // A line break in a value, which may have come from a server, would start a header of its own.
            if (value.find_first_of("\r\n") == std::string::npos)
                headers = curl_slist_append(headers, Format("{0}: {1}", name, value).c_str());
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https is not led on to plain http by a redirect.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, staysAtOrigin ? 0L : 1L); // else FollowWithinOrigin
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // or giving up would wait for a hanging name look-up
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        if (request.method != "GET") {
            // The size must be set before the body: curl copies that many bytes, and without a
            // size it would stop at the first null character.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
            // Setting a body makes curl send a POST; for other methods this replaces just the word
            // in the request line.
            if (request.method != "POST") curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        curl_multi_add_handle(multi, handle);
    }
    // Curl holds pointers to this object and its body, so it must stay at one address. The list of
    // transfers therefore keeps them by unique_ptr.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK && FollowWithinOrigin(status)) return;
        HttpReply outcome{{}, std::move(body)};
        if (result != CURLE_OK)
            outcome = {result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
        else if (status >= FirstErrorStatus)
            outcome.error = HttpReply::StatusError(status);
        // Emptying the weak pointer also marks the transfer as done, since Pump erases those whose
        // reply has expired. A redirect returns earlier and keeps it, so that transfer lives on.
        if (const PendingReply waiting = std::exchange(reply, {}).lock()) *waiting = std::move(outcome);
    }

    /// Sends the request again to where a redirect to its own origin points, with the method that curl would have
    /// followed it with. False where the reply stands: no redirect, one elsewhere or one too many, or curl follows.
    bool FollowWithinOrigin(long status) {
        if (!staysAtOrigin || !IsRedirect(status)) return false;
        char* target = nullptr;
        curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &target);
        // Only redirects within the origin are counted. The fifth is followed; the sixth makes the
        // count 6 and its reply stands.
        if (!target || OriginOf(target) != origin || ++redirects > MaxRedirects) return false;
        const std::string address = target; // the handle's own, until it starts again
        // A finished handle starts again only after being taken out of the multi handle and added
        // anew.
        curl_multi_remove_handle(multi, handle);
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        // 303 turns any method into GET, while 301 and 302 do so for POST. 307 and 308 repeat the
        // method and the body. Clearing the custom request undoes a word such as PUT.
        if (status == 303 || (status <= 302 && method == "POST")) {
            curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, nullptr);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Curl times each start afresh, so it gets what is left of the whole: with 10 s allowed
        // and 4 s used, 6000 ms. At least 1 is passed, because 0 would mean no limit.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(left.count())));
        // Otherwise the redirect's own text would stand in front of the real reply and count
        // towards its limit.
        body.clear();
        curl_multi_add_handle(multi, handle);
        return true;
    }

    using Clock = std::chrono::steady_clock;

    CURLM* multi;
    std::string method;
    bool staysAtOrigin;
    std::string origin;
    Clock::time_point deadline;
    long redirects = 0;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    PendingReply::weak_type reply;
};

Http::Http() : multi(curl_multi_init(), [](void* handle) { curl_multi_cleanup(handle); }) {
    Engine::Current().On(Phase::Requests).Subscribe(this, [this] { Pump(); });
}

Http::~Http() = default;

PendingReply Http::Send(const HttpRequest& request) {
    auto reply = std::make_shared<std::optional<HttpReply>>();
    transfers.emplace_back(std::make_unique<Transfer>(multi.get(), request))->reply = reply;
    return reply;
}

void Http::Pump() {
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value, as the message may not outlive the removal of its handle
        // when Finish follows a redirect.
        transfer->Finish(message->data.result);
    }
    // Drops finished transfers and those whose caller has let go of the reply; destroying one
    // still under way cancels it. This waits until the loop is over, as the messages refer to the
    // transfers.
    std::erase_if(transfers, [](const auto& transfer) { return transfer->reply.expired(); });
}

} // namespace kelp
