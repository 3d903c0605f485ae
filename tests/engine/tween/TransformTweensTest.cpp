/*
 * Checks the tweens that drive a Transform: moves in world and local space, single axes, jumps,
 * scales and turns about z. Most tests set a start pose, play a linear tween for part of its time
 * and compare the pose with a value worked out by hand. Tweens on one transform are also mixed,
 * since each must write only the part it drives. The last tests cover killing by transform and
 * destroying the object.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"

using namespace engine;

namespace {

void ExpectVec(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class TransformTweens : public testing::Test {
  protected:
    // Gives the transform of a new object; without a parent its local and world values are the
    // same.
    Transform& Make(const char* name, GameObject* parent = nullptr) {
        return world.CreateObject(name, parent)->GetTransform();
    }

    World world;
    // Separate from the world, so tweens advance only when a test calls Update.
    TweenRunner runner;
};

} // namespace

TEST_F(TransformTweens, MoveReachesTheWorldPositionUnderAMovedAndTurnedParent) {
    Transform& room = Make("Room");
    room.SetLocalPosition({5, 0, 0});
    // With the parent at (5, 0) and turned by 90 degrees, a local (x, y) lies at world (5 - y, x).
    // The world target (0, 0) is therefore local (0, 5), which shows that Move converts its end
    // point.
    room.SetLocalRotationZ(90);
    Transform& item = Make("Item", &room.Owner());
    item.SetLocalPosition({1, 0, 0});
    tween::Move(runner, item, {0, 0, -1}, 1).SetEase(Ease::Linear);
    runner.Update(1);
    ExpectVec(item.Position(), {0, 0, -1});
    ExpectVec(item.LocalPosition(), {0, 5, -1});

    tween::LocalMove(runner, item, {0, 0, 0}, 1).SetEase(Ease::Linear);
    runner.Update(0.5f);
    ExpectVec(item.LocalPosition(), {0, 2.5f, -0.5f});
}

TEST_F(TransformTweens, SingleAxisTweensOfOneTransformCombine) {
    Transform& item = Make("Item");
    item.SetPosition({1, 2, -1});
    tween::MoveY(runner, item, 3, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    tween::MoveX(runner, item, 5, 2).SetEase(Ease::Linear);
    tween::MoveZ(runner, item, 0, 0.5f).SetEase(Ease::Linear);
    runner.Update(0.25f);
    ExpectVec(item.Position(), {1.5f, 2.25f, -0.5f});
    // At 1.25 seconds x is 1 + 4 * 0.625 = 3.5, z has arrived, and y is a quarter into its way
    // back, at 2.75.
    runner.Update(1);
    ExpectVec(item.Position(), {3.5f, 2.75f, 0});

    tween::LocalMoveX(runner, item, 0, 1).SetEase(Ease::Linear);
    tween::LocalMoveY(runner, item, 0, 1).SetEase(Ease::Linear);
    runner.Update(0.5f);
    // The later tweens start from what the earlier ones wrote this frame (x 4.5, y 2.25) and win.
    EXPECT_NEAR(item.LocalPosition().x, 2.25f, 1e-4);
    EXPECT_NEAR(item.LocalPosition().y, 1.125f, 1e-4);
}

TEST_F(TransformTweens, JumpRisesByItsPowerAndLandsOnTheEnd) {
    Transform& item = Make("Item");
    item.SetPosition({0, 0, -1});
    tween::Jump(runner, item, {2, 1, -1}, 0.5f, 1, 1).SetEase(Ease::Linear);
    runner.Update(0.5f);
    // Halfway the straight line is at (1, 0.5), and a single hop adds its full power of 0.5 there.
    ExpectVec(item.Position(), {1, 0.5f + 0.5f, -1});
    runner.Update(0.5f);
    ExpectVec(item.Position(), {2, 1, -1});

    // Start and end are the same point, so the height seen comes from the hops alone. Each of the
    // two takes half the duration and touches the line again at 0.5.
    tween::Jump(runner, item, {2, 1, -1}, 1, 2, 1).SetEase(Ease::Linear);
    runner.Update(0.25f); // top of the first of two hops
    ExpectVec(item.Position(), {2, 2, -1});
    runner.Update(0.25f);
    ExpectVec(item.Position(), {2, 1, -1});
}

TEST_F(TransformTweens, ScaleTweensUniformPerAxisAndXAlone) {
    Transform& item = Make("Item");
    item.SetLocalScale({1, 2, 1});
    tween::Scale(runner, item, 3.0f, 1).SetEase(Ease::Linear);
    runner.Update(0.5f);
    // Each axis runs from its own start to the common end: 1 to 3 gives 2, and 2 to 3 gives 2.5.
    ExpectVec(item.LocalScale(), {2, 2.5f, 2});
    runner.Update(0.5f);
    ExpectVec(item.LocalScale(), {3, 3, 3});

    tween::Scale(runner, item, Vec3{-1, 1, 1}, 1).SetEase(Ease::Linear);
    runner.Update(1);
    ExpectVec(item.LocalScale(), {-1, 1, 1});

    item.SetLocalScale({1, 4, 5});
    tween::ScaleX(runner, item, 2, 1).SetEase(Ease::Linear);
    item.SetLocalScale({1, 6, 5}); // other axes may change meanwhile; x alone is driven
    runner.Update(0.5f);
    ExpectVec(item.LocalScale(), {1.5f, 6, 5});
}

TEST_F(TransformTweens, RotateZGoesTheShortestWayAndLandsOnTheEndAngle) {
    struct Case {
        // The end is kept as given and the start is shifted by whole turns to lie within half a
        // turn of it. For 10 to 350 the start becomes 370, so halfway reads 360 and not 180; for
        // 750 to 0 it becomes 30, halfway 15.
        float from, to, halfway;
    };
    const Case cases[] = {
        {350, 10, 0}, {10, 350, 360}, {0, 15, 7.5f}, {-15, 0, -7.5f},
        {750, 0, 15}, {0, 180, 90},   {90, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // A fresh object for each case, so no angle carries over from the one before.
        Transform& item = Make("Item");
        item.SetLocalRotationZ(c.from);
        tween::RotateZ(runner, item, c.to, 1).SetEase(Ease::Linear);
        runner.Update(0.5f);
        EXPECT_NEAR(item.RotationZ(), c.halfway, 1e-3);
        runner.Update(0.5f);
        EXPECT_NEAR(item.RotationZ(), c.to, 1e-3);
    }
}

TEST_F(TransformTweens, RotateZIsWorldAndLocalRotateZIsRelativeToTheParent) {
    Transform& place = Make("Place");
    place.SetLocalRotationZ(30);
    Transform& item = Make("Item", &place.Owner());
    // World angle 0 under a parent turned by 30 needs a local angle of -30. The local tween below
    // then brings the item back in line with its parent.
    tween::RotateZ(runner, item, 0, 0.1f);
    runner.Update(0.1f);
    EXPECT_NEAR(item.RotationZ(), 0, 1e-4);
    EXPECT_NEAR(item.LocalRotationZ(), -30, 1e-4);
    tween::LocalRotateZ(runner, item, 0, 0.1f);
    runner.Update(0.1f);
    EXPECT_NEAR(item.RotationZ(), 30, 1e-4);
}

TEST_F(TransformTweens, KillTweensOfTheTransformStopsItsJumpFloatAndScale) {
    Transform& item = Make("Item");
    bool jumped = false;
    tween::Jump(runner, item, {1, 1, 0}, 1, 1, 0.5f).OnComplete([&] { jumped = true; });
    tween::MoveY(runner, item, 5, 1).SetLoops(-1, LoopType::Yoyo);
    tween::Scale(runner, item, 1.15f, 0.1f);
    runner.Update(0.05f);
    // All three kinds are found by the transform they drive. The endless float would otherwise go
    // on writing y and could pull the item off the move that follows.
    EXPECT_EQ(runner.KillTweensOf(item), 3);
    bool arrived = false;
    tween::Move(runner, item, {4, 4, 0}, 0.5f).OnComplete([&] { arrived = true; });
    runner.Update(0.5f);
    ExpectVec(item.Position(), {4, 4, 0});
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(jumped);
}

TEST_F(TransformTweens, TweenOfADestroyedObjectEndsSilently) {
    GameObject* object = world.CreateObject("Item");
    Transform& item = object->GetTransform();
    bool called = false;
    TweenHandle h = tween::MoveX(runner, item, 10, 1).OnComplete([&] { called = true; });
    runner.Update(0.5f);
    world.Destroy(object);
    // This frame would carry the tween past its end, so a missed destruction would show up as a
    // call to OnComplete.
    runner.Update(1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(called);
}
