// Four producers flood the queue while the consumer drains it frame by frame, as the main
// thread does: every action runs exactly once, each producer's in its own order.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "services/ActionQueue.h"

TEST(ActionQueueFlood, EveryActionRunsOnceInEachProducersOrder) {
    constexpr int kProducers = 4;
    constexpr int kEach = 20000;
    ActionQueue queue;
    std::vector<int> last(kProducers, -1);  // touched by the consumer only
    bool inOrder = true;
    long ran = 0;
    std::atomic<int> finished{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i) {
                queue.Push([&, p, i] {
                    inOrder = inOrder && last[p] == i - 1;
                    last[p] = i;
                    ++ran;
                });
            }
            finished.fetch_add(1);
        });
    }
    std::vector<ActionQueue::Action> batch;
    while (finished.load() < kProducers || !queue.Empty()) {
        if (queue.Empty()) {
            std::this_thread::yield();
            continue;
        }
        queue.TakeAll(batch);
        for (auto& a : batch) a();
    }
    for (auto& t : producers) t.join();
    EXPECT_EQ(ran, long{kProducers} * kEach);
    EXPECT_TRUE(inOrder);
}
