#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/FakeConnectivity.h"
#include "engine/core/Engine.h"
#include "engine/core/LogLevel.h"

namespace eng::test {

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

// A fresh engine with an in-memory store, a captured log, fixed 60 Hz frames and a scripted
// network (online, every ping answered), so that no test reaches the outside network.
class World : public ::testing::Test {
public:
    static constexpr float kFrame = 1.f / 60.f;

    World();
    ~World() override;

    Engine& engine() { return *engine_; }
    // The scripted network installed at the start (a test that installs another service must not use it after).
    FakeConnectivity& connectivity() { return *connectivity_; }
    void RunFrames(int n);
    // Runs whole frames until at least `seconds` of real time have passed.
    void RunFor(float seconds);

    [[nodiscard]] const std::vector<LogLine>& log() const { return log_; }
    // The texts logged at one level, in order.
    [[nodiscard]] std::vector<std::string> Lines(LogLevel level) const;
    [[nodiscard]] bool Logged(LogLevel level, const std::string& text) const;
    void ClearLog() { log_.clear(); }

private:
    std::vector<LogLine> log_;
    std::function<void(LogLevel, std::string_view)> previousSink_;  // an eng::LogSink
    std::unique_ptr<Engine> engine_;
    FakeConnectivity* connectivity_ = nullptr;
};

}  // namespace eng::test
