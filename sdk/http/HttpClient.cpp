/*
 * Fetches http and https addresses with libcurl in two ways: Get blocks its caller to the end,
 * while HttpClient starts transfers and moves them on once per frame in Run. Both check each
 * address with CheckUrl, set up a fresh easy handle per hop with Configure, collect the body
 * through Write and let Conclude yield a Response or the next redirect address. A Transfer goes
 * from Start through Begin to Finish or Abort, and Finish calls Begin again for a redirect.
 */
#include "sdk/http/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace sdk::http {
namespace {

// Nothing leaves the machine unless the program says so: tests never reach out by accident.
std::atomic<NetworkMode> g_mode{NetworkMode::LoopbackOnly};

// Threads that arrive together wait for the first one's initialisation. CheckUrl calls this too,
// so Get has it done before its first easy handle.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl hands back an IPv6 host in brackets, hence the stripping. For IPv4 the whole block starting
// with 127 counts: 0x7F000001 in host order, shifted right by 24 bits, leaves 127. Other names are
// refused without being looked up.
bool LoopbackHost(std::string host) {
    if (!host.empty() && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host == "localhost" || host == "::1") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    return false;
}

// The last line of defence in the tests' mode: whatever address a name or a redirect led to,
// only a loopback one gets a socket.
curl_socket_t OpenSocket(void* /*clientp*/, curlsocktype /*purpose*/, curl_sockaddr* address) {
    bool loopback = false;
    if (address->family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address->addr);
        loopback = (ntohl(in->sin_addr.s_addr) >> 24) == 127;
    } else if (address->family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address->addr);
        // IPv6 has a single loopback address, ::1, so an IPv4 loopback address mapped into IPv6
        // does not pass.
        loopback = IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
    }
    if (!loopback) return CURL_SOCKET_BAD;
    return socket(address->family, address->socktype, address->protocol);
}

// What Write needs for one hop: pointers to the body and counter being filled, which must stay in
// place until the easy handle is gone. The two flags tell Conclude why a write was cut short.
struct Sink {
    std::string* body;
    size_t* received;
    size_t maxBytes;
    size_t stopAfter;
    bool tooLarge = false;
    bool stopped = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Tested before the size limit. With stopAfter 10, 6 bytes held and 8 arriving, 14 reaches 10,
    // so 4 are appended and the body ends at exactly 10. The body is still shorter than stopAfter
    // on entry, so the subtraction cannot wrap.
    if (sink->stopAfter > 0 && sink->body->size() + n >= sink->stopAfter) {
        sink->body->append(data, sink->stopAfter - sink->body->size());
        sink->stopped = true;
        return 0;  // enough: curl ends the transfer, which counts as a success here
    }
    if (sink->body->size() + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body->append(data, n);
    *sink->received += n;
    return n;
}

void Configure(CURL* easy, const RequestDef& def, const std::string& url, Sink* sink, char* errorBuffer) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by hand, so that each new address passes the same check.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // In milliseconds, 30.0 becoming 30000. The lower bound turns a zero or negative time-out into
    // 1 ms, since curl reads a TIMEOUT_MS of 0 as no time-out at all. The limit applies to each
    // hop, not to a whole chain of redirects.
    const auto ms = static_cast<long>(std::clamp(def.timeoutSeconds, 0.001, 3600.0) * 1000.0);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(def.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, sink);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "gorran/1.0");
    if (g_mode.load() == NetworkMode::LoopbackOnly) {
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
    }
}

// Fills `out` from a finished easy handle; returns the address to go to next, or "".
std::string Conclude(CURL* easy, CURLcode code, const Sink& sink, const char* errorBuffer, Response& out) {
    // Write's return of 0 shows up as CURLE_WRITE_ERROR. With stopped set that is the wanted end,
    // and the status is read as usual.
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && sink.stopped)) {
        out.networkError = true;
        if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) out.error = "the answer is larger than the limit";
        else out.error = errorBuffer[0] != 0 ? errorBuffer : curl_easy_strerror(code);
        out.body.clear();
        return "";
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    out.status = status;
    if (status >= 300 && status < 400) {
        char* next = nullptr;
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &next);
        // Copied into the returned string, as the pointer belongs to the easy handle, which the
        // callers clean up next. A 3xx without a target, such as a 304, falls through and is
        // reported as an HTTP error.
        if (next != nullptr) return next;
    }
    if (out.httpError()) out.error = "HTTP/1.1 " + std::to_string(status);
    return "";
}

constexpr const char* kSimulatedBody =
    "<!doctype html><html><head><title>Simulated network</title></head><body>online</body></html>";

}  // namespace

void SetNetworkMode(NetworkMode mode) { g_mode.store(mode); }
NetworkMode networkMode() { return g_mode.load(); }

std::optional<std::string> CheckUrl(const std::string& url) {
    GlobalInit();
    CURLU* u = curl_url();
    std::optional<std::string> problem;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        problem = "not an address: '" + url + "'";
    } else {
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(u, CURLUPART_HOST, &host, 0);
        const std::string s = scheme != nullptr ? scheme : "";
        const std::string h = host != nullptr ? host : "";
        if (s != "http" && s != "https") problem = "only http and https addresses are fetched, not '" + s + "'";
        else if (h.empty()) problem = "no host in '" + url + "'";
        else if (g_mode.load() == NetworkMode::LoopbackOnly && !LoopbackHost(h))
            problem = "refused: '" + h + "' is not a loopback host (this build only reaches this machine)";
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return problem;
}

