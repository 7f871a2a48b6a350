#include "diagnostics/SmtpServer.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>
#include <csignal>
#include <optional>

namespace kelp {
namespace {

void Certify(SSL_CTX* tls, const std::string& name, const std::filesystem::path& file) {
    constexpr long Hour = 3600;
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), Hour);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str());
    X509_add_ext(certificate, names, -1);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());

    SSL_CTX_use_certificate(tls, certificate);
    SSL_CTX_use_PrivateKey(tls, key);
    BIO* out = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(out, certificate);
    BIO_free(out);
    X509_EXTENSION_free(names);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

/// Lines over a socket, in the clear until TLS is started.
class Connection {
public:
    explicit Connection(int socket) : stream(BIO_new_socket(socket, BIO_CLOSE)) {}
    ~Connection() { BIO_free_all(stream); }

    void StartTls(SSL_CTX* tls) { stream = BIO_push(BIO_new_ssl(tls, 0), stream); }
    void Say(const std::string& line) { BIO_puts(stream, (line + "\r\n").c_str()); }
    std::optional<std::string> Hear() {
        std::string line;
        for (char byte = 0; !line.ends_with("\r\n"); line += byte)
            if (BIO_read(stream, &byte, 1) != 1) return std::nullopt;
        return line.substr(0, line.size() - 2);
    }

private:
    BIO* stream;
};

} // namespace

SmtpServer::SmtpServer(const std::string& certifiedFor, const std::filesystem::path& certificateFile, bool offersTls)
    : tls(SSL_CTX_new(TLS_server_method())), offersTls(offersTls), listener(socket(AF_INET, SOCK_STREAM, 0)) {
    std::signal(SIGPIPE, SIG_IGN); // a client that refuses the certificate just hangs up
    Certify(tls, certifiedFor, certificateFile);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* place = reinterpret_cast<sockaddr*>(&address);
    const timeval patience{.tv_sec = 20};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience); // the connection inherits it
    if (bind(listener, place, length) != 0 || listen(listener, 1) != 0 || getsockname(listener, place, &length) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

SmtpServer::~SmtpServer() {
    Commands();
    close(listener);
    SSL_CTX_free(tls);
}

const std::vector<std::string>& SmtpServer::Commands() {
    shutdown(listener, SHUT_RDWR); // in case nobody came
    if (thread.joinable()) thread.join();
    return commands;
}

void SmtpServer::Serve() {
    const int socket = accept(listener, nullptr, nullptr);
    if (socket < 0) return;
    Connection client(socket);
    client.Say("220 test");
    while (const std::optional<std::string> line = client.Hear()) {
        commands.push_back(*line);
        if (line->starts_with("EHLO")) {
            client.Say(offersTls ? "250-test\r\n250-STARTTLS\r\n250 AUTH PLAIN" : "250-test\r\n250 AUTH PLAIN");
        } else if (line == "STARTTLS") {
            client.Say("220 go ahead");
            client.StartTls(tls);
        } else if (line == "AUTH PLAIN") {
            client.Say("334 ");
            commands.push_back(client.Hear().value_or(""));
            client.Say("235 welcome");
        } else if (line == "DATA") {
            client.Say("354 go ahead");
            for (std::string text; (text = client.Hear().value_or(".")) != ".";) message += text + "\n";
            client.Say("250 kept");
        } else {
            client.Say(line == "QUIT" ? "221 bye" : "250 ok");
        }
    }
}

} // namespace kelp
