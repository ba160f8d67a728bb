#include "engine/app/Ping.h"

#include <arpa/inet.h>

#include "engine/core/Log.h"

namespace eng {
namespace {

bool IsIpAddress(const std::string& text) {
    unsigned char buffer[sizeof(in6_addr)];
    return ::inet_pton(AF_INET, text.c_str(), buffer) == 1 || ::inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

class FailedProbe final : public PingProbe {
public:
    [[nodiscard]] bool isDone() const override { return true; }
    [[nodiscard]] int time() const override { return -1; }
};

}  // namespace

Ping::Ping(std::string address) : ip_(std::move(address)) {
    if (!IsIpAddress(ip_)) {
        Debug::LogWarning("Ping: '" + ip_ + "' is not an IP address");
        probe_ = std::make_shared<FailedProbe>();
        return;
    }
    probe_ = Connectivity::Current().StartPing(ip_);
    // A null from StartPing becomes the same finished probe, so callers polling isDone() don't
    // wait forever.
    if (!probe_) probe_ = std::make_shared<FailedProbe>();
}

}  // namespace eng
