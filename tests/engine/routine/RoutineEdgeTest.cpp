/*
 * Runs coroutine routines on probe components in a test world, and stops, destroys or fails them
 * at awkward moments. A routine's first step runs inside StartRoutine, and later steps run as the
 * tests advance frames. Step counters and handles then show which code still ran. The cases share
 * one rule: stopping a routine lets the step in progress run to its next wait, and nothing after
 * that wait runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "support/TestWorld.h"

// Routines stopped from inside themselves or by their host going away, the way the
// countdown, the freeze and the magnet use them.

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestWorld;

namespace {

class Routines : public ::testing::Test {
  protected:
    Routines() {
        host = Make("Host");
        other = Make("Other");
        // Takes the lines already in the shared journal, so they are not left over for a test.
        Journal::Main().Take();
    }
    // The object takes ownership of the probe, and the returned pointer is valid only as long as
    // that object lives. The cast holds because the component added is the Probe made here.
    Probe* Make(const char* name) {
        auto probe = std::make_unique<Probe>();
        probe->label = name;
        return static_cast<Probe*>(t.world->CreateObject(name)->AddComponent(std::move(probe)));
    }

    TestWorld t;
    Probe* host = nullptr;
    Probe* other = nullptr;
};

// The coroutine keeps a reference to the counter, so the counter must outlive the routine.
Routine EveryFrame(int& steps) {
    while (true) {
        ++steps;
        co_await NextFrame{};
    }
}

} // namespace

TEST_F(Routines, SecondsWaitEndsInTheFirstFrameWhoseTimeReachesItsLength) {
    WaitForSeconds wait(0.5f);
    int steps = 0;
    // A coroutine lambda reads its captures through the closure object, so the closure must
    // outlive the routine. Calling a temporary lambda here would leave the later steps with
    // dangling captures.
    auto waiting = [&]() -> Routine {
        ++steps;
        co_await wait;
        ++steps;
    };
    host->StartRoutine(waiting());
    t.Frames(1, 0.25f);
    EXPECT_EQ(steps, 1);
    // 0.25 + 0.25 is exactly 0.5 in binary, so this frame shows that reaching the length is
    // enough, without passing it.
    t.Frames(1, 0.25f);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, RealtimeWaitRunsOnThroughTimeScaleZero) {
    WaitForSecondsRealtime wait(0.5f);
    bool done = false;
    auto waiting = [&]() -> Routine {
        co_await wait;
        done = true;
    };
    Time::SetTimeScale(0);
    host->StartRoutine(waiting());
    t.Frames(2, 0.25f);
    // The time scale is static state shared with other tests, so it has to be put back.
    Time::SetTimeScale(1);
    EXPECT_TRUE(done);
}

TEST_F(Routines, SeveralRoutinesOfOneHostRunSideBySideAndStopOneByOne) {
    int a = 0, b = 0;
    RoutineHandle first = host->StartRoutine(EveryFrame(a));
    RoutineHandle second = host->StartRoutine(EveryFrame(b));
    t.Frames(2);
    host->StopRoutine(first);
    t.Frames(2);
    // The step inside StartRoutine counts too: a has 1 + 2 steps when it is stopped, while b goes
    // on to 1 + 4.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    EXPECT_TRUE(second.IsRunning());
}

// The countdown's step enters the time-over screen, whose handler (another component)
// stops the countdown: the step still finishes, and the routine never resumes.
TEST_F(Routines, StoppedByAnotherComponentFromInsideItsOwnStepItFinishesTheStepOnly) {
    RoutineHandle countdown;
    int steps = 0;
    bool restOfStep = false;
    auto counting = [&]() -> Routine {
        while (true) {
            ++steps;
            // The first step runs before StartRoutine has returned, while countdown is still
            // empty, so the stop waits for the second step.
            if (steps == 2) {
                // The handle decides which routine stops, not the component the call is made on:
                // this routine belongs to host.
                other->StopRoutine(countdown);
                restOfStep = true;
            }
            co_await NextFrame{};
        }
    };
    countdown = host->StartRoutine(counting());
    t.Frames(4);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(restOfStep);
    EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(Routines, StopAllFromInsideAStepEndsTheHostsOtherRoutinesToo) {
    int background = 0, steps = 0;
    RoutineHandle kept = other->StartRoutine(EveryFrame(background));
    RoutineHandle side = host->StartRoutine(EveryFrame(background));
    auto stopper = [&]() -> Routine {
        ++steps;
        co_await NextFrame{};
        ++steps;
        // This also stops the calling routine, so the third increment is not reached. The routine
        // on the other host keeps running.
        host->StopAllRoutines();
        co_await NextFrame{};
        ++steps;
    };
    RoutineHandle self = host->StartRoutine(stopper());
    t.Frames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(side.IsRunning());
    EXPECT_TRUE(kept.IsRunning());
}

TEST_F(Routines, HostDestroyedInsideItsOwnStepFinishesTheStepAndNeverResumes) {
    int steps = 0;
    bool restOfStep = false;
    auto placing = [&]() -> Routine {
        ++steps;
        co_await NextFrame{};
        ++steps;
        // The closure must not use host after this call, since the probe goes away with its
        // object.
        t.world->Destroy(&host->Owner());
        restOfStep = true;
        co_await NextFrame{};
        ++steps;
    };
    host->StartRoutine(placing());
    t.Frames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(restOfStep);
    EXPECT_EQ(t.world->Routines().RunningCount(), 0u);
}

TEST_F(Routines, RoutineStartedInsideAnotherRunsItsFirstStepThereAndMayStopItsStarter) {
    RoutineHandle outer;
    std::vector<std::string> order;
    auto inner = [&]() -> Routine {
        order.push_back("inner first step");
        host->StopRoutine(outer);
        co_await NextFrame{};
        order.push_back("inner resumed");
    };
    auto outerBody = [&]() -> Routine {
        co_await NextFrame{};
        // Frame 1: the inner first step runs inside this call and stops the outer routine, which
        // still goes on to its next wait. Frame 2: only the inner routine resumes.
        other->StartRoutine(inner());
        order.push_back("outer after start");
        co_await NextFrame{};
        order.push_back("outer resumed");
    };
    outer = host->StartRoutine(outerBody());
    t.Frames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"inner first step", "outer after start", "inner resumed"}));
}

TEST_F(Routines, StoppingAnEmptyOrEndedHandleDoesNothing) {
    RoutineHandle empty;
    host->StopRoutine(empty);
    auto once = []() -> Routine { co_await NextFrame{}; };
    RoutineHandle ended = host->StartRoutine(once());
    t.Frames(2);
    int steps = 0;
    RoutineHandle running = host->StartRoutine(EveryFrame(steps)); // may reuse the ended one's slot
    // The handle of an ended routine must not match a newer one, even if both use the same slot.
    host->StopRoutine(ended);
    EXPECT_TRUE(running.IsRunning());
    EXPECT_FALSE(empty);
}

TEST_F(Routines, InactiveHostStartsNothingAndTheErrorNamesIt) {
    host->Owner().SetActive(false);
    int steps = 0;
    RoutineHandle handle = host->StartRoutine(EveryFrame(steps));
    EXPECT_FALSE(handle);
    // Calling the coroutine function only creates the routine, so a refused start runs none of its
    // body.
    EXPECT_EQ(steps, 0);
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("Probe on 'Host' is not active"), std::string::npos) << t.errors[0];
}

TEST_F(Routines, FailingConditionEndsTheRoutineAndIsLogged) {
    bool resumed = false;
    auto waiting = [&]() -> Routine {
        co_await WaitUntil([]() -> bool { throw std::runtime_error("no ads"); });
        resumed = true;
    };
    RoutineHandle handle = host->StartRoutine(waiting());
    t.Frames(2);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(handle.IsRunning());
    // Two frames pass but one error is logged: after the throw the condition is not tested again.
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("no ads"), std::string::npos);
}
