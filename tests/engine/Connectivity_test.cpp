/*
 * Exercises Ping and the network service behind it, mostly against a scripted fake. The World
 * fixture provides the fake, a new Ping goes to the current service, and replies arrive as the
 * test runs frames, so timing is exact and no network is touched. Classification of interfaces is
 * tested as a plain function on made-up lists. Only the loopback test swaps in the real service
 * and waits on real time.
 */
#include <net/if.h>

#include <chrono>
#include <thread>

#include "engine/app/Connectivity.h"
#include "engine/app/FakeConnectivity.h"
#include "engine/app/Ping.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

using ConnectivityTest = World;

TEST_F(ConnectivityTest, EveryTestStartsOnTheFakeNetwork) {
    EXPECT_EQ(&Connectivity::Current(), &connectivity());
    Ping ping("8.8.8.8");
    // The request is recorded by the constructor, before a frame has run.
    EXPECT_EQ(connectivity().pinged(), (std::vector<std::string>{"8.8.8.8"}));
    EXPECT_FALSE(ping.isDone());
    RunFrames(1);
    EXPECT_TRUE(ping.isDone());
    // With no script for the address, the fake answers after one frame with 20 ms.
    EXPECT_EQ(ping.time(), 20);
}

TEST_F(ConnectivityTest, ScriptedRepliesComeAfterTheirFrames) {
    // afterFrames is the delay in frames and ms the reported time. An ms of -1 scripts a failure,
    // and a negative afterFrames a reply that does not come.
    connectivity().SetReply("1.1.1.1", {.afterFrames = 3, .ms = 42});
    connectivity().SetReply("9.9.9.9", {.afterFrames = 2, .ms = -1});
    connectivity().SetReply("8.8.4.4", {.afterFrames = -1});
    Ping answered("1.1.1.1");
    Ping failed("9.9.9.9");
    Ping silent("8.8.4.4");
    RunFrames(2);
    EXPECT_FALSE(answered.isDone());
    EXPECT_EQ(answered.time(), -1);
    EXPECT_TRUE(failed.isDone());
    // A failed ping and a waiting one both read -1, so isDone() is what tells them apart.
    EXPECT_EQ(failed.time(), -1);
    RunFrames(1);
    EXPECT_TRUE(answered.isDone());
    EXPECT_EQ(answered.time(), 42);
    RunFor(10.f);
    EXPECT_FALSE(silent.isDone());
}

TEST_F(ConnectivityTest, ReplySequencesRunInTurnAndTheLastRepeats) {
    // Each pair is the delay in frames and the time. A delay of 0 completes the ping at once,
    // which lets the loop below read the time from a temporary without running a frame.
    connectivity().SetReplies("1.1.1.1", {{0, -1}, {0, -1}, {0, 15}});
    std::vector<int> times;
    for (int i = 0; i < 4; ++i) times.push_back(Ping("1.1.1.1").time());
    EXPECT_EQ(times, (std::vector<int>{-1, -1, 15, 15}));

    connectivity().FailAll();
    // FailAll overrides the sequence, which would otherwise go on answering 15.
    EXPECT_EQ(Ping("1.1.1.1").time(), -1);
    connectivity().AnswerAll(7);
    Ping p("1.1.1.1");
    RunFrames(1);
    EXPECT_EQ(p.time(), 7);
}

// A long run pings every few seconds for hours: the fake keeps a count and the latest few.
TEST_F(ConnectivityTest, TheFakeKeepsOnlyTheLatestPingsAndCountsThemAll) {
    const size_t kept = FakeConnectivity::kPingsKept;
    for (size_t i = 0; i < 10 * kept; ++i) (void)connectivity().StartPing("10.0.0." + std::to_string(i % 250));
    EXPECT_EQ(connectivity().pingCount(), 10 * kept);
    ASSERT_EQ(connectivity().pinged().size(), kept);
    // Pings are numbered from 0, so the latest kept ones start at number 9 * kept. If kept were
    // 100, the front would be number 900, whose address ends in 900 % 250 = 150.
    EXPECT_EQ(connectivity().pinged().front(), "10.0.0." + std::to_string((9 * kept) % 250));
    EXPECT_EQ(connectivity().pinged().back(), "10.0.0." + std::to_string((10 * kept - 1) % 250));
}

TEST_F(ConnectivityTest, ANonAddressFailsAtOnceWithoutReachingTheService) {
    Ping p("dns.google");
    // A host name is refused during construction, so the ping is already finished as a failure and
    // the fake has no record of it.
    EXPECT_TRUE(p.isDone());
    EXPECT_EQ(p.time(), -1);
    EXPECT_TRUE(connectivity().pinged().empty());
    EXPECT_TRUE(Logged(LogLevel::Warning, "Ping: 'dns.google' is not an IP address"));
}

TEST_F(ConnectivityTest, DestroyedPingReadsNotDone) {
    Ping p("8.8.8.8");
    RunFrames(1);
    p.DestroyPing();
    // The ping had been answered after the frame; destroying it discards that result.
    EXPECT_FALSE(p.isDone());
    EXPECT_EQ(p.time(), -1);
}

TEST_F(ConnectivityTest, RealReachabilityNeedsALiveInterfaceBesidesLoopback) {
    using I = RealConnectivity::Interface;
    // Both flags are needed: the eth0 row with IFF_UP alone counts as not reachable.
    const unsigned live = IFF_UP | IFF_RUNNING;
    struct Case {
        std::vector<I> interfaces;
        NetworkReachability expected;
    };
    // The last member of an interface says whether it has an address. One live interface that is
    // not loopback and has an address is enough.
    const Case cases[] = {
        {{}, NetworkReachability::NotReachable},
        {{{"lo", live | IFF_LOOPBACK, true}}, NetworkReachability::NotReachable},
        {{{"lo", live | IFF_LOOPBACK, true}, {"eth0", IFF_UP, true}}, NetworkReachability::NotReachable},  // no carrier
        {{{"eth0", live, false}}, NetworkReachability::NotReachable},                                      // no address
        {{{"lo", live | IFF_LOOPBACK, true}, {"wlan0", live, true}}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) EXPECT_EQ(RealConnectivity::Classify(c.interfaces), c.expected);
}

// Loopback only: a connection to 127.0.0.1 is accepted or refused by this machine itself.
TEST_F(ConnectivityTest, RealPingToLoopbackAnswersWithAPositiveTime) {
    Connectivity::Install(std::make_unique<RealConnectivity>());
    Ping p("127.0.0.1");
    // The real reply follows the wall clock, not frames, so the loop below polls. The limit turns
    // a missing answer into a failed assertion instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!p.isDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(p.isDone());
    // Loopback may answer in under a millisecond; the time must still read at least 1.
    EXPECT_GE(p.time(), 1);
    Connectivity::Uninstall();
}

}  // namespace
