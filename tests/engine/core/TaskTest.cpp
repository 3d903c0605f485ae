/*
 * Fixes the behaviour of coroutine tasks: a body starts inside the call, suspends at a pending
 * await and is resumed later by draining the main-thread queue. Most tests hold a
 * TaskCompletionSource, complete it by hand and pump the queue to move the waiting coroutines on.
 * The later tests follow failures: one that nobody reads or awaits has to reach the log exactly
 * once, an observed one not at all. The fixture catches those log lines through a sink, and since
 * the queue is shared by all tests it drains it before and after each.
 */
#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TaskCompletionSource.h"
#include "support/PumpMainThread.h"

using engine::Task;
using engine::TaskCompletionSource;
using support::PumpMainThread;

namespace {

// Starts every test on an empty queue and counts "unhandled task failure" lines.
class TaskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Drains before the sink is added, so that failures left over from an earlier test are not
        // counted in this one.
        PumpMainThread(4);
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error && text.starts_with("unhandled task failure")) {
                _failureLines.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        // The order matters: late continuations may still log while the sink is there, and the
        // sink captures `this`, so it must be gone before the fixture is.
        PumpMainThread(4);
        engine::Log::RemoveSink(_sink);
    }

    std::vector<std::string> _failureLines;

  private:
    int _sink = 0;
};

// Takes the source by value, so the suspended frame keeps a copy of its own and the caller's may
// go.
Task<int> AwaitSource(TaskCompletionSource<int> source, std::vector<std::string>& trace) {
    trace.push_back("before");
    int value = co_await source.Task();
    trace.push_back("after " + std::to_string(value));
    co_return value * 2;
}

Task<int> Doubled(Task<int> inner) {
    co_return 2 * co_await inner;
}

Task<> FailNow(std::string message) {
    throw std::runtime_error(message);
    // Never reached, but it makes the function a coroutine; without it the exception would leave
    // the call itself instead of being stored in the returned task.
    co_return;
}

Task<> FailAfter(TaskCompletionSource<> source, std::string message) {
    co_await source.Task();
    throw std::runtime_error(message);
}

} // namespace

TEST_F(TaskTest, BodyRunsInsideTheCallUpToItsFirstWait) {
    TaskCompletionSource<int> source;
    std::vector<std::string> trace;
    Task<int> task = AwaitSource(source, trace);

    EXPECT_EQ(trace, std::vector<std::string>{"before"});
    EXPECT_FALSE(task.IsCompleted());
    // Reading a pending task throws at once; it does not block until a result arrives.
    EXPECT_THROW(task.Result(), std::logic_error);

    source.SetResult(1);
    PumpMainThread();
    EXPECT_EQ(task.Result(), 2);
}

TEST_F(TaskTest, ContinuationWaitsForTheDrainEvenWhenCompletedOnTheMainThread) {
    TaskCompletionSource<int> source;
    std::vector<std::string> trace;
    Task<int> task = AwaitSource(source, trace);

    source.SetResult(21);
    // Still only "before": SetResult queued the continuation and did not run it in place.
    EXPECT_EQ(trace.size(), 1u);
    PumpMainThread();
    EXPECT_EQ(trace.back(), "after 21");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, CompletionFromAWorkerThreadResumesOnTheMainThread) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    // Captures live in the lambda object and not in the coroutine frame, so `waiter` has to stay
    // alive until its task has finished.
    auto waiter = [&]() -> Task<> {
        co_await source.Task();
        resumedOn = std::this_thread::get_id();
    };
    Task<> task = waiter();

    std::thread worker([source]() mutable { source.SetResult(1); });
    worker.join();
    // The join guarantees that the result is already set, so a pending task here shows that the
    // worker did not run the continuation itself.
    EXPECT_FALSE(task.IsCompleted());

    PumpMainThread();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, ChainedAwaitsPassTheResultUpOneDrainPerLevel) {
    TaskCompletionSource<int> source;
    std::vector<std::string> trace;
    Task<int> outer = Doubled(Doubled(AwaitSource(source, trace)));

    source.SetResult(5);
    // Three coroutines wait on one another, and each takes one drain, hence the limit of 3. The
    // value doubles at each level: 5, 10, 20, 40.
    EXPECT_TRUE(support::PumpMainThreadUntil([&] { return outer.IsCompleted(); }, 3));
    EXPECT_EQ(outer.Result(), 5 * 2 * 2 * 2);
}

TEST_F(TaskTest, AwaitingACompletedTaskGoesOnWithoutSuspending) {
    // No pump follows anywhere in this test: the await finds its result ready, so the whole body
    // runs inside the call.
    Task<int> task = Doubled(Task<int>::FromResult(4));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 8);

    Task<> done = Task<>::FromResult();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FALSE(done.IsFaulted());
}

