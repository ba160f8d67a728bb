/*
 * Sets up and tears down the engine around a test, steps it in fixed frames and searches the
 * captured log. The log sink goes in before the engine is created and comes out after it is
 * destroyed, so lines logged during either are captured too.
 */
#include "tests/support/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "engine/util/WallClock.h"

namespace eng::test {

World::World() {
    previousSink_ = SetLogSink([this](LogLevel level, std::string_view text) { log_.push_back({level, std::string(text)}); });
    engine_ = std::make_unique<Engine>();
    // Every test draws the same random numbers.
    Random::InitState(1);
    connectivity_ = &Connectivity::Install(std::make_unique<FakeConnectivity>());
}

World::~World() {
    engine_.reset();
    // A test that chose the day or the zone leaves the next one the machine's.
    WallClock::ResetForTesting();
    SetLogSink(std::move(previousSink_));
}

void World::RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine_->Tick(kFrame);
}

void World::RunFor(float seconds) {
    // The deadline is in microseconds: 0.5 s adds 500000. Zero or less runs no frame.
    const int64_t end = engine_->clock().realMicros + static_cast<int64_t>(static_cast<double>(seconds) * 1e6);
    while (engine_->clock().realMicros < end) engine_->Tick(kFrame);
}

std::vector<std::string> World::Lines(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& l : log_) {
        if (l.level == level) out.push_back(l.text);
    }
    return out;
}

bool World::Logged(LogLevel level, const std::string& text) const {
    // Matches the whole text, not a part of it.
    return std::find(log_.begin(), log_.end(), LogLine{level, text}) != log_.end();
}

}  // namespace eng::test
