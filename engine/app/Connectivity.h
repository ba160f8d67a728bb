#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Subsystem.h"

namespace eng {

// The values the platform reports.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// One ping in flight. Polled from the main thread.
class PingProbe {
public:
    virtual ~PingProbe() = default;
    [[nodiscard]] virtual bool isDone() const = 0;
    // Reply time in milliseconds once done; -1 while waiting and for a failed ping.
    [[nodiscard]] virtual int time() const = 0;
};

// What the device says about its network: reachability and pings. Tests install a
// FakeConnectivity (the test World does so for every test), so no test ever probes the outside
// network; a run of the game uses RealConnectivity.
class Connectivity {
public:
    virtual ~Connectivity() = default;
    [[nodiscard]] virtual NetworkReachability Reachability() = 0;
    // Starts a ping to an IP address (text, IPv4 or IPv6).
    [[nodiscard]] virtual std::shared_ptr<PingProbe> StartPing(const std::string& address) = 0;

    // The current engine's service: the installed one, else the real one (made on first use).
    [[nodiscard]] static Connectivity& Current();
    // Installs a service in the current engine; returns it.
    template <class T>
    static T& Install(std::unique_ptr<T> service);
    // Back to the real service.
    static void Uninstall();

private:
    static void InstallService(std::unique_ptr<Connectivity> service);
};

// The device's own answers.
//
// Reachability: NotReachable when no interface but loopback is up and running with an
// address, else ReachableViaLocalAreaNetwork (a desktop cannot tell carrier data apart).
// It is read at most once per second of wall time, as the game asks each physics step.
//
// Ping: without raw sockets an ICMP echo needs privileges, so a ping is a TCP connection
// attempt to ports 53 and 443 of the address at once, made on a worker thread with a timeout;
// the first port that accepts or refuses answers (a refusal comes from the host, so it proves
// the route). The reply time is rounded up to whole milliseconds, so an answer never reads 0.
class RealConnectivity : public Connectivity {
public:
    struct Settings {
        int pingTimeoutMs = 2000;
        int reachabilityCacheMs = 1000;
    };
    RealConnectivity() = default;
    explicit RealConnectivity(Settings settings) : settings_(settings) {}

    [[nodiscard]] NetworkReachability Reachability() override;
    [[nodiscard]] std::shared_ptr<PingProbe> StartPing(const std::string& address) override;

    // Reachability from one listing of interfaces: name, flags (IFF_*), and whether it has an
    // IPv4 or IPv6 address. Exposed so the rule can be tested without the machine's network.
    struct Interface {
        std::string name;
        unsigned flags = 0;
        bool hasInetAddress = false;
    };
    [[nodiscard]] static NetworkReachability Classify(const std::vector<Interface>& interfaces);

private:
    Settings settings_;
    NetworkReachability cached_ = NetworkReachability::NotReachable;
    int64_t cachedAtMs_ = -1;
};

// Holds the current engine's connectivity service.
class ConnectivitySystem : public Subsystem {
public:
    [[nodiscard]] Connectivity& service();
    // Null goes back to the real service.
    void Install(std::unique_ptr<Connectivity> service) { service_ = std::move(service); }

private:
    std::unique_ptr<Connectivity> service_;
};

template <class T>
T& Connectivity::Install(std::unique_ptr<T> service) {
    static_assert(std::is_base_of_v<Connectivity, T>);
    if (!service) service = std::make_unique<T>();
    T& installed = *service;
    InstallService(std::move(service));
    return installed;
}

}  // namespace eng
