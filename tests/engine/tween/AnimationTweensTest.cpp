#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

// The tweens of the animations and the interface (frame cross-fades, floats, the zoom, the
// toggles, the roulette), each written the way the game writes it.

using namespace engine;
using testing_support::TestWorld;

namespace {

// Frames that add up exactly to the step times below.
constexpr float Tick = 1.0f / 64;

class AnimationTweens : public ::testing::Test {
  protected:
    AnimationTweens() { RegisterEngineComponents(); }
    void Play(float seconds, float dt = 0.01f) { t.Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    SpriteRenderer* Renderer(const char* name, float alpha) {
        auto* r = t.world->CreateObject(name)->AddComponent<SpriteRenderer>();
        r->SetColor({0.5f, 0.25f, 1, alpha});
        return r;
    }
    Image* Icon(const char* name, float alpha) {
        auto* i = t.world->CreateObject(name)->AddComponent<Image>();
        i->SetColor({1, 1, 1, alpha});
        return i;
    }

    TestWorld t;
    TweenRunner& tweens = t.world->Tweens();
};

} // namespace

// T11, T13: the box's frames cross-fade step by step at d * i; the sequence runs at the
// animation speed, so a step lasts transition / speed / speed of real time.
TEST_F(AnimationTweens, T11T13FramesCrossFadeInTurnAtTheAnimationSpeed) {
    SpriteRenderer* closed = Renderer("Closed", 1);
    Image* half = Icon("Half", 0);
    SpriteRenderer* open = Renderer("Open", 0);
    const float speed = 2, d = 0.5f / speed;
    int completed = 0;
    SequenceHandle seq = tweens.Sequence();
    seq.Insert(0, tween::Fade(tweens, *closed, 0, d)).Insert(0, tween::Fade(tweens, *half, 1, d));
    seq.Insert(d, tween::Fade(tweens, *half, 0, d)).Insert(d, tween::Fade(tweens, *open, 1, d));
    seq.SetTimeScale(speed).OnComplete([&] { ++completed; });
    Play(d / speed, Tick);
    EXPECT_NEAR(closed->GetColor().a, 0, 1e-5f);
    EXPECT_NEAR(half->GetColor().a, 1, 1e-5f);
    EXPECT_FLOAT_EQ(open->GetColor().a, 0);
    EXPECT_EQ(closed->GetColor().r, 0.5f) << "a fade leaves the colour alone";
    Play(d / speed, Tick);
    EXPECT_FLOAT_EQ(half->GetColor().a, 0);
    EXPECT_FLOAT_EQ(open->GetColor().a, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(AnimationTweens, T11LoopingAnimationWrapsToItsFirstFrameAndANewPlayKillsItWithoutCompleting) {
    SpriteRenderer* a = Renderer("A", 1);
    SpriteRenderer* b = Renderer("B", 0);
    const float d = 0.25f;
    bool completed = false;
    SequenceHandle loop = tweens.Sequence();
    loop.Insert(0, tween::Fade(tweens, *a, 0, d)).Insert(0, tween::Fade(tweens, *b, 1, d));
    loop.Insert(d, tween::Fade(tweens, *b, 0, d)).Insert(d, tween::Fade(tweens, *a, 1, d));
    loop.SetLoops(-1).OnComplete([&] { completed = true; });
    Play(2 * d * 3 + d);
    EXPECT_NEAR(a->GetColor().a, 0, 1e-5f);
    EXPECT_NEAR(b->GetColor().a, 1, 1e-5f);
    EXPECT_TRUE(loop.IsActive());
    const float held = b->GetColor().a;
    loop.Kill();
    Play(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(loop.IsActive());
    EXPECT_FLOAT_EQ(b->GetColor().a, held);
}

// T12: played backwards, every frame ends faded out (the box closes for good).
TEST_F(AnimationTweens, T12ReversePlayFadesTheFramesOutFromTheLast) {
    std::vector<SpriteRenderer*> frames{Renderer("F0", 0), Renderer("F1", 0), Renderer("F2", 1)};
    const int n = 3;
    const float d = 0.1f;
    bool completed = false;
    SequenceHandle seq = tweens.Sequence();
    for (int k = 0; k < n; ++k) {
        const int j = n - 1 - k;
        seq.Insert(d * k, tween::Fade(tweens, *frames[j], 0, d));
        if (j > 0)
            seq.Insert(d * k, tween::Fade(tweens, *frames[j - 1], 1, d));
    }
    seq.OnComplete([&] { completed = true; });
    Play(d);
    EXPECT_NEAR(frames[2]->GetColor().a, 0, 1e-5f);
    EXPECT_NEAR(frames[1]->GetColor().a, 1, 1e-5f);
    Play(2 * d);
    for (SpriteRenderer* f : frames)
        EXPECT_FLOAT_EQ(f->GetColor().a, 0);
    EXPECT_TRUE(completed);
}

// T14, T15: a floating decoration bobs above where it stands; stopping kills every tween of
// its transform and turns it upright.
TEST_F(AnimationTweens, T14T15FloatingBobsUntilEveryTweenOfItsTransformIsKilled) {
    Transform& self = t.world->CreateObject("Cloud")->GetTransform();
    self.SetPosition({0, 2, 0});
    self.SetRotationZ(10);
    tween::MoveY(tweens, self, self.Position().y + 1, 2)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    Play(2);
    EXPECT_NEAR(self.Position().y, 3, 1e-4f);
    Play(1);
    EXPECT_NEAR(self.Position().y, 2.5f, 1e-4f);
    EXPECT_EQ(tweens.KillTweensOf(self), 1);
    tween::RotateZ(tweens, self, 0, 0.1f);
    Play(1);
    EXPECT_NEAR(self.Position().y, 2.5f, 1e-4f);
    EXPECT_NEAR(self.RotationZ(), 0, 1e-4f);
}

// T16, T17: the distorter stretches x alone and sways, both there and back for ever.
TEST_F(AnimationTweens, T16T17StretchOnXAloneAndSwayThereAndBack) {
    Transform& self = t.world->CreateObject("Distorter")->GetTransform();
    self.SetLocalScale({1, 2, 1});
    tween::ScaleX(tweens, self, 1.5f, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    tween::RotateZ(tweens, self, 20, 1).SetLoops(-1, LoopType::Yoyo);
    Play(1);
    EXPECT_NEAR(self.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(self.LocalScale().y, 2);
    EXPECT_NEAR(self.RotationZ(), 20, 1e-4f);
    Play(1);
    EXPECT_NEAR(self.LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(self.RotationZ(), 0, 1e-4f);
}

// T18: each click of the loupe starts a zoom without stopping one still running; the later one wins.
TEST_F(AnimationTweens, T18ZoomsStackAndTheLaterOneEndsOnItsSize) {
    auto* camera = t.world->CreateObject("Main Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(12);
    TweenHandle first = tween::OrthoSize(tweens, *camera, 11, 0.2f);
    Play(0.1f);
    TweenHandle second = tween::OrthoSize(tweens, *camera, 13, 0.2f);
    Play(0.1f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    Play(0.1f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 13);
}

// T19, T20: the toggle cross-fades its icons; a new cross-fade does not stop the running one.
TEST_F(AnimationTweens, T19T20ToggleCrossFadesItsIconsAndTheLatestFadeWins) {
    Image* on = Icon("On", 0.03f);
    Image* off = Icon("Off", 1);
    tween::Fade(tweens, *on, 1, 1);
    tween::Fade(tweens, *off, 0.03f, 1);
    Play(0.5f);
    tween::Fade(tweens, *on, 0.03f, 1);
    tween::Fade(tweens, *off, 1, 1);
    Play(1);
    EXPECT_FLOAT_EQ(on->GetColor().a, 0.03f);
    EXPECT_FLOAT_EQ(off->GetColor().a, 1);
}

// T21: the roulette's arrow sweeps between two UI points at constant speed until Stop kills its tweens.
TEST_F(AnimationTweens, T21ArrowSweepsLinearlyThereAndBackUntilItsTweensAreKilled) {
    GameObject* canvas = t.world->CreateObject("Canvas");
    auto point = [&](const char* name, Vec3 at) {
        GameObject* o = t.world->CreateObject(name, canvas);
        o->AddComponent<RectTransform>();
        o->GetTransform().SetPosition(at);
        return &o->GetTransform();
    };
    Transform* start = point("Start", {100, 500, 0});
    Transform* end = point("End", {400, 500, 0});
    Transform* arrow = point("Arrow", {0, 0, 0});
    arrow->SetPosition(start->Position());
    tween::Move(tweens, *arrow, end->Position(), 3).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Play(1.5f);
    EXPECT_NEAR(arrow->Position().x, 250, 1e-2f);
    Play(3);
    EXPECT_NEAR(arrow->Position().x, 250, 1e-2f);
    tweens.KillTweensOf(*arrow);
    Play(1);
    EXPECT_NEAR(arrow->Position().x, 250, 1e-2f);
}
