#pragma once
#include <memory>
#include <string>

#include "engine/app/Connectivity.h"

namespace eng {

// A ping to an IP address through the current engine's connectivity service; it starts at
// construction and is polled (once per frame is enough). A failed or unanswered ping ends done
// with time -1; an address that is not an IP address fails at once.
class Ping {
public:
    explicit Ping(std::string address);
    Ping(Ping&&) noexcept = default;
    Ping& operator=(Ping&&) noexcept = default;
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;
    ~Ping() = default;

    [[nodiscard]] const std::string& ip() const { return ip_; }
    [[nodiscard]] bool isDone() const { return probe_ != nullptr && probe_->isDone(); }
    // Reply time in milliseconds; -1 until done, for a failure, and after DestroyPing.
    [[nodiscard]] int time() const { return probe_ != nullptr && probe_->isDone() ? probe_->time() : -1; }
    // Gives the ping up; it reads not done from now on.
    void DestroyPing() { probe_.reset(); }

private:
    std::string ip_;
    std::shared_ptr<PingProbe> probe_;
};

}  // namespace eng
