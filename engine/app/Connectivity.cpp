/*
 * Reports network reachability and times pings using the system's sockets and interface list.
 * Callers reach a service through Connectivity::Current(), which takes it from the current
 * engine's ConnectivitySystem. Reachability is worked out on the calling thread and cached, while
 * StartPing hands the waiting to a detached thread. That thread and the caller share just a
 * TcpProbe, which the worker finishes once and the caller polls.
 */
#include "engine/app/Connectivity.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// The steady clock never jumps when the system time is changed, so cache ages cannot turn negative
// or leap ahead.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class TcpProbe final : public PingProbe {
public:
    [[nodiscard]] bool isDone() const override { return done_.load(std::memory_order_acquire); }
    [[nodiscard]] int time() const override { return isDone() ? ms_.load(std::memory_order_relaxed) : -1; }
    void Finish(int ms) {
        // The time is stored before the flag, and the release here pairs with the acquire in
        // isDone(). A reader that sees done therefore also sees the final time; with the stores
        // swapped it could read -1 for a ping that succeeded.
        ms_.store(ms, std::memory_order_relaxed);
        done_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<int> ms_{-1};
};

// Runs on its own thread; touches nothing but the probe it shares with the caller.
void ConnectPing(const std::shared_ptr<TcpProbe>& probe, sockaddr_storage target, socklen_t length, int timeoutMs) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    static constexpr uint16_t kPorts[] = {53, 443};
    pollfd fds[2];
    int open = 0;
    bool answered = false;
    for (uint16_t port : kPorts) {
        sockaddr_storage addr = target;
        if (addr.ss_family == AF_INET) reinterpret_cast<sockaddr_in*>(&addr)->sin_port = htons(port);
        else reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port = htons(port);
        const int fd = ::socket(addr.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        const int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), length);
        // Even a non-blocking connect can settle at once. Leaving the loop here may strand a
        // pending socket from the earlier port in fds; the closing loop below releases it.
        if (rc == 0 || errno == ECONNREFUSED) {
            answered = true;
            ::close(fd);
            break;
        }
        // EINPROGRESS means the attempt is still under way. Other errors rule out this port only,
        // so the next one is still tried.
        if (errno != EINPROGRESS) {
            ::close(fd);
            continue;
        }
        fds[open++] = pollfd{fd, POLLOUT, 0};
    }
    while (!answered && open > 0) {
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - start).count();
        if (spent >= timeoutMs) break;
        // Each wait gets only what is left of the shared timeout: with 2000 ms allowed and 300
        // spent, poll waits at most 1700. An interrupted wait goes round again and recomputes it.
        const int ready = ::poll(fds, static_cast<nfds_t>(open), static_cast<int>(timeoutMs - spent));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        for (int i = 0; i < open;) {
            if (fds[i].revents == 0) {
                ++i;
                continue;
            }
            // Poll wakes for a failed connect as well as a successful one, so the outcome has to
            // be read from SO_ERROR.
            int error = 0;
            socklen_t len = sizeof error;
            ::getsockopt(fds[i].fd, SOL_SOCKET, SO_ERROR, &error, &len);
            if (error == 0 || error == ECONNREFUSED) answered = true;
            ::close(fds[i].fd);
            // The last entry fills the gap and i stays put, so the moved entry is examined next.
            // With two sockets and slot 0 finished, slot 1 moves to 0 and open becomes 1.
            fds[i] = fds[--open];
        }
    }
    for (int i = 0; i < open; ++i) ::close(fds[i].fd);
    if (!answered) {
        probe->Finish(-1);
        return;
    }
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(clock::now() - start).count();
    // Adding 999 before dividing rounds up: 2300 microseconds give 3 ms. The floor of 1 covers a
    // measured span of 0.
    probe->Finish(static_cast<int>(std::max<int64_t>(1, (micros + 999) / 1000)));
}

}  // namespace

// Installing null empties the pointer, so the next call builds a fresh real service with no cached
// reading. Replacing a service destroys the old one, so references to it must not be kept.
Connectivity& ConnectivitySystem::service() {
    if (!service_) service_ = std::make_unique<RealConnectivity>();
    return *service_;
}

Connectivity& Connectivity::Current() { return Engine::Current().Get<ConnectivitySystem>().service(); }
void Connectivity::InstallService(std::unique_ptr<Connectivity> service) {
    Engine::Current().Get<ConnectivitySystem>().Install(std::move(service));
}
void Connectivity::Uninstall() { Engine::Current().Get<ConnectivitySystem>().Install(nullptr); }

NetworkReachability RealConnectivity::Classify(const std::vector<Interface>& interfaces) {
    for (const Interface& i : interfaces) {
        const bool live = (i.flags & IFF_UP) != 0 && (i.flags & IFF_RUNNING) != 0;
        if (live && (i.flags & IFF_LOOPBACK) == 0 && i.hasInetAddress) return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

NetworkReachability RealConnectivity::Reachability() {
    const int64_t now = NowMs();
    // A negative cachedAtMs_ means nothing has been read yet. With a 1000 ms cache, a reading at
    // 5000 serves calls up to 5999.
    if (cachedAtMs_ >= 0 && now - cachedAtMs_ < settings_.reachabilityCacheMs) return cached_;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        Debug::LogWarning(std::string("Reachability: cannot list the network interfaces: ") + std::strerror(errno));
        // A failed listing is cached like a good one, which also limits how often the warning is
        // logged.
        cached_ = NetworkReachability::NotReachable;
    } else {
        std::vector<Interface> interfaces;
        for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
            if (a->ifa_name == nullptr) continue;
            // An interface entry may carry no address at all, so the pointer is checked before the
            // family is read.
            const bool inet = a->ifa_addr != nullptr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
            interfaces.push_back({a->ifa_name, a->ifa_flags, inet});
        }
        ::freeifaddrs(list);
        cached_ = Classify(interfaces);
    }
    cachedAtMs_ = now;
    return cached_;
}

std::shared_ptr<PingProbe> RealConnectivity::StartPing(const std::string& address) {
    auto probe = std::make_shared<TcpProbe>();
    sockaddr_storage target{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&target);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&target);
    // Only numeric addresses parse, so no name lookup can block the caller. Anything else, such as
    // "localhost", gets a probe that is already finished as failed.
    if (::inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        length = sizeof(sockaddr_in);
    } else if (::inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        length = sizeof(sockaddr_in6);
    } else {
        probe->Finish(-1);
        return probe;
    }
    try {
        // The thread holds its own copies and a share of the probe, so it can outlive both this
        // service and the caller's interest. Dropping the probe does not cancel the attempt.
        std::thread(ConnectPing, probe, target, length, settings_.pingTimeoutMs).detach();
    } catch (const std::system_error& e) {
        Debug::LogWarning(std::string("Ping: cannot start a worker: ") + e.what());
        probe->Finish(-1);
    }
    return probe;
}

}  // namespace eng
