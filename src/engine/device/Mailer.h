#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace kelp {

struct MailAttachment {
    std::string name;
    std::string content;
};

struct Mail {
    std::string server; // HOST or HOST:PORT
    std::string from;   // also the login name
    std::string password;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
    std::optional<MailAttachment> attachment;
};

struct MailOutcome {
    bool isCancelled = false;
    std::string error; // empty when it was sent or cancelled
};

/// The certificates that a mail server's must be signed with: PerRun<MailTrust>().
struct MailTrust {
    std::filesystem::path authorities; // a PEM file; empty for the system's
};

/// Sends one mail by SMTP while the frames go on. Neither login nor mail leaves before the server has started TLS with
/// a verified certificate. Destroying it abandons the mail, without an answer.
class Mailer : public Tracked {
public:
    using Callback = std::function<void(const MailOutcome&)>;

    /// Throws std::invalid_argument for a missing or malformed server, sender or recipient.
    Mailer(const Mail& mail, Callback onFinished);
    ~Mailer() override;

    /// Does nothing once it has finished.
    void Cancel() { Finish({.isCancelled = true}); }

private:
    struct Transfer;

    void Pump();
    void Finish(const MailOutcome& outcome);

    std::unique_ptr<Transfer> transfer;
    Callback onFinished;
};

} // namespace kelp
