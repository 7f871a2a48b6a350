#include "engine/device/Http.h"

#include <curl/curl.h>

#include "engine/base/Format.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

constexpr long MaxRedirects = 5;
constexpr long FirstErrorStatus = 300; // a redirect that is still one at the end led nowhere

std::size_t Receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > Http::MaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

} // namespace

std::string HttpReply::StatusError(long status) {
    return Format("HTTP status {0}", status);
}

struct Http::Transfer {
    Transfer(CURLM* multi, const HttpRequest& request) : multi(multi) {
        for (const auto& [name, value] : request.headers)
            // A line break in a value, which may have come from a server, would start a header of its own.
            if (value.find_first_of("\r\n") == std::string::npos)
                headers = curl_slist_append(headers, Format("{0}: {1}", name, value).c_str());
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // or giving up would wait for a hanging name look-up
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        if (request.method != "GET") {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
            if (request.method != "POST") curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        curl_multi_add_handle(multi, handle);
    }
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
        HttpReply outcome{{}, std::move(body)};
        if (result != CURLE_OK)
            outcome = {result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
        else if (status >= FirstErrorStatus)
            outcome.error = HttpReply::StatusError(status);
        if (const PendingReply waiting = std::exchange(reply, {}).lock()) *waiting = std::move(outcome);
    }

    CURLM* multi;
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
        transfer->Finish(message->data.result);
    }
    std::erase_if(transfers, [](const auto& transfer) { return transfer->reply.expired(); });
}

} // namespace kelp