TEST_F(TaskTest, FailurePropagatesThroughEveryAwaitingLevel) {
    TaskCompletionSource<> source;
    std::string caught;
    auto catcher = [&]() -> Task<> {
        try {
            co_await FailAfter(source, "disk gone");
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    auto passer = [&]() -> Task<int> {
        co_await FailAfter(source, "lost connection");
        co_return 1;
    };
    Task<> caughtTask = catcher();
    Task<int> passed = passer();

    source.SetResult();
    // Each chain is two levels deep and needs two drains, so 4 leaves room; if it still falls
    // short, the checks below fail.
    support::PumpMainThreadUntil([&] { return caughtTask.IsCompleted() && passed.IsCompleted(); }, 4);

    EXPECT_EQ(caught, "disk gone");
    EXPECT_FALSE(caughtTask.IsFaulted());
    ASSERT_TRUE(passed.IsFaulted());
    // EXPECT_THROW sees only the type, so the inner block checks the text first and then throws
    // the same exception on.
    EXPECT_THROW(
        {
            try {
                passed.Result();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "lost connection");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(TaskTest, EveryAwaiterOfOneTaskResumesInTheOrderItBeganToWait) {
    TaskCompletionSource<int> source;
    Task<int> shared = source.Task();
    std::vector<int> order;
    // The tens digit tells the waiter and the units the shared result: waiter 2 with result 7
    // pushes 27.
    auto waiter = [&](int id) -> Task<> { order.push_back(id * 10 + co_await shared); };
    std::vector<Task<>> waiters;
    for (int id = 1; id <= 3; ++id)
        waiters.push_back(waiter(id));

    source.SetResult(7);
    PumpMainThread();
    EXPECT_EQ(order, (std::vector<int>{17, 27, 37}));
}

TEST_F(TaskTest, DroppedTaskStillRunsToItsEnd) {
    TaskCompletionSource<> source;
    bool finished = false;
    auto fireAndForget = [&]() -> Task<> {
        co_await source.Task();
        finished = true;
    };
    // The returned handle dies on this line; the suspended frame lives on because the source can
    // still resume it.
    fireAndForget();

    source.SetResult();
    PumpMainThread();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(_failureLines.empty());
}

TEST_F(TaskTest, SourceCompletesOnlyOnce) {
    TaskCompletionSource<int> source;
    Task<int> task = source.Task();
    source.SetResult(1);

    // The Try forms report a second completion with false, SetResult throws on it, and either way
    // the first value stays.
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_THROW(source.SetResult(3), std::logic_error);
    EXPECT_EQ(task.Result(), 1);
}

TEST_F(TaskTest, UnobservedFailureIsLoggedExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void()> run;
        // Tells when the report is due: 1 if the failure is already lost when `run` returns, 0 if
        // the line may only appear while the queue is drained.
        int linesBeforeDrain;
    };
    const Case cases[] = {
        {"failed inside the call, dropped", [] { FailNow("sync"); }, 1},
        {"failed after a wait, already dropped",
         [] {
             TaskCompletionSource<> source;
             // Dropped while still pending; the throw happens later, when the pump resumes the
             // body.
             FailAfter(source, "async");
             source.SetResult();
         },
         0},
        {"kept in two handles, both dropped",
         [] {
             Task<> first = FailNow("copies");
             Task<> second = first;
             // Drops one handle while `second` still holds the failure; the report has to wait for
             // the last handle and come once, not once per handle.
             first = Task<>();
         },
         1},
        {"source failed with nobody holding its task",
         [] {
             TaskCompletionSource<> source;
             source.SetException(std::make_exception_ptr(std::runtime_error("orphan")));
         },
         0},
        {"FromException dropped",
         [] { Task<int>::FromException(std::make_exception_ptr(std::runtime_error("made"))); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _failureLines.clear();
        c.run();
        EXPECT_EQ(static_cast<int>(_failureLines.size()), c.linesBeforeDrain);
        // Several drains, so that a second report of the same failure would also have arrived
        // before the count.
        PumpMainThread(3);
        ASSERT_EQ(_failureLines.size(), 1u);
        EXPECT_NE(_failureLines[0].find("runtime_error"), std::string::npos) << _failureLines[0];
    }
}

TEST_F(TaskTest, ObservedFailureIsNotLogged) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"read with Result()",
         [] {
             // Result() rethrows the stored exception, and that reading counts as observing it.
             Task<> task = FailNow("read");
             EXPECT_THROW(task.Result(), std::runtime_error);
         }},
        {"awaited by a task that catches it",
         [] {
             auto catcher = []() -> Task<> {
                 try {
                     co_await FailNow("awaited");
                 } catch (const std::runtime_error&) {
                 }
             };
             catcher();
         }},
        {"awaited while pending, then the awaiter caught it",
         [] {
             TaskCompletionSource<> source;
             // Takes the task as a parameter, which the frame keeps, and captures nothing: the
             // lambda is gone by the time the pump resumes this body.
             auto catcher = [](Task<> inner) -> Task<> {
                 try {
                     co_await inner;
                 } catch (const std::runtime_error&) {
                 }
             };
             catcher(FailAfter(source, "pending"));
             source.SetResult();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _failureLines.clear();
        c.run();
        PumpMainThread(3);
        EXPECT_TRUE(_failureLines.empty());
    }
}

TEST_F(TaskTest, FailureThatEscapesTheOuterTaskIsLoggedOnceForTheWholeChain) {
    TaskCompletionSource<> source;
    // Awaiting observes the inner failure, which then becomes the outer task's own; only that one
    // is lost, so one line stands for both.
    auto outer = [](Task<> inner) -> Task<> { co_await inner; };
    outer(FailAfter(source, "chain"));

    source.SetResult();
    PumpMainThread(3);
    ASSERT_EQ(_failureLines.size(), 1u);
    EXPECT_NE(_failureLines[0].find("chain"), std::string::npos);
}
