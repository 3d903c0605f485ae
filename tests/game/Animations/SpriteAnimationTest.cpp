/*
 * Checks a component that plays a list of sprites as a chain of cross-fades: how long the steps
 * last, which alphas stand at their ends, and when the completion action runs. Load writes a scene
 * as JSON from a Shape and runs its first frame; a test then starts a play, advances game time by
 * ticks and reads the alphas of the renderers. At speed 1 a step lasts 0.5 s, so three frames take
 * 1 s forward and 1.5 s in reverse or for one loop cycle. Many checks stop one tick before a
 * boundary and again on it.
 */
#include "game/Animations/SpriteAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/Animations/SpriteRendererAdapter.h"
#include "game/GameComponents.h"
#include "support/TestWorld.h"

namespace {

using game::ISpriteElement;
using game::SpriteAnimation;

// A frame time that adds up exactly to every step length below.
constexpr float Tick = 1.0f / 256;
constexpr float Near = 1e-4f;

// The settings Load writes into the scene. Designated initialisers let a test name the one it
// changes and keep the other defaults.
struct Shape {
    int frames = 3;
    bool loop = false;
    bool showFirst = true;
    float speed = 1;
};

// Frames "Frames/F<i>" (sprite renderer + adapter, all opaque in data) and the animation over them.
class SpriteAnimationTest : public ::testing::Test {
  protected:
    SpriteAnimationTest() {
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
    }
    // The time scale is global and the pause test sets it to 0; left so, later tests would stand
    // still.
    ~SpriteAnimationTest() override { engine::Time::SetTimeScale(1); }

