#pragma once
// An HTTP(S) server on 127.0.0.1 at a free port, run on its own thread for one test: the only
// kind of server the tests talk to.
#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace eng::test {

class LoopbackServer {
public:
    // Plain HTTP. Routes are added to server() before Start().
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
    // HTTPS with a certificate made here and signed by itself, which no client trusts.
    explicit LoopbackServer(bool selfSignedTls) {
        if (!selfSignedTls) {
            server_ = std::make_unique<httplib::Server>();
            return;
        }
        MakeCertificate();
        server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key_.c_str());
    }
    ~LoopbackServer() {
        server_->stop();
        if (thread_.joinable()) thread_.join();
        std::error_code ec;
        if (!cert_.empty()) std::filesystem::remove(cert_, ec);
        if (!key_.empty()) std::filesystem::remove(key_, ec);
    }

    httplib::Server& server() { return *server_; }
    void Start() {
        // One request per connection: a client that keeps its connection open would otherwise
        // hold up the server's stop for the keep-alive time.
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Bound already, so connections wait in the backlog; this only spares the first one the wait.
        for (int i = 0; i < 1000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void MakeCertificate() {
        const std::string base = (std::filesystem::temp_directory_path() / ("gorran_tls_" + std::to_string(::getpid()))).string();
        cert_ = base + ".crt";
        key_ = base + ".key";
        EVP_PKEY* pkey = EVP_RSA_gen(2048);
        X509* x509 = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        X509_gmtime_adj(X509_getm_notBefore(x509), 0);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_set_pubkey(x509, pkey);
        X509_NAME* name = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(x509, name);
        X509_sign(x509, pkey, EVP_sha256());
        if (FILE* f = std::fopen(key_.c_str(), "wb")) {
            PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
            std::fclose(f);
        }
        if (FILE* f = std::fopen(cert_.c_str(), "wb")) {
            PEM_write_X509(f, x509);
            std::fclose(f);
        }
        X509_free(x509);
        EVP_PKEY_free(pkey);
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string cert_, key_;
};

// Accepts connections on 127.0.0.1 and never answers: a server that has hung.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace eng::test
