#pragma once

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace kelp {

/// A mail server on the loopback interface that serves one connection, with a new self-signed certificate.
class SmtpServer {
public:
    /// `certifiedFor` is as in "IP:127.0.0.1". The certificate is written to the file.
    SmtpServer(const std::string& certifiedFor, const std::filesystem::path& certificateFile, bool offersTls = true);
    ~SmtpServer();

    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }
    /// Waits for the connection to end, and returns all that the client said; `message` is complete then too.
    const std::vector<std::string>& Commands();

    std::string message;

private:
    void Serve();

    ssl_ctx_st* tls;
    bool offersTls;
    int listener;
    int port = 0;
    std::vector<std::string> commands;
    std::thread thread;
};

} // namespace kelp
