/*
 * Checks a mail, hands it to libcurl as an SMTP transfer and moves that on a little in each
 * Requests phase. The constructor rejects bad addresses before a Transfer exists, and the Transfer
 * owns all that libcurl needs until the end. Pump and Cancel both end in Finish, which drops the
 * Transfer and gives the answer.
 */
#include "engine/device/Mailer.h"

#include <curl/curl.h>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Engine.h"

namespace kelp {
namespace {

// Limits the whole transfer, from connecting to the last byte; after that the mail ends with an
// error.
constexpr long TimeoutSeconds = 100;

/// Any of these could start a command, a header or another part of an address.
void CheckWord(std::string_view what, const std::string& word) {
    if (word.empty()) throw std::invalid_argument(Format("The mail has no {0}.", what));
    // A colon is allowed, since the server may be given as HOST:PORT.
    if (word.find_first_of("\r\n <>/") != std::string::npos)
        throw std::invalid_argument(Format("The mail's {0} is malformed.", what));
}

std::string DateHeader() {
    const auto now = static_cast<std::time_t>(Clock::SinceEpoch().TotalSeconds());
    std::tm fields{};
    std::ostringstream header;
    // Mail dates need English day and month names, whatever locale the program runs in. The fields
    // come from gmtime_r, which is why the offset is a fixed +0000.
    header.imbue(std::locale::classic());
    header << std::put_time(gmtime_r(&now, &fields), "Date: %a, %d %b %Y %H:%M:%S +0000");
    return header.str();
}

} // namespace

struct Mailer::Transfer {
    explicit Transfer(const Mail& mail) {
        Connect(mail);
        Address(mail);
        AddPart(mail.body, "quoted-printable");
        if (mail.attachment)
            curl_mime_filename(AddPart(mail.attachment->content, "base64"), mail.attachment->name.c_str());
        curl_easy_setopt(handle, CURLOPT_MIMEPOST, parts);
        curl_multi_add_handle(multi, handle);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle must leave the multi handle before either is cleaned up. The parts and lists
        // go last, because the handle refers to them until then.
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_multi_cleanup(multi);
        curl_mime_free(parts);
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
    }

    void Connect(const Mail& mail) {
        // libcurl copies string options, so the temporary address may go after the call.
        curl_easy_setopt(handle, CURLOPT_URL, ("smtp://" + mail.server).c_str());
        curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        if (const std::filesystem::path& authorities = PerRun<MailTrust>().authorities; !authorities.empty())
            curl_easy_setopt(handle, CURLOPT_CAINFO, authorities.c_str());
        curl_easy_setopt(handle, CURLOPT_USERNAME, mail.from.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, mail.password.c_str());
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, TimeoutSeconds);
        // Keeps libcurl from using signals for its timeouts, which would reach the whole process.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // or cancelling would wait for a hanging name look-up
    }

    void Address(const Mail& mail) {
        for (const std::string& to : mail.to) recipients = curl_slist_append(recipients, to.c_str());
        // The subject ends at its first line break, which would otherwise start another header:
        // "Hi\nthere" is sent as "Hi".
        for (const std::string& header : {DateHeader(), "From: " + mail.from, "To: " + Join(mail.to, ", "),
                                          "Subject: " + mail.subject.substr(0, mail.subject.find_first_of("\r\n"))})
            headers = curl_slist_append(headers, header.c_str());
        curl_easy_setopt(handle, CURLOPT_MAIL_FROM, mail.from.c_str());
        // Unlike strings, lists are not copied by libcurl, so they are members and live as long as
        // the transfer.
        curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    }

    curl_mimepart* AddPart(const std::string& text, const char* encoding) const {
        curl_mimepart* part = curl_mime_addpart(parts);
        curl_mime_data(part, text.data(), text.size());
        curl_mime_type(part, "text/plain; charset=utf-8");
        curl_mime_encoder(part, encoding);
        return part;
    }

    CURLM* multi = curl_multi_init();
    // Must stay above the parts, which are initialised from it.
    CURL* handle = curl_easy_init();
    curl_mime* parts = curl_mime_init(handle);
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
};

Mailer::Mailer(const Mail& mail, Callback onFinished) : onFinished(std::move(onFinished)) {
    CheckWord("server", mail.server);
    CheckWord("sender", mail.from);
    if (mail.to.empty()) throw std::invalid_argument("The mail has no recipient.");
    for (const std::string& to : mail.to) CheckWord("recipient", to);
    transfer = std::make_unique<Transfer>(mail);
    Engine::Current().On(Phase::Requests).Subscribe(this, [this] { Pump(); });
}

Mailer::~Mailer() = default;

void Mailer::Pump() {
    // The subscription outlasts the transfer, so later frames still come here after the mail has
    // finished.
    if (!transfer) return;
    int count = 0;
    curl_multi_perform(transfer->multi, &count);
    if (const CURLMsg* message = curl_multi_info_read(transfer->multi, &count))
        Finish({.error = message->data.result == CURLE_OK ? "" : curl_easy_strerror(message->data.result)});
}

void Mailer::Finish(const MailOutcome& outcome) {
    // The transfer is emptied and destroyed before the callback runs. The callback therefore comes
    // at most once, and a Cancel from inside it does nothing.
    if (std::exchange(transfer, nullptr)) Invoke(onFinished, outcome);
}

} // namespace kelp
