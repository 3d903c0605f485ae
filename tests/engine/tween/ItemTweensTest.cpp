#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "support/TestWorld.h"

// The tweens of level play (an item's jump, float, drag and settle, a place's highlight),
// each written the way the game writes it, played through the world's frame loop.

using namespace engine;
using testing_support::TestWorld;

namespace {

void ExpectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ItemTweens : public ::testing::Test {
  protected:
    ItemTweens() {
        RegisterEngineComponents();
        item = &t.world->CreateObject("Item")->GetTransform();
    }
    // Whole frames of `dt`; tweens made before the first one start in it.
    void Play(float seconds, float dt = 0.01f) { t.Frames(static_cast<int>(seconds / dt + 0.5f), dt); }

    TestWorld t;
    TweenRunner& tweens = t.world->Tweens();
    Transform* item = nullptr;
};

} // namespace

// T1: released from the box, the item jumps onto its landing point; the end of the jump starts its float.
TEST_F(ItemTweens, T1JumpRisesByItsPowerLandsAndCallsTheEndOfTheJump) {
    item->SetPosition({0, 0, -1});
    int ended = 0;
    tween::Jump(tweens, *item, {0.5f, 2, -1}, 0.5f, 1, 0.5f).SetEase(Ease::OutQuad).OnComplete([&] {
        ++ended;
    });
    Play(0.25f);
    // OutQuad at half time is 0.75 of the way: on the line at y 1.5, plus 4 * 0.75 * 0.25 of the power.
    ExpectVec(item->Position(), {0.375f, 1.5f + 0.375f, -1});
    Play(0.25f);
    ExpectVec(item->Position(), {0.5f, 2, -1});
    Play(0.1f);
    EXPECT_EQ(ended, 1);
}

