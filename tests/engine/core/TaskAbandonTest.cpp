/*
 * Checks how suspended coroutines end when nothing can complete the task they await any more.
 * Inner waits on a source's task and Outer waits on Inner; each frame logs its own end through
 * FrameEnd and sets a flag only past its await, so a destroyed frame can be told from a resumed
 * one. The tests drop the source, clear the main-thread queue or let the chain finish, then
 * compare log and flags.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Task.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "support/PumpMainThread.h"

using engine::MainThreadQueue;
using engine::Task;
using engine::TaskCompletionSource;
using support::PumpMainThread;

namespace {

// Writes its name into `ended` when its frame goes, however it goes.
struct FrameEnd {
    // A reference, so the vector has to outlive every frame that writes into it.
    std::vector<std::string>& ended;
    std::string name;
    ~FrameEnd() { ended.push_back(name); }
};

// Takes the task, not the source: a frame holding its own source could never be abandoned.
Task<int> Inner(Task<int> task, std::vector<std::string>& ended, bool& resumed) {
    // Stands before the await so that the suspended frame already owns it; destroying the frame
    // then runs the destructor even though the body never goes on.
    FrameEnd end{ended, "inner"};
    const int value = co_await task;
    resumed = true;
    co_return value;
}

Task<int> Outer(Task<int> inner, std::vector<std::string>& ended, bool& resumed) {
    FrameEnd end{ended, "outer"};
    const int value = co_await inner;
    resumed = true;
    // The added one shows in the result that both levels ran: 4 from the source comes out as 5.
    co_return value + 1;
}

class TaskAbandonTest : public ::testing::Test {
  protected:
    void SetUp() override { MainThreadQueue::Main().Clear(); }
    // Frames freed by this clearing still write into `_ended`, which is alive here and gone once
    // the fixture is destroyed.
    void TearDown() override { MainThreadQueue::Main().Clear(); }

    std::vector<std::string> _ended;
    bool _innerResumed = false;
    bool _outerResumed = false;
};

TEST_F(TaskAbandonTest, DroppingTheLastSourceEndsTheWholeChainOfAwaitersUnresumed) {
    auto source = std::make_unique<TaskCompletionSource<int>>();
    Task<int> outer = Outer(Inner(source->Task(), _ended, _innerResumed), _ended, _outerResumed);
    EXPECT_TRUE(_ended.empty());

    source.reset();

    // The order shows the ending climb the chain: Inner goes with the source, and only then is
    // Outer left waiting on a task nobody can finish.
    EXPECT_EQ(_ended, (std::vector<std::string>{"inner", "outer"}));
    // Gives a continuation queued by mistake the chance to run before the flags are read.
    PumpMainThread(3);
    EXPECT_FALSE(_innerResumed);
    EXPECT_FALSE(_outerResumed);
    EXPECT_FALSE(outer.IsCompleted()) << "an abandoned task stays pending for whoever holds it";
}

TEST_F(TaskAbandonTest, ASourceKeptInACopyStillCompletes) {
    auto source = std::make_unique<TaskCompletionSource<int>>();
    // Both handles complete the same task, so dropping the original leaves one that still can.
    TaskCompletionSource<int> copy = *source;
    Task<int> outer = Outer(Inner(source->Task(), _ended, _innerResumed), _ended, _outerResumed);
    source.reset();
    EXPECT_TRUE(_ended.empty());

    copy.SetResult(4);
    ASSERT_TRUE(support::PumpMainThreadUntil([&] { return outer.IsCompleted(); }));
    EXPECT_EQ(outer.Result(), 5);
    EXPECT_EQ(_ended, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(TaskAbandonTest, ClearingTheQueueDropsPendingContinuationsAndFreesTheirFrames) {
    TaskCompletionSource<int> source;
    Task<int> outer = Outer(Inner(source.Task(), _ended, _innerResumed), _ended, _outerResumed);
    source.SetResult(1); // the inner continuation is now queued, not run

    MainThreadQueue::Main().Clear();

    EXPECT_EQ(_ended, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_TRUE(MainThreadQueue::Main().Empty());
    PumpMainThread(3);
    // The source is still alive here, but its one completion is spent and the queued continuation
    // was the only way left to resume Inner.
    EXPECT_FALSE(_innerResumed);
    EXPECT_FALSE(outer.IsCompleted());
}

TEST_F(TaskAbandonTest, ClearingTheQueueDropsDelayedWorkThatHoldsASource) {
    TaskCompletionSource<int> source;
    Task<int> outer = Outer(Inner(source.Task(), _ended, _innerResumed), _ended, _outerResumed);
    // The lambda owns a copy of the source; `mutable` lets it call SetResult on that copy.
    MainThreadQueue::Main().PostAfterFrames(5, [source]() mutable { source.SetResult(2); });
    // Only the queued work can still complete the task now.
    source = TaskCompletionSource<int>();

    MainThreadQueue::Main().Clear();

    EXPECT_EQ(_ended, (std::vector<std::string>{"inner", "outer"}));
    // Eight frames go past the five of the delay, so work that survived the clearing would have
    // run by now.
    PumpMainThread(8);
    EXPECT_FALSE(_outerResumed);
}

TEST_F(TaskAbandonTest, ACompletedTaskIsNotAbandonedWhenItsSourceGoes) {
    Task<int> outer;
    {
        TaskCompletionSource<int> source;
        outer = Outer(Inner(source.Task(), _ended, _innerResumed), _ended, _outerResumed);
        // Completes the task just before the source goes out of scope, while both continuations
        // still have to run from the queue.
        source.SetResult(6);
    }
    ASSERT_TRUE(support::PumpMainThreadUntil([&] { return outer.IsCompleted(); }));
    EXPECT_EQ(outer.Result(), 7);
    EXPECT_TRUE(_innerResumed);
    EXPECT_TRUE(_outerResumed);
}

engine::Routine AwaitInRoutine(Task<int> task, bool& resumed) {
    co_await task;
    resumed = true;
}

TEST_F(TaskAbandonTest, ARoutineAwaitingAnAbandonedTaskIsLeftToItsScheduler) {
    bool resumed = false;
    {
        engine::RoutineScheduler scheduler;
        auto source = std::make_unique<TaskCompletionSource<int>>();
        scheduler.Start(nullptr, AwaitInRoutine(source->Task(), resumed));
        EXPECT_EQ(scheduler.RunningCount(), 1u);
        source.reset();
        EXPECT_EQ(scheduler.RunningCount(), 1u) << "the routine's frame is its scheduler's to end";
        PumpMainThread(2);
    } // the scheduler destroys the frame: a double destroy would crash or show under the sanitizer
    EXPECT_FALSE(resumed);
}

} // namespace
