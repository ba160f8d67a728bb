// A bot's routine that an exception ends is reported to the bot, wherever in its nesting and
// after whatever waits the exception comes; one that ends normally reports nothing.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/drive/BotRoutine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/support/World.h"

using content::drive::GaveUp;
using content::drive::Watched;

namespace {

// Routine bodies that fail or finish are wrapped in Watched and run on an empty behaviour, whose
// world steps the frames. Watched gets a body, a name and a callback, and the tests judge it by
// how often the callback ran and with which text. The failing bodies form a table of waits,
// nesting and exception type, and a body that finishes is the counter-check.
class Bot : public eng::Behaviour {};

eng::Routine Throws(int waits, bool gaveUp) {
    for (int i = 0; i < waits; ++i) co_await eng::NextFrame{};
    if (gaveUp) throw GaveUp("stuck at the shop for 60 s");
    throw std::out_of_range("DateTime: result out of range");
}

// Two levels of children, each after a wait, the innermost one throwing.
eng::Routine Nested(int waits, bool gaveUp) {
    co_await eng::WaitSeconds{0.1f};
    // The lambda captures nothing and takes its values as parameters, which a coroutine copies
    // into its own frame, so they stay valid across the waits.
    co_await [](int w, bool g) -> eng::Routine {
        co_await eng::NextFrame{};
        co_await Throws(w, g);
    }(waits, gaveUp);
}

eng::Routine EndsWell(bool& ended) {
    co_await eng::WaitFrames{3};
    ended = true;
}

struct Case {
    const char* name;
    // A factory rather than a finished routine: the body is made inside the test, when the world
    // already exists.
    std::function<eng::Routine()> body;
    const char* reported;
};

class BotRoutineTest : public eng::test::World, public ::testing::WithParamInterface<Case> {};

TEST_P(BotRoutineTest, AnExceptionThatEndsTheRoutineIsReportedOnce) {
    Bot* bot = eng::GameObject::Create("RunnerTour")->AddComponent<Bot>();
    int calls = 0;
    std::string why;
    bot->StartRoutine(Watched(GetParam().body(), "RunnerTour", [&](const std::string& w) {
        ++calls;
        why = w;
    }));
    // The frames must cover the slowest row, Nested with 4 waits: 0.1 s, one frame, then four
    // more.
    RunFrames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(why, GetParam().reported);
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty()) << "the bot reports it; the engine's guard never sees it";
}

// An ordinary exception is reported with the name given to Watched in front, while the text of
// GaveUp arrives unchanged.
constexpr const char* kRange = "Exception in routine of 'RunnerTour': DateTime: result out of range";
constexpr const char* kStuck = "stuck at the shop for 60 s";

INSTANTIATE_TEST_SUITE_P(Table, BotRoutineTest,
                         ::testing::Values(Case{"AtOnce", [] { return Throws(0, false); }, kRange},
                                           Case{"AfterWaits", [] { return Throws(5, false); }, kRange},
                                           Case{"InANestedChild", [] { return Nested(2, false); }, kRange},
                                           Case{"GaveUpAtOnce", [] { return Throws(0, true); }, kStuck},
                                           Case{"GaveUpInANestedChild", [] { return Nested(4, true); }, kStuck}),
                         [](const auto& info) { return std::string(info.param.name); });

class BotRoutineEnd : public eng::test::World {};

TEST_F(BotRoutineEnd, ARoutineThatEndsReportsNothing) {
    Bot* bot = eng::GameObject::Create("bot")->AddComponent<Bot>();
    bool ended = false;
    int calls = 0;
    bot->StartRoutine(Watched(EndsWell(ended), "bot", [&](const std::string&) { ++calls; }));
    RunFrames(10);
    // Shows that the body really finished, so that zero calls cannot come from a routine still
    // waiting.
    EXPECT_TRUE(ended);
    EXPECT_EQ(calls, 0);
}

}  // namespace
