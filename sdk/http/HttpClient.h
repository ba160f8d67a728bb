#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

// HTTP GET over the network, for the game's web requests and its connectivity probe. Only http
// and https addresses are fetched; TLS certificates and host names are verified; every request
// has a time-out, a bounded number of redirects (each checked like the first address) and a
// bounded answer size.
namespace sdk::http {

enum class NetworkMode {
    Real,          // requests go where their address says
    LoopbackOnly,  // only this machine's loopback addresses: the tests' mode
    Simulated,     // nothing goes out: blocking probes are answered here, transfers fail
};
// Process-wide, like the log sink. LoopbackOnly until the program chooses: the window's runs
// choose Real, headless runs Simulated.
void SetNetworkMode(NetworkMode mode);
[[nodiscard]] NetworkMode networkMode();

struct RequestDef {
    std::string url;
    double timeoutSeconds = 30.0;
    size_t maxBytes = 32u << 20;  // a longer answer fails
    size_t stopAfter = 0;         // > 0: stop reading after this many bytes, and succeed
    int maxRedirects = 5;
};

struct Response {
    bool networkError = false;  // no HTTP answer: refused address, connection, TLS, time-out, size
    long status = 0;
    std::string body;
    std::string error;  // why it failed, "" on an HTTP answer
    [[nodiscard]] bool httpError() const { return !networkError && (status < 200 || status >= 300); }
    [[nodiscard]] bool ok() const { return !networkError && !httpError(); }
};

// Why the address may not be fetched under the current mode, or nullopt when it may.
[[nodiscard]] std::optional<std::string> CheckUrl(const std::string& url);

// Blocks the calling thread until the answer, the failure or the time-out.
[[nodiscard]] Response Get(const RequestDef& def);

// One request in flight, stepped by the client each frame.
class Transfer {
public:
    [[nodiscard]] bool done() const { return done_; }
    [[nodiscard]] const Response& response() const { return response_; }

private:
    friend class HttpClient;
    RequestDef def_;
    std::string currentUrl_;
    int redirects_ = 0;
    void* easy_ = nullptr;
    bool done_ = false;
    Response response_;
    size_t received_ = 0;
};

// The engine's HTTP client: non-blocking transfers on one multi handle, advanced at the start
// of each frame, so that the game never waits for the network.
class HttpClient : public eng::Subsystem {
public:
    HttpClient();
    ~HttpClient() override;

    [[nodiscard]] std::shared_ptr<Transfer> Start(RequestDef def);
    // Ends a transfer without an answer (its requester has gone).
    void Abort(const std::shared_ptr<Transfer>& transfer);
    [[nodiscard]] size_t inFlight() const { return active_.size(); }

    void Run(eng::Phase phase) override;
    void Shutdown() override;

private:
    void Begin(const std::shared_ptr<Transfer>& t);
    void Finish(const std::shared_ptr<Transfer>& t, int curlCode);
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<Transfer>> active_;
};

}  // namespace sdk::http
