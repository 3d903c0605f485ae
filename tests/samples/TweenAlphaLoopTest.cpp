/*
 * Steps a bare world by hand to check that TweenAlphaLoop moves its CanvasGroup's alpha from 1 to
 * 0.25 and back, a second each way.
 */
#include "samples/TweenAlphaLoop.h"

#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "samples/SampleComponents.h"

namespace samples {
namespace {

class TweenAlphaLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        RegisterSampleComponents();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            world.Step(dt);
    }

    engine::World world;
};

TEST_F(TweenAlphaLoopTest, ThePulseFadesItsGroupThereAndBackWhileEnabled) {
    engine::GameObject* panel = world.CreateObject("Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* pulse = panel->AddComponent<TweenAlphaLoop>();
    Frames(2, 0.5f); // one way takes the default second
    EXPECT_NEAR(group->Alpha(), 0.25f, 1e-4f);
    Frames(2, 0.5f);
    EXPECT_NEAR(group->Alpha(), 1, 1e-4f);

    // Disabled at the top of the pulse: another half second of fading would take the alpha visibly
    // below 1, so an unchanged 1 shows that it stopped.
    pulse->SetEnabled(false);
    Frames(1, 0.5f);
    EXPECT_NEAR(group->Alpha(), 1, 1e-4f);
}

} // namespace
} // namespace samples
