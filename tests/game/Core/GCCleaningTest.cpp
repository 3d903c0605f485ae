/*
 * Checks that creating the component forces exactly one garbage collection, whichever scene holds
 * it. Scenes are loaded from inline JSON, and the collection counter is compared after each step.
 */
#include "game/Core/GCCleaning.h"

#include <gtest/gtest.h>

#include "engine/core/GarbageCollector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

TEST(GCCleaning, ForcesOneCollectionEachTimeOneIsCreatedInWhicheverScene) {
    testing_support::TestWorld t;
    engine::ComponentRegistry::Register<game::GCCleaning>("GCCleaning");
    // The counter is static and may already have counted other collections, so the checks use
    // differences from this value.
    const int before = engine::GarbageCollector::Collections();
    t.Load("Initialize", R"({"objects": [{"name": "GC", "components": [{"type": "GCCleaning"}]}]})");
    EXPECT_EQ(engine::GarbageCollector::Collections(), before + 1);

    t.Load("MainMenu", R"({"objects": [{"name": "GC", "components": [{"type": "GCCleaning"}]},
      {"name": "Later", "active": false, "components": [{"type": "GCCleaning"}]}]})");
    EXPECT_EQ(engine::GarbageCollector::Collections(), before + 2) << "an inactive one is not created yet";
    // Activation creates the waiting component, which adds the third collection.
    t.world->ActiveScene().Find("Later")->SetActive(true);
    EXPECT_EQ(engine::GarbageCollector::Collections(), before + 3);
    t.Frames(3);
    EXPECT_EQ(engine::GarbageCollector::Collections(), before + 3) << "only when created, not each frame";
}
