/*
 * Checks the ordinary life of a routine, from its start through its waits to its end. StartRoutine
 * runs the first step at once and returns a handle, and the frames of the test world then drive
 * the waits. Step counters and the shared journal record when the code resumes. The last tests
 * cover endings caused by the host and by an exception.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

// A world with one probe to run routines on. Taking the journal drops the lines written so far, so
// a test reads its own.
struct Host {
    TestWorld t;
    Probe* probe;
    Host() {
        probe = t.world->CreateObject("Host")->AddComponent<Probe>();
        Journal::Main().Take();
    }
};

// Awaits the same wait object on each round, so the wait must start afresh each time. Both
// references must outlive the routine.
Routine Counting(WaitForSeconds& wait, int& steps) {
    while (true) {
        ++steps;
        co_await wait;
    }
}

// The co_return is what makes this function a coroutine, as it has no co_await.
Routine EndsAtOnce(int& steps) {
    ++steps;
    co_return;
}

} // namespace

TEST(Routine, FirstStepRunsInsideTheStartCall) {
    Host h;
    WaitForSeconds wait(1);
    int steps = 0;
    RoutineHandle handle = h.probe->StartRoutine(Counting(wait, steps));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(handle.IsRunning());
}

TEST(Routine, RoutineThatEndsInItsFirstStepLeavesAnEmptyHandle) {
    Host h;
    int steps = 0;
    RoutineHandle handle = h.probe->StartRoutine(EndsAtOnce(steps));
    EXPECT_EQ(steps, 1);
    // No routine is left to refer to, so the handle is empty, unlike the handle of a routine that
    // was stopped later.
    EXPECT_FALSE(handle);
}

TEST(Routine, SecondsWaitCountsScaledTimeAndHoldsAtTimeScaleZero) {
    Host h;
    WaitForSeconds wait(1); // one wait object serves every step
    int steps = 0;
    h.probe->StartRoutine(Counting(wait, steps));
    h.t.Frames(59);
    EXPECT_EQ(steps, 1);
    h.t.Frames(1);
    EXPECT_EQ(steps, 2);
    Time::SetTimeScale(0);
    // None of these 600 frames may count towards the second wait, which then still needs its full
    // 60 frames at scale 1.
    h.t.Frames(600);
    EXPECT_EQ(steps, 2);
    Time::SetTimeScale(1);
    h.t.Frames(60);
    EXPECT_EQ(steps, 3);
}

TEST(Routine, StopAbandonsTheWaitAlsoFromInsideTheRoutinesOwnStep) {
    Host h;
    RoutineHandle handle;
    int steps = 0;
    bool restRan = false;
    auto selfStopping = [&]() -> Routine {
        while (true) {
            ++steps;
            if (steps == 2) {
                // By the second step the handle has been assigned; during the first it is still
                // empty, because StartRoutine has not returned.
                h.probe->StopRoutine(handle);
                restRan = true;
            }
            co_await NextFrame{};
        }
    };
    handle = h.probe->StartRoutine(selfStopping());
    h.t.Frames(5);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(restRan);
    EXPECT_TRUE(handle) << "a stopped routine's handle is still set";
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, ConditionIsTestedOncePerFrameFromTheNextFrame) {
    Host h;
    int tests = 0;
    bool done = false;
    auto waiting = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++tests;
            return tests == 3;
        });
        done = true;
    };
    h.probe->StartRoutine(waiting());
    // Starting the wait does not test the condition. The first test comes in the next frame, so
    // the third succeeds in frame 3.
    EXPECT_EQ(tests, 0);
    h.t.Frames(2);
    EXPECT_EQ(tests, 2);
    EXPECT_FALSE(done);
    h.t.Frames(1);
    EXPECT_TRUE(done);
}

TEST(Routine, EndOfFrameWaitResumesAfterTheFramesUpdates) {
    Host h;
    h.probe->onUpdate = [](Probe&) { Journal::Main().Add("update"); };
    auto endOfFrame = [&]() -> Routine {
        co_await EndOfFrame{};
        Journal::Main().Add("end of frame");
    };
    // Runs one frame and takes its lines first, so that the list below holds a single frame with
    // the routine in it.
    h.t.Frames(1);
    Journal::Main().Take();
    h.probe->StartRoutine(endOfFrame());
    h.t.Frames(1);
    EXPECT_EQ(Journal::Main().Take(), (Lines{"probe.Update", "update", "end of frame"}));
}

TEST(Routine, RoutinesEndWithTheirHostsObjectBeingDeactivatedOrDestroyed) {
    Host h;
    WaitForSeconds wait(0.1f);
    int steps = 0;
    RoutineHandle handle = h.probe->StartRoutine(Counting(wait, steps));
    h.probe->Owner().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Switching the object on again does not revive the ended routine, so a new one is started.
    h.probe->Owner().SetActive(true);
    handle = h.probe->StartRoutine(Counting(wait, steps));
    h.t.world->Destroy(&h.probe->Owner());
    h.t.Frames(30);
    // One step for each start: 30 frames would be ample for the 0.1 second wait, yet neither
    // routine resumed.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(h.t.world->Routines().RunningCount(), 0u);
}

TEST(Routine, FailingStepEndsTheRoutineAndIsLogged) {
    Host h;
    int steps = 0;
    auto failing = [&]() -> Routine {
        ++steps;
        co_await NextFrame{};
        // The exception must not escape from Frames. It ends this routine and becomes one logged
        // error, though more frames follow.
        throw std::runtime_error("boom");
    };
    RoutineHandle handle = h.probe->StartRoutine(failing());
    h.t.Frames(3);
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(h.t.errors.size(), 1u);
    EXPECT_NE(h.t.errors[0].find("boom"), std::string::npos);
}
