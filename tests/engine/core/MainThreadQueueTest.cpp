/*
 * Checks when posted work runs, on which thread, in what order, and what happens when it throws.
 * Work waits in the queue until Drain, which runs it on the calling thread, and each Drain counts
 * as one frame.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

using engine::MainThreadQueue;

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsAtTheNextDrainOnTheDrainingThread) {
    MainThreadQueue q;
    std::thread::id ranOn;
    // The join ends the posting thread before the checks, so the result does not depend on timing.
    std::thread([&] { q.Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    // A default id stands for no thread, which means the work has not run yet.
    EXPECT_EQ(ranOn, std::thread::id());
    q.Drain();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(MainThreadQueue, DelayedWorkWaitsItsFramesAndKeepsPostingOrder) {
    MainThreadQueue q;
    std::vector<int> order;
    // Posted first but due at the second Drain, so the plain Post below overtakes it.
    q.PostAfterFrames(2, [&] { order.push_back(2); });
    q.PostAfterFrames(2, [&] { order.push_back(3); });
    q.Post([&] { order.push_back(1); });
    q.Drain();
    EXPECT_EQ(order, (std::vector<int>{1}));
    q.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, FailingWorkIsLoggedAndTheRestRuns) {
    MainThreadQueue q;
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel l, std::string_view t) {
        if (l == engine::LogLevel::Error)
            errors.emplace_back(t);
    });
    bool second = false;
    // The exception must not leave Drain, or the work behind it would be lost.
    q.Post([] { throw std::runtime_error("nope"); });
    q.Post([&] { second = true; });
    q.Drain();
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(second);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nope"), std::string::npos);
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue q;
    int runs = 0;
    q.Post([&] {
        ++runs;
        // If this ran in the same Drain, work that keeps posting itself would never let Drain
        // return.
        q.Post([&] { ++runs; });
    });
    q.Drain();
    EXPECT_EQ(runs, 1);
    q.Drain();
    EXPECT_EQ(runs, 2);
}
