/*
 * Checks a component that bobs an object up and down from where it stands until it is stopped.
 * Load builds a scene with the component's fields spliced in as JSON text and runs one frame; Play
 * then advances time in fixed ticks, and the tests read the height of the cloud. The frame run by
 * Load counts as playing time when the data starts the bob, so those tests play one tick less to
 * reach a round time.
 */
#include "game/Animations/FloatingAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/GameComponents.h"
#include "support/TestWorld.h"

namespace {

using game::FloatingAnimation;

// A power of two, so sums of ticks are exact in a float and a play ends right on the time asked
// for.
constexpr float Tick = 1.0f / 64;
constexpr float Near = 1e-4f;

class FloatingAnimationTest : public ::testing::Test {
  protected:
    FloatingAnimationTest() { game::RegisterGameComponents(); }
    // The generator is global, so a seed set by one test would otherwise carry over into the next.
    ~FloatingAnimationTest() override { engine::Random::Global().SetSeed(engine::Random::DefaultSeed); }

    // A cloud standing at (1, 2) turned 15 degrees, floating with `fields`, and a marker at (5, -3).
    void Load(const std::string& fields) {
        t.Load("Sky", R"({"objects": [
          {"name": "Rest", "transform": {"position": [5, -3, 0]}},
          {"name": "Cloud", "transform": {"position": [1, 2, 0], "rotation": 15}, "components": [
             {"type": "FloatingAnimation", "fields": {)" +
                          fields + "}}]}]}");
        cloud = t.world->ActiveScene().Find("Cloud");
        floating = cloud->GetComponent<FloatingAnimation>();
        t.Frames(1, Tick);
    }
    // Adding 0.5 before the cast rounds to the nearest whole number of ticks.
    void Play(float seconds) { t.Frames(static_cast<int>(seconds / Tick + 0.5f), Tick); }
    float Y() const { return cloud->GetTransform().Position().y; }

    testing_support::TestWorld t;
    engine::GameObject* cloud = nullptr;
    FloatingAnimation* floating = nullptr;
};

TEST_F(FloatingAnimationTest, PlayingFromTheFirstFrameRisesAndFallsForEver) {
    Load(R"("_isPlaying": true, "_heigh": 0.5, "_duration": 1)");
    Play(1 - Tick);
    EXPECT_NEAR(Y(), 2.5f, Near) << "one rise of _heigh in _duration";
    Play(1);
    EXPECT_NEAR(Y(), 2, Near);
    Play(0.5f);
    EXPECT_NEAR(Y(), 2.25f, Near) << "in-out sine: halfway at half time";
    // This makes 23 s in all. Odd seconds end a rise and even ones a fall, so the cloud is at the
    // top, 2 + 0.5.
    Play(20.5f);
    EXPECT_NEAR(Y(), 2.5f, Near);
    EXPECT_FLOAT_EQ(cloud->GetTransform().Position().x, 1);
}

TEST_F(FloatingAnimationTest, NotPlayingWaitsForAStart) {
    Load(R"("_heigh": 0.5, "_duration": 1)");
    Play(2);
    EXPECT_FLOAT_EQ(Y(), 2);
    floating->StartFloating();
    Play(1);
    EXPECT_NEAR(Y(), 2.5f, Near);
}

TEST_F(FloatingAnimationTest, RandomParametersDrawTheHeightThenTheDuration) {
    Load(
        R"("_isRandomParams": true, "_minHeight": 1, "_maxHeight": 3, "_minDuration": 0.5, "_maxDuration": 2)");
    // Seeded after Load, right before the start. The second generator repeats the two draws
    // StartFloating makes, so drawing the duration before the height would give other values.
    engine::Random::Global().SetSeed(42);
    engine::Random same(42);
    const float height = same.Range(1.0f, 3.0f);
    const float duration = same.Range(0.5f, 2.0f);
    floating->StartFloating();
    Play(duration);
    // The drawn duration is seldom a whole number of ticks, so the play may end up to half a tick
    // off the peak; hence the wider tolerance.
    EXPECT_NEAR(Y(), 2 + height, 2e-2f);
    for (int i = 0; i < 50; ++i) {
        const float h = floating->GetHeight();
        const float d = floating->GetDuration();
        EXPECT_TRUE(h >= 1 && h <= 3) << h;
        EXPECT_TRUE(d >= 0.5f && d <= 2) << d;
    }
}

TEST_F(FloatingAnimationTest, FixedParametersAreWhatTheGettersGive) {
    Load(R"("_heigh": 0.75, "_duration": 3)");
    EXPECT_FLOAT_EQ(floating->GetHeight(), 0.75f);
    EXPECT_FLOAT_EQ(floating->GetDuration(), 3);
}

// Stopping kills every tween of the transform and turns the object upright in 0.1 s; it goes
// to the resting place when one is set and otherwise stays where the bob left it.
TEST_F(FloatingAnimationTest, StopPutsTheObjectAtItsRestingPlaceOrLeavesItWhereItIs) {
    struct Case {
        const char* rest;
        float x, y;
    };
    // Without a resting place the cloud stays at 2.25: half of the 0.5 rise, reached at half of
    // the 1 s duration.
    for (const Case c : {Case{R"(, "_originPisition": "Rest")", 5, -3}, Case{"", 1, 2.25f}}) {
        SCOPED_TRACE(c.rest);
        Load(std::string(R"("_isPlaying": true, "_heigh": 0.5, "_duration": 1)") + c.rest);
        Play(0.5f - Tick);
        floating->StopFloating();
        // No frame runs between the stop and this check, so the move to the resting place happens
        // within the call.
        EXPECT_NEAR(cloud->GetTransform().Position().x, c.x, Near);
        EXPECT_NEAR(Y(), c.y, Near);
        // 8 ticks, enough for the 0.1 s turn from 15 degrees to upright.
        Play(0.125f);
        EXPECT_NEAR(cloud->GetTransform().RotationZ(), 0, Near);
        Play(2);
        EXPECT_NEAR(Y(), c.y, Near) << "the bob is over";
        EXPECT_TRUE(t.errors.empty());
    }
}

TEST_F(FloatingAnimationTest, DataNamesStartAndStop) {
    Load(R"("_heigh": 0.5, "_duration": 1)");
    engine::MethodList methods;
    // Methods fills the list with the operations that can be called by name; the test starts and
    // stops the bob through those entries.
    floating->Methods(methods);
    ASSERT_NE(methods.Find("StartFloating"), nullptr);
    ASSERT_NE(methods.Find("StopFloating"), nullptr);
    (*methods.Find("StartFloating"))();
    Play(0.5f);
    (*methods.Find("StopFloating"))();
    Play(1);
    EXPECT_NEAR(Y(), 2.25f, Near);
}

} // namespace
