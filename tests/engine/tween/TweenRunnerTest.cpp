/*
 * Checks the runner that plays tweens and the handles that control them. Time moves only through
 * Update, which starts a new tween by reading its current value, then writes eased values until it
 * ends and calls back. The tests cover that life cycle, looping, time scales, killing, targets
 * that die and callbacks that throw or change the runner. The last ones check how slots are reused
 * and their contents released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "TweenFakes.h"
#include "engine/tween/TweenRunner.h"

using namespace engine;
using tween_test::ErrorLog;
using tween_test::Target;
using tween_test::ValueTo;

TEST(TweenRunner, TweenGoesFromItsStartToItsEndOverItsDurationThenEnds) {
    TweenRunner runner;
    Target t;
    int completions = 0;
    TweenHandle h = ValueTo(runner, t, 10, 1).OnComplete([&] { ++completions; });
    struct Step {
        float delta;
        float value;
        bool active;
    };
    // The frames add up to 0.25, 0.5, 0.9 and 1.1 seconds. The fourth passes the end, so the value
    // must stop at 10 instead of reaching 11, and the fifth must change nothing.
    const Step steps[] = {
        {0.25f, 2.5f, true}, {0.25f, 5, true}, {0.4f, 9, true}, {0.2f, 10, false}, {1, 10, false}};
    for (const Step& s : steps) {
        runner.Update(s.delta);
        EXPECT_NEAR(t.value, s.value, 1e-5);
        EXPECT_EQ(h.IsActive(), s.active);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(TweenRunner, DefaultEaseIsOutQuad) {
    TweenRunner runner;
    Target t;
    // Made through To directly, because ValueTo would set a linear ease. OutQuad gives 0.75 at
    // half time, hence 7.5.
    runner.To([&] { return t.value; }, [&](float v) { t.value = v; }, 10.0f, 1, &t);
    runner.Update(0.5f);
    EXPECT_NEAR(t.value, 7.5f, 1e-5);
}

TEST(TweenRunner, StartValueIsReadWhenTheTweenStartsNotWhenItIsMade) {
    TweenRunner runner;
    Target t;
    ValueTo(runner, t, 10, 1);
    t.value = 6; // changed after creation, before the first update
    // The start is read as 6 in this update, so halfway to 10 is 8; a start of 0 would give 5.
    runner.Update(0.5f);
    EXPECT_NEAR(t.value, 8, 1e-5);

    Target d;
    ValueTo(runner, d, 10, 1).SetDelay(0.5f);
    runner.Update(0.25f);
    d.value = 4; // still inside the delay: the tween has not read it yet
    // Uses up the delay exactly. The tween reads 4 as its start, and half a second later it is at
    // 7.
    runner.Update(0.25f);
    EXPECT_NEAR(d.value, 4, 1e-5);
    runner.Update(0.5f);
    EXPECT_NEAR(d.value, 7, 1e-5);
}

TEST(TweenRunner, TimeScaleZeroHoldsTweensAndPerTweenScaleMultiplies) {
    TweenRunner runner;
    Target a, b;
    TweenHandle ha = ValueTo(runner, a, 10, 1);
    TweenHandle hb = ValueTo(runner, b, 10, 1).SetTimeScale(2);
    // The tween's own scale multiplies the delta: b plays 0.2 seconds in a frame of 0.1.
    runner.Update(0.1f);
    for (int i = 0; i < 100; ++i)
        runner.Update(0); // the frame loop passes the scaled delta: 0 under an ad
    EXPECT_NEAR(a.value, 1, 1e-5);
    EXPECT_NEAR(b.value, 2, 1e-5);
    EXPECT_TRUE(ha.IsActive());
    // Zero holds b at 2 without ending it, while a goes on.
    hb.SetTimeScale(0);
    runner.Update(0.1f);
    EXPECT_NEAR(a.value, 2, 1e-5);
    EXPECT_NEAR(b.value, 2, 1e-5);
    EXPECT_EQ(hb.TimeScale(), 0);
}

TEST(TweenRunner, LoopsRestartOrYoyoAndEndlessOnesNeverComplete) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float leadIn; // one long frame first, then quarter-second frames
        int quarters;
        float value;
        bool active;
    };
    // Each loop lasts one second. Five quarters are 1.25, so Restart is at 2.5 and Yoyo, on its
    // way back, at 7.5. At 3600.5 an even number of legs has passed, so Yoyo is going forward
    // again, at 5. The finite cases run past their last loop to show that the value stays put.
    const Case cases[] = {
        {"restart mid second loop", -1, LoopType::Restart, 0, 5, 2.5f, true},
        {"yoyo going back", -1, LoopType::Yoyo, 0, 5, 7.5f, true},
        {"yoyo third leg", -1, LoopType::Yoyo, 0, 9, 2.5f, true},
        {"yoyo after an hour", -1, LoopType::Yoyo, 3600, 2, 5, true},
        {"two yoyo loops end at the start", 2, LoopType::Yoyo, 0, 10, 0, false},
        {"three restart loops end at the end", 3, LoopType::Restart, 0, 20, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenRunner runner;
        Target t;
        int completions = 0;
        TweenHandle h =
            ValueTo(runner, t, 10, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        runner.Update(c.leadIn);
        for (int i = 0; i < c.quarters; ++i)
            runner.Update(0.25f);
        EXPECT_NEAR(t.value, c.value, 1e-3);
        EXPECT_EQ(h.IsActive(), c.active);
        // OnComplete runs once after the last loop, not once per loop.
        EXPECT_EQ(completions, c.active ? 0 : 1);
    }
}

TEST(TweenRunner, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEndAndCallsBack) {
    TweenRunner runner;
    Target a, b, c;
    int calls = 0;
    TweenHandle ha = ValueTo(runner, a, 10, 2).OnComplete([&] { ++calls; });
    TweenHandle hb = ValueTo(runner, b, 10, 2).OnComplete([&] { calls += 10; });
    TweenHandle hc = ValueTo(runner, c, 10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { calls += 100; });
    runner.Update(1.5f);
    ha.Kill();
    hb.Kill(true);
    // At 1.5 seconds c is at 5 and falling, so completing takes it to 0 and not 10. An endless
    // tween completed by hand still calls back.
    hc.Kill(true); // in its backward leg, which ends at the start value
    EXPECT_FALSE(ha.IsActive());
    EXPECT_FALSE(hb.IsActive());
    EXPECT_FALSE(hc.IsActive());
    EXPECT_NEAR(a.value, 7.5f, 1e-5);
    EXPECT_NEAR(b.value, 10, 1e-5);
    EXPECT_NEAR(c.value, 0, 1e-5);
    // 10 from hb and 100 from hc; the plain kill of ha adds nothing.
    EXPECT_EQ(calls, 110);
    runner.Update(1);
    EXPECT_EQ(calls, 110);
    EXPECT_NEAR(a.value, 7.5f, 1e-5);
}

TEST(TweenRunner, KillWithoutCompleteLeavesTheValueMidway) {
    TweenRunner runner;
    Target t;
    bool called = false;
    TweenHandle h = ValueTo(runner, t, 10, 1).OnComplete([&] { called = true; });
    runner.Update(0.3f);
    h.Kill();
    runner.Update(1);
    EXPECT_NEAR(t.value, 3, 1e-5);
    EXPECT_FALSE(called);
    h.Kill(true); // already ended: nothing happens
    EXPECT_NEAR(t.value, 3, 1e-5);
    EXPECT_FALSE(called);
}

TEST(TweenRunner, KillTweensOfStopsEveryTweenOfThatTargetOnly) {
    TweenRunner runner;
    Target item, other;
    int completed = 0;
    ValueTo(runner, item, 10, 1).OnComplete([&] { ++completed; });
    ValueTo(runner, item, 10, 2).SetLoops(-1, LoopType::Yoyo);
    TweenHandle keep = ValueTo(runner, other, 10, 1);
    runner.Update(0.5f);
    // Returns how many tweens were ended, the endless one included, and their completions stay
    // silent.
    EXPECT_EQ(runner.KillTweensOf(item), 2);
    runner.Update(0.25f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_NEAR(other.value, 7.5f, 1e-5);
    EXPECT_EQ(runner.KillTweensOf(item), 0);

    ValueTo(runner, item, 20, 1).OnComplete([&] { ++completed; });
    // This tween has never been updated, yet completing it must still put the end value in place
    // and call back.
    EXPECT_EQ(runner.KillTweensOf(item, true), 1);
    EXPECT_EQ(item.value, 20);
    EXPECT_EQ(completed, 1);
}

TEST(TweenRunner, TweenOfADestroyedTargetEndsSilently) {
    TweenRunner runner;
    Target t;
    bool called = false;
    TweenHandle h = ValueTo(runner, t, 10, 1).OnComplete([&] { called = true; });
    runner.Update(0.5f);
    t.Destroy();
    // Would have taken the value to 10 had the target lived.
    runner.Update(1);
    EXPECT_NEAR(t.value, 5, 1e-5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

// The getter and setter hold a plain reference to the target, so once it is freed the runner must
// drop the tween without calling either.
TEST(TweenRunner, TweenWhoseTargetIsFreedNeverTouchesItAgain) {
    TweenRunner runner;
    auto t = std::make_unique<Target>();
    ValueTo(runner, *t, 10, 1);
    runner.Update(0.5f);
    t.reset(); // a sanitizer build would catch any write after this
    runner.Update(0.5f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST(TweenRunner, ThrowingCallbackIsLoggedAndTheRunnerGoesOn) {
    ErrorLog log;
    TweenRunner runner;
    Target a, b;
    bool secondDone = false;
    // Made first, so it throws before b has its turn in the same update; b must still complete.
    ValueTo(runner, a, 1, 0.5f).OnComplete([] { throw std::runtime_error("boom"); });
    ValueTo(runner, b, 1, 0.5f).OnComplete([&] { secondDone = true; });
    runner.Update(1);
    EXPECT_TRUE(secondDone);
    // Fatal on purpose: the lines below index into the list.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Tween completion"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("boom"), std::string::npos) << log.lines[0];
}

TEST(TweenRunner, ThrowingSetterEndsOnlyThatTween) {
    ErrorLog log;
    TweenRunner runner;
    Target t;
    // Has no target, so nothing but the exception can end it. It is made before the good tween,
    // which must still play in that same frame.
    TweenHandle bad =
        runner.To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter"); }, 1.0f, 1);
    TweenHandle good = ValueTo(runner, t, 10, 1);
    runner.Update(0.5f);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_NEAR(t.value, 5, 1e-5);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(TweenRunner, TweensOfOnePropertyPlayInCreationOrderSoTheLaterWins) {
    TweenRunner runner;
    Target t;
    ValueTo(runner, t, 10, 1);
    ValueTo(runner, t, -10, 1);
    runner.Update(0.5f);
    // The second starts from what the first wrote this frame (5) and writes last.
    EXPECT_NEAR(t.value, -2.5f, 1e-5);
    // Both tweens end in this frame, and the later one still writes last.
    runner.Update(0.5f);
    EXPECT_NEAR(t.value, -10, 1e-5);
}

TEST(TweenRunner, TweenMadeByACallbackStartsAtTheNextUpdate) {
    TweenRunner runner;
    Target a, b;
    // The callback adds a tween while the runner is going through its list. The new one counts as
    // active at once but must not play any of the current frame.
    ValueTo(runner, a, 1, 0.5f).OnComplete([&] { ValueTo(runner, b, 10, 1); });
    runner.Update(0.5f);
    EXPECT_EQ(b.value, 0);
    EXPECT_EQ(runner.ActiveCount(), 1u);
    runner.Update(0.5f);
    EXPECT_NEAR(b.value, 5, 1e-5);
}

TEST(TweenRunner, CallbackMayKillATweenThatHasNotPlayedThisFrame) {
    TweenRunner runner;
    Target a, b;
    // Declared ahead of both tweens so that the callback can capture it; it is filled in before
    // the first update.
    TweenHandle later;
    ValueTo(runner, a, 1, 0.5f).OnComplete([&] { later.Kill(); });
    later = ValueTo(runner, b, 10, 1);
    runner.Update(0.5f);
    // a plays first and completes, and its callback kills the other tween before that one writes.
    EXPECT_EQ(b.value, 0);
    EXPECT_FALSE(later.IsActive());
}

TEST(TweenRunner, ZeroDurationTweenEndsAtItsFirstUpdateOnTheEndValue) {
    TweenRunner runner;
    Target t;
    bool done = false;
    // Endless looping over no time would never finish, so a zero duration has to end the tween
    // whatever the loop count. Even a frame of 0 is enough.
    ValueTo(runner, t, 3, 0).SetLoops(-1).OnComplete([&] { done = true; });
    runner.Update(0);
    EXPECT_EQ(t.value, 3);
    EXPECT_TRUE(done);
}

TEST(TweenRunner, OldHandleStaysDeadWhenItsSlotIsReused) {
    TweenRunner runner;
    Target t;
    TweenHandle first = ValueTo(runner, t, 1, 0.1f);
    runner.Update(1);
    TweenHandle second = ValueTo(runner, t, 10, 1);
    EXPECT_FALSE(first.IsActive());
    // Neither this call nor the next may reach the second tween through the old handle. It runs
    // from 1 to 10 at normal speed, so half a second gives 5.5.
    first.Kill();
    first.SetTimeScale(0);
    runner.Update(0.5f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_NEAR(t.value, 5.5f, 1e-5);
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST(TweenRunner, HandleOutlivingItsRunnerReadsInactive) {
    Target t;
    TweenHandle h;
    {
        TweenRunner runner;
        h = ValueTo(runner, t, 1, 1);
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    // A handle without its runner must take every call here and do nothing, chained setters
    // included.
    h.Kill(true);
    h.SetEase(Ease::Linear).SetLoops(2).OnComplete([] {});
}

TEST(TweenRunner, KillAllEndsEverythingWithoutCallbacks) {
    TweenRunner runner;
    Target t;
    bool called = false;
    TweenHandle h = ValueTo(runner, t, 1, 1).OnComplete([&] { called = true; });
    // Killed before the first update, so the target is never written.
    runner.KillAll();
    runner.Update(1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(called);
    EXPECT_EQ(t.value, 0);
}

namespace {

// A driver too large for a slot's inline storage, counting its live instances.
struct BigDriver final : TweenDriver {
    BigDriver(Target& t, int& counter) : target(&t), live(&counter) { ++counter; }
    ~BigDriver() override { --*live; }
    void Start() override {}
    // The padding is all zeros, so this is a plain run from 0 to 10.
    void Apply(float p) override { target->value = p * 10 + padding[0]; }
    Target* target;
    int* live;
    float padding[64] = {};
};

} // namespace

TEST(TweenRunner, ReusedSlotsRunNewDriversAndCompletionsAndReleaseTheOldOnes) {
    TweenRunner runner;
    Target t;
    int liveDrivers = 0;
    auto token = std::make_shared<int>(0); // held by completions: released with their slot
    for (int round = 0; round < 3; ++round) {
        int completions = 0;
        // The count is local to the round and captured by reference, so both tweens have to end
        // within it.
        ValueTo(runner, t, 5, 0.5f).OnComplete([&completions, token] { ++completions; });
        // After the duration and the target, the remaining arguments go to the BigDriver
        // constructor.
        runner.Make<BigDriver>(0.5f, &t, t, liveDrivers).OnComplete([&completions, token] { ++completions; });
        EXPECT_EQ(liveDrivers, 1);
        runner.Update(0.5f);
        EXPECT_EQ(completions, 2) << "round " << round;
        // The large driver is destroyed when its tween ends, not when the slot is next used or the
        // runner goes.
        EXPECT_EQ(liveDrivers, 0);
        // Back to the test's own copy: both completions have let go of theirs, so ended tweens
        // keep no captures alive.
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST(TweenRunner, ADriverThatFailsToBuildLeavesNoTweenBehind) {
    struct Failing final : TweenDriver {
        Failing() { throw std::runtime_error("no driver"); }
        void Start() override {}
        void Apply(float) override {}
    };
    TweenRunner runner;
    Target t;
    // The exception has to reach the caller, with the slot given back on the way.
    EXPECT_THROW(runner.Make<Failing>(1, &t), std::runtime_error);
    runner.Update(0.5f); // the half-made slot is neither played nor leaked into the count
    EXPECT_EQ(runner.ActiveCount(), 0u);
    // A normal tween made afterwards must play to its end, whichever slot it gets.
    ValueTo(runner, t, 10, 1);
    runner.Update(1);
    EXPECT_NEAR(t.value, 10, 1e-5);
}