// T2: the float rises by the float height and comes back, endlessly; StopFloating kills its handle.
TEST_F(ItemTweens, T2FloatGoesUpAndDownEndlesslyUntilItsHandleIsKilled) {
    item->SetPosition({1, 1, 0});
    bool completed = false;
    TweenHandle floatTween =
        tween::MoveY(tweens, *item, 1.02f, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    floatTween.OnComplete([&] { completed = true; });
    Play(0.5f);
    EXPECT_NEAR(item->Position().y, 1.01f, 1e-5f);
    Play(0.5f);
    EXPECT_NEAR(item->Position().y, 1.02f, 1e-5f);
    Play(1);
    EXPECT_NEAR(item->Position().y, 1, 1e-5f);
    Play(0.25f);
    floatTween.Kill();
    const float y = item->Position().y;
    Play(1);
    EXPECT_FLOAT_EQ(item->Position().y, y);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(floatTween.IsActive());
}

// T3, T4: the idle tilt and its undoing take the shortest way round.
TEST_F(ItemTweens, T3T4TiltAndUntiltTurnTheShortestWay) {
    item->SetRotationZ(350);
    tween::RotateZ(tweens, *item, 15, 0.1f);
    Play(0.05f);
    EXPECT_NEAR(item->RotationZ(), -10 + 25 * 0.75f, 1e-3f); // the default ease (OutQuad) at half time
    Play(0.05f);
    EXPECT_NEAR(item->RotationZ(), 15, 1e-4f);
    tween::RotateZ(tweens, *item, 0, 0.1f);
    Play(0.1f);
    EXPECT_NEAR(item->RotationZ(), 0, 1e-4f);
}

// T5, T6: taken, the item grows; released onto its place, it shrinks back while it is re-parented
// and ends at a local scale of 1 under the place.
TEST_F(ItemTweens, T5T6ScaleOnDragAndBackEndsAtOneUnderItsNewParent) {
    tween::Scale(tweens, *item, 1.15f, 0.1f);
    Play(0.1f);
    ExpectVec(item->LocalScale(), {1.15f, 1.15f, 1.15f});
    tween::Scale(tweens, *item, 1, 0.1f);
    Play(0.05f);
    Transform& place = t.world->CreateObject("Place")->GetTransform();
    place.SetLocalScale({2, 2, 1});
    item->SetParent(&place, true);
    item->SetLocalPosition({0, 0, 0});
    Play(0.05f);
    ExpectVec(item->LocalScale(), {1, 1, 1});
}

// T7 with T2: after a wrong drop the settling move brings z back to 0 while the float moves y.
TEST_F(ItemTweens, T7SettlingMoveAndTheFloatCombineOnOneTransform) {
    item->SetPosition({2, 3, -1});
    const Vec3 p = item->Position();
    TweenHandle returnTween = tween::Move(tweens, *item, {p.x, p.y, 0}, 0.3f).SetEase(Ease::OutBack);
    tween::MoveY(tweens, *item, p.y + 0.02f, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Play(0.05f);
    EXPECT_GT(item->Position().z, -1);
    EXPECT_LT(item->Position().z, 0);
    EXPECT_GT(item->Position().y, 3);
    Play(0.45f);
    EXPECT_FALSE(returnTween.IsActive());
    ExpectVec(item->Position(), {2, 3.01f, 0}, 1e-5f);
}

// T8: the magnet carry first kills every tween of the transform, then moves onto the place.
TEST_F(ItemTweens, T8CarryKillsEveryTweenOfTheItemThenMovesOntoThePlace) {
    item->SetPosition({0, 0, 0});
    bool floatEnded = false;
    tween::MoveY(tweens, *item, 0.02f, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { floatEnded = true; });
    tween::RotateZ(tweens, *item, 15, 0.1f);
    Play(0.05f);
    int checked = 0;
    const Vec3 target{4, -2, 0};
    tweens.KillTweensOf(*item);
    tween::Move(tweens, *item, target, 0.5f).OnComplete([&] { ++checked; });
    const float tilt = item->RotationZ();
    Play(0.6f);
    ExpectVec(item->Position(), target);
    EXPECT_FLOAT_EQ(item->RotationZ(), tilt);
    EXPECT_EQ(checked, 1);
    EXPECT_FALSE(floatEnded);
}

// T9, T10: a place lights up to the highlight colour and dims to clear white, switching its
// renderer off at the end of the dimming even when it was lit again meanwhile.
TEST_F(ItemTweens, T9T10HighlightAndDimDriveEveryChannelAndTheDimSwitchesTheRendererOff) {
    auto* renderer = t.world->CreateObject("Place")->AddComponent<SpriteRenderer>();
    const Color32 highlight{255, 204, 0, 128};
    tween::ColorTo(tweens, *renderer, highlight.ToColor(), 0.2f);
    Play(0.2f);
    EXPECT_EQ(renderer->GetColor(), highlight.ToColor());

    tween::ColorTo(tweens, *renderer, {1, 1, 1, 0}, 0.2f).OnComplete([renderer] {
        renderer->SetEnabled(false);
    });
    Play(0.1f);
    tween::ColorTo(tweens, *renderer, highlight.ToColor(), 0.2f);
    Play(0.1f);
    EXPECT_FALSE(renderer->Enabled());
    Play(0.1f);
    EXPECT_EQ(renderer->GetColor(), highlight.ToColor());
}

// An ad on screen sets the time scale to 0: every tween of the level stands still.
TEST_F(ItemTweens, TimeScaleZeroHoldsEveryTweenOfTheLevelWhileFramesGoOn) {
    item->SetPosition({0, 0, -1});
    bool ended = false;
    tween::Jump(tweens, *item, {1, 1, -1}, 0.5f, 1, 0.5f).OnComplete([&] { ended = true; });
    Play(0.1f);
    const Vec3 held = item->Position();
    Time::SetTimeScale(0);
    Play(5);
    ExpectVec(item->Position(), held, 0);
    Time::SetTimeScale(1);
    Play(0.45f);
    EXPECT_TRUE(ended);
    ExpectVec(item->Position(), {1, 1, -1});
}

// Level replaced while an item floats: its tweens end with it, without callbacks.
TEST_F(ItemTweens, DestroyedItemEndsItsTweensSilently) {
    bool completed = false;
    tween::Move(tweens, *item, {1, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    Play(0.1f);
    t.world->Destroy(&item->Owner());
    Play(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}