    // Loads the scene and runs its first frame, which puts the frames at rest.
    void Load(const Shape& s, const std::string& extraFrame = "") {
        frames = s.frames;
        std::string children, list;
        for (int i = 0; i < s.frames; ++i) {
            const std::string name = "F" + std::to_string(i);
            children +=
                std::string(i ? "," : "") + R"({"name": ")" + name +
                R"(", "components": [{"type": "SpriteRenderer"}, {"type": "SpriteRendererAdapter"}]})";
            list += std::string(i ? "," : "") + "\"Frames/" + name + "\"";
        }
        if (!extraFrame.empty())
            list = extraFrame;
        // Plain has no components and stands after the frames. Without frames the comma before it
        // is dropped, which keeps the JSON valid.
        t.Load("Anim", R"({"objects": [
          {"name": "Frames", "children": [)" +
                           children + (children.empty() ? "" : ",") + R"({"name": "Plain"}]},
          {"name": "Animation", "components": [{"type": "SpriteAnimation", "fields": {
             "_iSpriteElement": [)" +
                           list + R"(], "_loop": )" + (s.loop ? "true" : "false") + R"(, "_isShowFirst": )" +
                           (s.showFirst ? "true" : "false") + R"(, "_animationSpeed": )" +
                           std::to_string(s.speed) + "}}]}]}");
        animation = t.world->ActiveScene().Find("Animation")->GetComponent<SpriteAnimation>();
        t.Frames(1, Tick);
    }
    // Looks the object up on each call, so it follows a reload of the scene. The index must be
    // that of a frame built by the last Load.
    engine::SpriteRenderer& Renderer(int i) const {
        return *t.world->ActiveScene()
                    .Find("Frames/F" + std::to_string(i))
                    ->GetComponent<engine::SpriteRenderer>();
    }
    float Alpha(int i) const { return Renderer(i).GetColor().a; }
    std::vector<float> Alphas() const {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i)
            out.push_back(Alpha(i));
        return out;
    }
    void ExpectAlphas(const std::vector<float>& expected, const char* what = "") const {
        SCOPED_TRACE(what);
        const std::vector<float> actual = Alphas();
        // An assertion, so a size mismatch returns before the loop can index past the shorter
        // list.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(actual[i], expected[i], Near) << "frame " << i;
    }
    void Play(float seconds) { t.Frames(static_cast<int>(seconds / Tick + 0.5f), Tick); }
    // Each action made here adds to the same count, which Load does not reset. A test that loads
    // or plays more than once has to allow for that.
    std::function<void()> Counter() {
        return [this] { ++completed; };
    }

    testing_support::TestWorld t;
    SpriteAnimation* animation = nullptr;
    int frames = 3;
    int completed = 0;
};

TEST_F(SpriteAnimationTest, AtRestAfterTheFirstFrameOnlyFrameZeroShowsAndItIsSwitchedOn) {
    Load({});
    // Load has already put the frames at rest, so switching frame 0 off proves that the reset
    // itself turns it on again.
    Renderer(0).SetEnabled(false);
    animation->ResetRenderer();
    ExpectAlphas({1, 0, 0});
    EXPECT_TRUE(Renderer(0).Enabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Renderer(i).GetColor().r, 1) << "white at rest";
}

TEST_F(SpriteAnimationTest, WithoutShowFirstEveryFrameRestsTransparent) {
    Load({.showFirst = false});
    ExpectAlphas({0, 0, 0});
}

TEST_F(SpriteAnimationTest, ForwardCrossFadesFrameByFrameAndEndsOnTheLastOneWithOneCompletion) {
    Load({});
    animation->Play(Counter());
    // One tick short of the end of the first step: frame 0 is still fading out and frame 2 has not
    // been touched.
    Play(0.5f - Tick);
    EXPECT_EQ(Alpha(2), 0) << "the second step has not begun";
    EXPECT_GT(Alpha(0), 0);
    Play(Tick);
    ExpectAlphas({0, 1, 0});
    Play(Tick);
    EXPECT_GT(Alpha(2), 0);
    EXPECT_LT(Alpha(1), 1);
    // The plays so far add up to 1 s less a tick, so the completion must still be outstanding.
    Play(0.5f - 2 * Tick);
    EXPECT_EQ(completed, 0);
    Play(Tick);
    ExpectAlphas({0, 0, 1});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation->IsPlaying());
    Play(2);
    EXPECT_EQ(completed, 1);
    ExpectAlphas({0, 0, 1});
}

TEST_F(SpriteAnimationTest, LoopingAddsTheWrapStepRestartsEveryCycleAndNeverCompletes) {
    Load({.loop = true});
    animation->Play(Counter());
    Play(1);
    ExpectAlphas({0, 0, 1});
    Play(0.5f);
    ExpectAlphas({1, 0, 0}, "the third step fades frame 2 out and frame 0 in");
    // 2 s in all: one cycle of 1.5 s and then the first step of the next.
    Play(0.5f);
    ExpectAlphas({0, 1, 0}, "a new cycle starts from its time 0");
    // Twenty more cycles of 1.5 s.
    Play(30);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(SpriteAnimationTest, ReverseStartsFromTheLastFrameAloneAndEndsWithEveryFrameTransparent) {
    Load({});
    Renderer(1).SetEnabled(false);
    animation->PlayReverse(Counter());
    // Read before any frame has run, so PlayReverse sets the starting alphas within the call.
    ExpectAlphas({0, 0, 1});
    EXPECT_TRUE(Renderer(1).Enabled()) << "a switched-off frame is switched back on";
    Play(0.5f);
    ExpectAlphas({0, 1, 0});
    Play(0.5f);
    ExpectAlphas({1, 0, 0});
    // The third step fades frame 0 out with nothing to replace it, which is why a reverse play
    // takes 1.5 s and not 1 s.
    Play(0.5f - Tick);
    EXPECT_EQ(completed, 0);
    EXPECT_GT(Alpha(0), 0);
    Play(Tick);
    ExpectAlphas({0, 0, 0});
    EXPECT_EQ(completed, 1);
}

TEST_F(SpriteAnimationTest, ReverseIgnoresLoopingAndCompletes) {
    Load({.loop = true});
    animation->PlayReverse(Counter());
    Play(1.5f);
    ExpectAlphas({0, 0, 0});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation->IsPlaying());
}

// The speed divides the built step and is also the sequence's time scale: one step lasts
// transition / speed^2 of game time.
TEST_F(SpriteAnimationTest, TheSpeedIsAppliedTwice) {
    struct Case {
        float speed;
        float step;
    };
    // At speed 2 the step is built as 0.5 / 2 = 0.25 s and, run at time scale 2, lasts 0.125 s. At
    // 0.5 it is built as 1 s and lasts 2 s. The shortest, 0.03125 s, is still a whole 8 ticks.
    for (const Case c : {Case{1, 0.5f}, Case{2, 0.125f}, Case{4, 0.03125f}, Case{0.5f, 2}}) {
        SCOPED_TRACE(c.speed);
        completed = 0;
        Load({.speed = c.speed});
        // CurrentDuration gives the built step, divided by the speed once: 0.25 s at speed 2.
        EXPECT_FLOAT_EQ(animation->CurrentDuration(), 0.5f / c.speed);
        animation->Play(Counter());
        Play(c.step);
        ExpectAlphas({0, 1, 0});
        Play(c.step - Tick);
        EXPECT_EQ(completed, 0);
        Play(Tick);
        EXPECT_EQ(completed, 1);
        ExpectAlphas({0, 0, 1});
        animation->PlayReverse(Counter());
        Play(3 * c.step - Tick);
        EXPECT_EQ(completed, 1);
        Play(Tick);
        EXPECT_EQ(completed, 2) << "the reverse play has one step more";
        ExpectAlphas({0, 0, 0});
    }
}

TEST_F(SpriteAnimationTest, SetSpeedClampsToTheRangeItAllows) {
    Load({});
    struct Case {
        float asked, stored;
    };
    // Values below 0.1 become 0.1 and values above 10 become 10, while the bounds themselves are
    // kept. The speed is a divisor, so a stored 0 would leave the step without a finite length.
    for (const Case c : {Case{0, 0.1f}, Case{-3, 0.1f}, Case{0.05f, 0.1f}, Case{0.1f, 0.1f}, Case{3, 3},
                         Case{10, 10}, Case{50, 10}}) {
        SCOPED_TRACE(c.asked);
        animation->SetSpeed(c.asked);
        EXPECT_FLOAT_EQ(animation->AnimationSpeed(), c.stored);
        EXPECT_FLOAT_EQ(animation->CurrentDuration(), 0.5f / c.stored);
    }
}

TEST_F(SpriteAnimationTest, ASpeedOutsideItsRangeInDataIsLoggedAndClamped) {
    struct Case {
        float data, used;
    };
    for (const Case c : {Case{0, 0.1f}, Case{25, 10}}) {
        SCOPED_TRACE(c.data);
        // Errors pile up across loads, and the count below must cover this one alone.
        t.errors.clear();
        Load({.speed = c.data});
        EXPECT_FLOAT_EQ(animation->AnimationSpeed(), c.used);
        ASSERT_EQ(t.errors.size(), 1u);
        EXPECT_NE(t.errors[0].find("'Animation': _animationSpeed"), std::string::npos) << t.errors[0];
        EXPECT_FLOAT_EQ(animation->CurrentDuration(), 0.5f / c.used);
    }
    // The upper bound itself is accepted without a message.
    t.errors.clear();
    Load({.speed = 10});
    EXPECT_TRUE(t.errors.empty());
}

TEST_F(SpriteAnimationTest, SetSpeedWhilePlayingChangesOnlyTheRateOfTheBuiltSteps) {
    Load({});
    animation->Play(Counter());
    Play(0.25f);
    animation->SetSpeed(2);
    // 0.75 s of built time left, played twice as fast.
    Play(0.375f - Tick);
    EXPECT_EQ(completed, 0);
    Play(Tick);
    EXPECT_EQ(completed, 1);
    ExpectAlphas({0, 0, 1});
    // The next play builds with the new speed and plays at it: 0.125 s a step.
    animation->ResetRenderer();
    animation->Play(Counter());
    Play(0.25f);
    EXPECT_EQ(completed, 2);
}

TEST_F(SpriteAnimationTest, StopHoldsTheFramesWhereTheyAreWithoutTheCompletion) {
    Load({});
    animation->Play(Counter());
    // Halfway through the first step, so frames 0 and 1 are both partly visible and a jump to
    // either end would show.
    Play(0.25f);
    const std::vector<float> held = Alphas();
    EXPECT_GT(held[0], 0);
    EXPECT_GT(held[1], 0);
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    Play(3);
    ExpectAlphas(held);
    EXPECT_EQ(completed, 0);
    // Stopping when nothing plays is allowed.
    animation->Stop();
}

TEST_F(SpriteAnimationTest, PlayingAgainReplacesTheSequenceAndTheOldActionNeverRuns) {
    Load({});
    int old = 0;
    animation->Play([&old] { ++old; });
    Play(0.25f);
    const float half = Alpha(1);
    animation->Play(Counter());
    // Play does not go back to the resting alphas first, so a restart causes no jump. It still
    // takes the full 1 s from here.
    EXPECT_NEAR(Alpha(1), half, Near) << "the new play starts from the frames as they stand";
    Play(1);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(completed, 1);
    ExpectAlphas({0, 0, 1});
}

TEST_F(SpriteAnimationTest, PausedGameTimeHoldsAPlayingSequence) {
    Load({});
    animation->Play(Counter());
    Play(0.25f);
    const std::vector<float> held = Alphas();
    engine::Time::SetTimeScale(0);
    // Frames keep running, 1280 of them, but at scale 0 they add no game time. The 0.75 s played
    // later completes the 1 s that began with 0.25 s.
    Play(5);
    ExpectAlphas(held);
    engine::Time::SetTimeScale(1);
    Play(0.75f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SpriteAnimationTest, ASwitchedOffNextFrameIsSwitchedOnTransparentBeforeItFadesIn) {
    Load({});
    Renderer(1).SetEnabled(false);
    // Opaque while off: switched on as it is, the frame would flash at full alpha before its fade.
    // Play must clear the alpha in the same call.
    Renderer(1).SetColor({1, 1, 1, 1});
    animation->Play();
    EXPECT_TRUE(Renderer(1).Enabled());
    EXPECT_EQ(Alpha(1), 0);
    // A tint with three different channels shows whether a fade writes more than the alpha.
    Renderer(2).SetColor({0.2f, 0.4f, 0.6f, 0});
    Play(1);
    EXPECT_EQ(Renderer(2).GetColor().r, 0.2f) << "fades move the alpha alone";
    EXPECT_NEAR(Alpha(2), 1, Near);
}

TEST_F(SpriteAnimationTest, OneFrameWithoutLoopBuildsNoStepAndCompletesAtOnce) {
    Load({.frames = 1});
    animation->Play(Counter());
    // The sequence is empty, yet its completion is given a frame to run in.
    Play(Tick);
    EXPECT_EQ(completed, 1);
    ExpectAlphas({1});
}

TEST_F(SpriteAnimationTest, WithoutFramesPlayAndReverseDoNothingButComplete) {
    Load({.frames = 0});
    EXPECT_TRUE(animation->SpriteElements().empty());
    animation->Play(Counter());
    animation->PlayReverse(Counter());
    Play(Tick);
    // Neither call completes on the spot. The reverse play replaces the first before a frame runs,
    // so one action is left to run.
    EXPECT_EQ(completed, 1) << "the replaced play never completes";
    EXPECT_TRUE(t.errors.empty());
}

TEST_F(SpriteAnimationTest, AListedObjectWithoutAnElementIsSkippedAndTheFramesAfterItMoveUp) {
    // F2 becomes the second element once Plain is dropped, so one step of 0.5 s is the whole play.
    // F1 is built but not listed.
    Load({}, R"("Frames/F0", "Frames/Plain", "Frames/F2")");
    ASSERT_EQ(animation->SpriteElements().size(), 2u);
    // The list holds interface pointers, so the adapter is converted to the interface before the
    // two are compared.
    EXPECT_EQ(animation->SpriteElements()[1].Get(),
              static_cast<ISpriteElement*>(
                  t.world->ActiveScene().Find("Frames/F2")->GetComponent<game::SpriteRendererAdapter>()));
    animation->Play(Counter());
    Play(0.5f);
    EXPECT_NEAR(Alpha(2), 1, Near);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t.errors.empty());
}

TEST_F(SpriteAnimationTest, InitializeAppendsToTheFramesAlreadyResolved) {
    Load({});
    // Load has already resolved three frames; a second call adds the same three again instead of
    // starting over.
    animation->Initialize();
    EXPECT_EQ(animation->SpriteElements().size(), 6u);
}

TEST_F(SpriteAnimationTest, DataNamesTheTryOutOperations) {
    Load({});
    engine::MethodList methods;
    animation->Methods(methods);
    for (const char* name : {"Play_Test", "PlayReverse_Test", "ResetRenderer", "Stop", "HideAll"})
        EXPECT_NE(methods.Find(name), nullptr) << name;
    (*methods.Find("PlayReverse_Test"))();
    ExpectAlphas({0, 0, 1});
    (*methods.Find("HideAll"))();
    // HideAll changes no alpha within the call; 1.5 s later, the length of a full reverse play,
    // all frames are transparent.
    ExpectAlphas({0, 0, 1});
    Play(1.5f);
    ExpectAlphas({0, 0, 0});
}

} // namespace
