/*
 * Starts a distortion on one loaded object and steps the world through one and a half legs of the
 * motion, reading scale and rotation at each turn and halfway.
 */
#include "game/Game/FX/SpriteDistorter.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/GameComponents.h"
#include "support/TestWorld.h"

namespace {

// A power of two, held exactly by a float, so 64 frames add up to one second without drift.
constexpr float Tick = 1.0f / 64;

TEST(SpriteDistorter, DistortStretchesXAndSwaysThereAndBackForEver) {
    testing_support::TestWorld t;
    game::RegisterGameComponents();
    t.Load("Room", R"({"objects": [{"name": "Rug", "transform": {"scale": [1, 2, 1]},
        "components": [{"type": "SpriteDistorter"}]}]})");
    engine::GameObject* rug = t.world->ActiveScene().Find("Rug");
    rug->GetComponent<game::SpriteDistorter>()->Distort(1.5f, 20);
    const engine::Transform& self = rug->GetTransform();
    t.Frames(64, Tick);
    EXPECT_NEAR(self.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(self.LocalScale().y, 2);
    EXPECT_NEAR(self.RotationZ(), 20, 1e-4f);
    t.Frames(64, Tick);
    EXPECT_NEAR(self.LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(self.RotationZ(), 0, 1e-4f);
    t.Frames(32, Tick);
    EXPECT_NEAR(self.LocalScale().x, 1.25f, 1e-4f) << "in-out sine: halfway at half time";
    // Still two after 2.5 seconds: no tween ends at a turn, and none piles up.
    EXPECT_EQ(t.world->Tweens().ActiveCount(), 2u);
}

} // namespace
