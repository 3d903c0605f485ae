/*
 * Builds small object trees in a World and checks how CanvasGroup settings combine from the root
 * down to a leaf. Chain turns a three-entry table into three nested objects, and the static
 * queries are then asked about the innermost one, so an expected value covers that object and its
 * ancestors together. Clamping of alpha is checked on a single group.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Filled by position in the case table, so the field order matters: {true, 1, false} is a group
// that is present, fully opaque and not interactable. While present is false the other fields are
// ignored and no component is added.
struct GroupSetting {
    bool present = false;
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool enabled = true;
};

class CanvasGroupTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterEngineComponents(); }

    // Root -> Middle -> Leaf, each with the group the case gives it.
    GameObject& Chain(const GroupSetting (&settings)[3]) {
        // A null parent makes the first node a root. Chains of earlier cases stay in the same
        // world, but they are never ancestors of the new leaf.
        GameObject* parent = nullptr;
        for (const GroupSetting& s : settings) {
            parent = world.CreateObject("Node", parent);
            if (!s.present)
                continue;
            CanvasGroup* group = parent->AddComponent<CanvasGroup>();
            group->SetAlpha(s.alpha);
            group->SetInteractable(s.interactable);
            group->SetBlocksRaycasts(s.blocks);
            group->SetEnabled(s.enabled);
        }
        return *parent;
    }

    World world;
};

TEST_F(CanvasGroupTest, NestedGroupsMultiplyAlphaAndAnyOffSwitchWins) {
    const GroupSetting none{};
    struct Case {
        const char* what;
        GroupSetting chain[3];
        float alpha;
        bool interactable;
        bool blocks;
    } cases[] = {
        {"no groups", {none, none, none}, 1, true, true},
        {"alphas multiply", {{true, 0.5f}, none, {true, 0.5f}}, 0.25f, true, true},
        {"an outer group not interactable", {{true, 1, false}, none, {true, 1, true}}, 1, false, true},
        {"an inner group not blocking", {none, none, {true, 1, true, false}}, 1, true, false},
        {"a middle group off in every way",
         {{true, 0.8f}, {true, 0.5f, false, false}, none},
         0.4f,
         false,
         false},
        {"a disabled group has no effect", {{true, 0.5f, false, false, false}, none, none}, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameObject& leaf = Chain(c.chain);
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), c.alpha);
        EXPECT_EQ(CanvasGroup::IsInteractable(leaf), c.interactable);
        EXPECT_EQ(CanvasGroup::BlocksRaycasts(leaf), c.blocks);
    }
}

TEST_F(CanvasGroupTest, AlphaIsClampedToTheUnitRange) {
    CanvasGroup* group = world.CreateObject("Panel")->AddComponent<CanvasGroup>();
    group->SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    group->SetAlpha(-0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

} // namespace
} // namespace engine
