/*
 * Checks sequences, which place tweens, callbacks and pauses on one timeline and play them as a
 * single unit of the runner. A test builds the timeline through a SequenceHandle, then moves it
 * with Update and compares the targets' values or the order of recorded calls. Building has to
 * come first, because a sequence takes no more steps once it plays. The CrossFade fixture shares
 * one three-frame timeline between the tests of looping and time scale.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TweenFakes.h"
#include "engine/tween/TweenRunner.h"

using namespace engine;
using tween_test::ErrorLog;
using tween_test::Target;
using tween_test::ValueTo;

TEST(Sequence, AppendPlaysStepsInTurnAndJoinPlaysAlongsideThePreviousOne) {
    TweenRunner runner;
    Target a, b, c;
    bool done = false;
    SequenceHandle s = runner.Sequence();
    // Append puts a at 0 to 1 and b at 1 to 2. Join gives c the same start as b, so the whole
    // lasts 2 seconds and not 3.
    s.Append(ValueTo(runner, a, 10, 1)).Append(ValueTo(runner, b, 10, 1)).Join(ValueTo(runner, c, 10, 1));
    s.OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    EXPECT_EQ(runner.ActiveCount(), 1u); // the steps belong to the sequence
    runner.Update(0.5f);
    EXPECT_NEAR(a.value, 5, 1e-5);
    EXPECT_EQ(b.value, 0);
    // This one frame crosses from 0.5 to 1.5: it must finish a on its end value and also play b
    // and c for the half second left over.
    runner.Update(1);
    EXPECT_NEAR(a.value, 10, 1e-5);
    EXPECT_NEAR(b.value, 5, 1e-5);
    EXPECT_NEAR(c.value, 5, 1e-5);
    EXPECT_TRUE(s.IsActive());
    runner.Update(0.5f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(s.IsActive());
    EXPECT_NEAR(b.value, 10, 1e-5);
}

// Both steps drive the same value, up to 10 in the first second and back to 0 in the next. If the
// later step read its start when added, it would run from 0 to 0 and the value at 1.5 would be 0
// instead of 5.
TEST(Sequence, InsertedStepReadsItsStartValueWhenTheSequenceReachesIt) {
    TweenRunner runner;
    Target t;
    SequenceHandle s = runner.Sequence();
    s.Insert(1, ValueTo(runner, t, 0, 1)); // added first, placed later: it must start from 10, not 0
    s.Insert(0, ValueTo(runner, t, 10, 1));
    const std::array<std::pair<float, float>, 4> expected{{{0.5f, 5}, {1.0f, 10}, {1.5f, 5}, {2.0f, 0}}};
    float played = 0;
    for (const auto& [time, value] : expected) {
        // Update takes a delta, while the table holds times from the start of the sequence.
        runner.Update(time - played);
        played = time;
        EXPECT_NEAR(t.value, value, 1e-5) << "at " << time;
    }
}

TEST(Sequence, CallbacksAndIntervalsRunAtTheirTimesOnce) {
    TweenRunner runner;
    Target t;
    std::vector<std::string> calls;
    SequenceHandle s = runner.Sequence();
    s.AppendCallback([&] { calls.push_back("start"); })
        .Append(ValueTo(runner, t, 1, 1))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("end"); })
        .InsertCallback(0.75f, [&] { calls.push_back("mid"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // One second of tween plus the half-second interval. The callback inserted at 0.75 lies inside
    // that span and adds nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // A frame of zero length still runs what is due at time 0.
    runner.Update(0);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    runner.Update(1.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "mid"}));
    runner.Update(0.25f);
    // The sequence ended in the frame before, so this extra second must not repeat a callback.
    runner.Update(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "mid", "end", "complete"}));
}

// Three frames cross-fading round and round, as a sprite animation plays them.
class CrossFade : public testing::Test {
  protected:
    // In second i, frame i fades out while the next one fades in. With wrap a third step fades
    // frame 2 back into frame 0, so the loop ends on the values it began with. Without it the
    // timeline is 2 seconds long and ends on frame 2.
    void Build(bool wrap) {
        // Set before the first update, since the fades read their start values as they begin.
        frames[0].value = 1;
        seq = runner.Sequence();
        const int steps = wrap ? 3 : 2;
        for (int i = 0; i < steps; ++i) {
            seq.Insert(static_cast<float>(i), ValueTo(runner, frames[i], 0, 1));
            seq.Insert(static_cast<float>(i), ValueTo(runner, frames[(i + 1) % 3], 1, 1));
        }
    }
    void ExpectFrames(float f0, float f1, float f2) {
        EXPECT_NEAR(frames[0].value, f0, 1e-4);
        EXPECT_NEAR(frames[1].value, f1, 1e-4);
        EXPECT_NEAR(frames[2].value, f2, 1e-4);
    }

    TweenRunner runner;
    std::array<Target, 3> frames;
    SequenceHandle seq;
};

TEST_F(CrossFade, EndlessRestartLoopRepeatsTheSameFadesEveryLoop) {
    Build(true);
    seq.SetLoops(-1, LoopType::Restart);
    runner.Update(0.5f);
    ExpectFrames(0.5f, 0.5f, 0);
    runner.Update(1);
    ExpectFrames(0, 0.5f, 0.5f);
    runner.Update(1);
    ExpectFrames(0.5f, 0, 0.5f);
    runner.Update(1); // 3.5: second loop, same as the first
    ExpectFrames(0.5f, 0.5f, 0);
    for (int i = 0; i < 30 * 4; ++i)
        runner.Update(0.25f); // thirty more loops
    ExpectFrames(0.5f, 0.5f, 0);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(CrossFade, LongFrameAcrossTheLoopEndFinishesTheLoopBeforeStartingTheNext) {
    Build(true);
    seq.SetLoops(-1, LoopType::Restart);
    int loopEnds = 0;
    // Appended after the third step, so it sits at 3 seconds, the very end of a loop.
    seq.AppendCallback([&] { ++loopEnds; });
    runner.Update(2.5f);
    // The frame runs from 2.5 to 4.25. Loop one has to be played out to 3 first, which brings
    // frame 0 to 1 and runs the callback. Loop two then goes on to 1.25, where frame 1 has faded
    // to 0.75 and frame 2 has risen to 0.25.
    runner.Update(1.75f); // 4.25: a quarter into the second step of loop two
    EXPECT_EQ(loopEnds, 1);
    ExpectFrames(0, 0.75f, 0.25f);
}

TEST_F(CrossFade, TimeScaleMayChangeWhileTheSequencePlays) {
    Build(false);
    seq.SetTimeScale(2);
    // At double speed 0.125 becomes 0.25 sequence seconds.
    runner.Update(0.125f);
    ExpectFrames(0.75f, 0.25f, 0);
    seq.SetTimeScale(0.5f);
    runner.Update(0.5f); // 0.25 + 0.25 sequence seconds
    ExpectFrames(0.5f, 0.5f, 0);
    seq.SetTimeScale(0);
    runner.Update(10);
    ExpectFrames(0.5f, 0.5f, 0);
    EXPECT_TRUE(seq.IsActive());
}

TEST(Sequence, YoyoLoopsPlayTheTimelineBackwards) {
    TweenRunner runner;
    Target a, b;
    bool done = false;
    SequenceHandle s = runner.Sequence();
    s.Append(ValueTo(runner, a, 10, 1)).Append(ValueTo(runner, b, 10, 1));
    // Two loops of a 2-second timeline take 4 seconds, the second one running from the end back to
    // 0.
    s.SetLoops(2, LoopType::Yoyo).OnComplete([&] { done = true; });
    runner.Update(1.5f);
    runner.Update(1); // 2.5: half a second back from the end
    EXPECT_NEAR(a.value, 10, 1e-5);
    EXPECT_NEAR(b.value, 5, 1e-5);
    // At 3.5 the timeline is back at 0.5: b has returned to its start and a is halfway down.
    runner.Update(1);
    EXPECT_NEAR(a.value, 5, 1e-5);
    EXPECT_NEAR(b.value, 0, 1e-5);
    runner.Update(1);
    EXPECT_NEAR(a.value, 0, 1e-5);
    EXPECT_TRUE(done);
}

TEST(Sequence, KillLeavesStepsWhereTheyAreAndKillWithCompleteFinishesThem) {
    TweenRunner runner;
    Target a, b;
    std::vector<std::string> calls;
    auto make = [&] {
        SequenceHandle s = runner.Sequence();
        TweenHandle first = ValueTo(runner, a, 10, 1);
        s.Append(first).Append(ValueTo(runner, b, 10, 1));
        s.AppendCallback([&] { calls.push_back("callback"); }).OnComplete([&] {
            calls.push_back("complete");
        });
        // The handle of the first step goes along, so the test can see that killing the sequence
        // ends its steps too.
        return std::pair{s, first};
    };
    auto [killed, step] = make();
    runner.Update(0.5f);
    killed.Kill();
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(step.IsActive());
    runner.Update(5);
    EXPECT_NEAR(a.value, 5, 1e-5);
    EXPECT_TRUE(calls.empty());

    // The second run begins with a at 5, where the killed one left it, and b at 0.
    auto [completed, unused] = make();
    runner.Update(0.5f);
    // Completing plays out the rest at once: both steps reach their ends, then the pending
    // callback runs, and OnComplete comes last.
    completed.Kill(true);
    EXPECT_NEAR(a.value, 10, 1e-5);
    EXPECT_NEAR(b.value, 10, 1e-5);
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
}

TEST(Sequence, StepCompletionRunsWhenTheStepEnds) {
    TweenRunner runner;
    Target a, b;
    bool stepDone = false;
    SequenceHandle s = runner.Sequence();
    s.Append(ValueTo(runner, a, 1, 1).OnComplete([&] { stepDone = true; })).Append(ValueTo(runner, b, 1, 1));
    runner.Update(0.9f);
    EXPECT_FALSE(stepDone);
    // Reaches 1.1, just past the end of the first step, while the sequence still has b to play.
    runner.Update(0.2f);
    EXPECT_TRUE(stepDone);
    EXPECT_TRUE(s.IsActive());
}

TEST(Sequence, DestroyedTargetsEndTheirStepOrTheWholeSequenceSilently) {
    TweenRunner runner;
    Target owner, a, b;
    bool done = false;
    SequenceHandle s = runner.Sequence();
    s.Append(ValueTo(runner, a, 10, 1)).Append(ValueTo(runner, b, 10, 1)).OnComplete([&] { done = true; });
    runner.Update(0.5f);
    // Losing the target of one step ends that step only. The timeline keeps its length, b still
    // plays in its own second, and the sequence completes.
    a.Destroy();
    runner.Update(2);
    EXPECT_NEAR(a.value, 5, 1e-5);
    EXPECT_NEAR(b.value, 10, 1e-5);
    EXPECT_TRUE(done);

    bool ownedDone = false;
    // Here the sequence itself has a target. When owner dies the whole sequence stops without
    // OnComplete, though b is still alive, and b stays halfway from 10 to 0.
    SequenceHandle owned = runner.Sequence(&owner);
    owned.Append(ValueTo(runner, b, 0, 1)).OnComplete([&] { ownedDone = true; });
    runner.Update(0.5f);
    owner.Destroy();
    runner.Update(1);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(ownedDone);
    EXPECT_NEAR(b.value, 5, 1e-5);
}

TEST(Sequence, CallbackThatKillsItsSequenceStopsTheRest) {
    TweenRunner runner;
    std::vector<int> calls;
    SequenceHandle s = runner.Sequence();
    // Both callbacks are due at time 0 and so fall in the same update. The kill has to take effect
    // between them, and OnComplete must not run either.
    s.AppendCallback([&] {
         calls.push_back(1);
         s.Kill();
     }).AppendCallback([&] { calls.push_back(2); });
    s.OnComplete([&] { calls.push_back(3); });
    runner.Update(1);
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(Sequence, RefusesTweensThatAlreadyPlayOrBelongElsewhereAndStepsOnceItPlays) {
    ErrorLog log;
    TweenRunner runner;
    Target t;
    TweenHandle playing = ValueTo(runner, t, 1, 10);
    runner.Update(0.1f);
    SequenceHandle first = runner.Sequence();
    SequenceHandle second = runner.Sequence();
    TweenHandle fresh = ValueTo(runner, t, 1, 1);
    // The first Append is refused because playing has already started. The handle still chains, so
    // fresh goes in and the duration is 1.
    first.Append(playing).Append(fresh);
    // Refused are fresh, which now belongs to first, and second inside itself.
    second.Append(fresh).Append(first).Append(second);
    EXPECT_FLOAT_EQ(first.Duration(), 1);
    runner.Update(0.1f);
    // The update above started first as a step of second, so this late step is the fourth refusal.
    first.Append(ValueTo(runner, t, 2, 1));
    EXPECT_FLOAT_EQ(first.Duration(), 1);
    EXPECT_FLOAT_EQ(second.Duration(), 1); // only `first` went in
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(playing.IsActive());
}

TEST(Sequence, NestedSequenceAndDelayedStepPlayOnTheOuterClock) {
    TweenRunner runner;
    Target a, b, c;
    SequenceHandle inner = runner.Sequence();
    inner.Append(ValueTo(runner, a, 10, 1)).Append(ValueTo(runner, b, 10, 1));
    SequenceHandle outer = runner.Sequence();
    outer.Append(inner).Append(ValueTo(runner, c, 10, 1).SetDelay(0.5f));
    // The inner sequence takes 2 seconds, and the delay counts towards its step: 2 + 0.5 + 1.
    EXPECT_FLOAT_EQ(outer.Duration(), 3.5f);
    runner.Update(1.5f);
    EXPECT_NEAR(b.value, 5, 1e-5);
    runner.Update(1);
    EXPECT_EQ(c.value, 0); // still in its delay
    runner.Update(0.5f);
    EXPECT_NEAR(c.value, 5, 1e-5);
    // The inner steps ended at 2 seconds, yet the nested handle stays active until the outer
    // sequence ends.
    EXPECT_TRUE(inner.IsActive());
    runner.Update(0.5f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}
