/*
 * Checks that CanvasGroupView's Show and Hide set alpha, interactable and blocksRaycasts of the
 * CanvasGroup on the same object together. Panel opens the two methods to the tests, which call
 * them and read the group at once, without running a frame. A missing group must end in a
 * MissingObjectError.
 */
#include "game/UI/CanvasGroupView.h"

#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/core/Errors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestWorld.h"

namespace {

// A panel whose owner shows and hides it from outside.
class Panel : public game::CanvasGroupView {
  public:
    using CanvasGroupView::Hide;
    using CanvasGroupView::Show;
};

class CanvasGroupViewTest : public ::testing::Test {
  protected:
    CanvasGroupViewTest() {
        engine::RegisterEngineComponents();
        // Naming CanvasGroup here makes AddComponent add the group along with the panel, which the
        // run-time test relies on.
        engine::ComponentRegistry::Register<Panel, engine::CanvasGroup>("CanvasGroupViewTest.Panel");
        t.Load("Game", R"({"objects": [
          {"name": "Panel", "components": [{"type": "CanvasGroup"}, {"type": "CanvasGroupViewTest.Panel"}]},
          {"name": "Authored", "components": [
             {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false, "blocksRaycasts": true}},
             {"type": "CanvasGroupViewTest.Panel"}]}]})");
    }
    Panel* PanelOn(const char* name) { return t.world->ActiveScene().Find(name)->GetComponent<Panel>(); }
    engine::CanvasGroup* GroupOn(const char* name) {
        return t.world->ActiveScene().Find(name)->GetComponent<engine::CanvasGroup>();
    }
    // The two flags share one parameter because they must agree after either call: shown is alpha
    // 1 with both on, hidden is alpha 0 with both off.
    static void ExpectGroup(const engine::CanvasGroup& g, float alpha, bool on) {
        EXPECT_FLOAT_EQ(g.Alpha(), alpha);
        EXPECT_EQ(g.Interactable(), on);
        EXPECT_EQ(g.BlocksRaycasts(), on);
    }

    testing_support::TestWorld t;
};

TEST_F(CanvasGroupViewTest, HideAndShowActAtOnceAndRepeatingEitherChangesNothing) {
    engine::CanvasGroup* group = GroupOn("Panel");
    PanelOn("Panel")->Hide();
    ExpectGroup(*group, 0, false);
    PanelOn("Panel")->Hide();
    ExpectGroup(*group, 0, false);
    PanelOn("Panel")->Show();
    ExpectGroup(*group, 1, true);
    PanelOn("Panel")->Show();
    ExpectGroup(*group, 1, true);
}

TEST_F(CanvasGroupViewTest, ShowAndHideOverrideWhateverTheSceneAuthored) {
    // The authored group starts at alpha 0.5, not interactable but blocking raycasts, which is
    // neither the shown nor the hidden state. Show must therefore write all but the raycast flag
    // anew, and Hide then has to turn that one off too.
    PanelOn("Authored")->Show();
    ExpectGroup(*GroupOn("Authored"), 1, true);
    PanelOn("Authored")->Hide();
    ExpectGroup(*GroupOn("Authored"), 0, false);
}

TEST_F(CanvasGroupViewTest, APanelAddedAtRunTimeBringsItsGroup) {
    engine::GameObject* object = t.world->CreateObject("Late");
    object->AddComponent<Panel>()->Hide();
    ASSERT_NE(object->GetComponent<engine::CanvasGroup>(), nullptr);
    ExpectGroup(*object->GetComponent<engine::CanvasGroup>(), 0, false);
}

TEST_F(CanvasGroupViewTest, APanelWhoseGroupWasRemovedFailsWithAMissingObjectError) {
    t.world->Destroy(GroupOn("Panel"));
    // The panel is still there after its group is destroyed, so the error has to come from the
    // call itself.
    EXPECT_THROW(PanelOn("Panel")->Show(), engine::MissingObjectError);
    EXPECT_THROW(PanelOn("Panel")->Hide(), engine::MissingObjectError);
}

} // namespace
