/*
 * Checks that the component's StopTime sets the engine's time scale to 0 and that StartTime puts
 * it back to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/_trash/GameTimeStop_Test.h"
#include "support/TestWorld.h"

TEST(GameTimeStop_Test, SwitchesOnlyTheTimeScale) {
    testing_support::TestWorld t;
    auto* stop = t.world->CreateObject("Stop")->AddComponent(std::make_unique<game::GameTimeStop_Test>());
    auto* c = static_cast<game::GameTimeStop_Test*>(stop);
    c->StopTime();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    c->StartTime();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}