Response Get(const RequestDef& def) {
    Response out;
    std::string url = def.url;
    for (int hop = 0;; ++hop) {
        if (auto problem = CheckUrl(url)) {
            out = Response{.networkError = true, .error = *problem};
            return out;
        }
        if (g_mode.load() == NetworkMode::Simulated) {
            out = Response{.status = 200, .body = kSimulatedBody};
            if (def.stopAfter > 0 && out.body.size() > def.stopAfter) out.body.resize(def.stopAfter);
            return out;
        }
        CURL* easy = curl_easy_init();
        out = Response{};
        size_t received = 0;
        Sink sink{&out.body, &received, def.maxBytes, def.stopAfter};
        char errorBuffer[CURL_ERROR_SIZE] = {0};
        Configure(easy, def, url, &sink, errorBuffer);
        const CURLcode code = curl_easy_perform(easy);
        const std::string next = Conclude(easy, code, sink, errorBuffer, out);
        curl_easy_cleanup(easy);
        if (next.empty()) return out;
        // With maxRedirects 5, hops 0 to 5 make at most six requests. A redirect from hop 5 is the
        // failure.
        if (hop >= def.maxRedirects) {
            return Response{.networkError = true, .error = "more than " + std::to_string(def.maxRedirects) + " redirects"};
        }
        url = next;
    }
}

HttpClient::HttpClient() {
    GlobalInit();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Easy handles must leave the multi handle before it is cleaned up.
    Shutdown();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

namespace {
// Data for one hop that curl holds raw pointers to, so it lives on the heap. The easy handle
// carries it as CURLOPT_PRIVATE, and Finish or Abort deletes it.
struct EasyState {
    Sink sink;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
};
}  // namespace

std::shared_ptr<Transfer> HttpClient::Start(RequestDef def) {
    auto t = std::make_shared<Transfer>();
    t->def_ = std::move(def);
    t->currentUrl_ = t->def_.url;
    // A refused address or the simulated mode ends the transfer here, so the caller may get one
    // that is already done and was never in active_.
    Begin(t);
    return t;
}

void HttpClient::Begin(const std::shared_ptr<Transfer>& t) {
    if (auto problem = CheckUrl(t->currentUrl_)) {
        t->response_ = Response{.networkError = true, .error = *problem};
        t->done_ = true;
        return;
    }
    if (g_mode.load() == NetworkMode::Simulated) {
        t->response_ = Response{.networkError = true, .error = "simulated network: nothing is sent out"};
        t->done_ = true;
        return;
    }
    CURL* easy = curl_easy_init();
    t->response_ = Response{};
    t->received_ = 0;
    auto* state = new EasyState{Sink{&t->response_.body, &t->received_, t->def_.maxBytes, t->def_.stopAfter}};
    Configure(easy, t->def_, t->currentUrl_, &state->sink, state->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, state);
    t->easy_ = easy;
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    // The entry in active_ also keeps the Transfer alive while curl writes into it. A redirect
    // arrives here still listed, hence the search.
    if (std::find(active_.begin(), active_.end(), t) == active_.end()) active_.push_back(t);
}

void HttpClient::Finish(const std::shared_ptr<Transfer>& t, int curlCode) {
    auto* easy = static_cast<CURL*>(t->easy_);
    EasyState* state = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &state);
    const std::string next = Conclude(easy, static_cast<CURLcode>(curlCode), state->sink, state->errorBuffer, t->response_);
    // The order matters: Conclude reads from the handle first, the handle leaves the multi handle
    // before its cleanup, and state goes last because the handle points into it.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    delete state;
    t->easy_ = nullptr;
    if (!next.empty()) {
        if (t->redirects_++ < t->def_.maxRedirects) {
            t->currentUrl_ = next;
            Begin(t);
            // Begin may have refused the new address. Then done_ is set, and the transfer must
            // still leave active_.
            if (!t->done_) return;
        } else {
            t->response_ = Response{.networkError = true,
                                    .error = "more than " + std::to_string(t->def_.maxRedirects) + " redirects"};
        }
    }
    t->done_ = true;
    std::erase(active_, t);
}

void HttpClient::Abort(const std::shared_ptr<Transfer>& t) {
    if (!t || t->done_) return;
    if (auto* easy = static_cast<CURL*>(t->easy_)) {
        EasyState* state = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &state);
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        curl_easy_cleanup(easy);
        delete state;
        t->easy_ = nullptr;
    }
    t->response_ = Response{.networkError = true, .error = "aborted"};
    t->done_ = true;
    std::erase(active_, t);
}

void HttpClient::Run(eng::Phase phase) {
    if (phase != eng::Phase::BeginFrame || active_.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Copied out now: Finish removes the handle, after which msg is no longer valid.
        const CURLcode code = msg->data.result;
        auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t->easy_ == easy; });
        if (it != active_.end()) {
            // A shared_ptr of its own, since Finish takes a reference and erases the entry in
            // active_.
            std::shared_ptr<Transfer> t = *it;
            Finish(t, code);
        }
    }
}

void HttpClient::Shutdown() {
    // Abort erases from active_, so the loop walks a copy.
    const auto copy = active_;
    for (const auto& t : copy) Abort(t);
}

}  // namespace sdk::http
