/*
 * Checks how ButtonView ties OnClick to the Button on its object as the view is added, enabled,
 * disabled or deactivated. Two labelled views write to one shared click list, and Click sends a
 * pointer click straight to the Button and takes what was noted. The list's content thus shows how
 * many listeners ran and in which order.
 */
#include "game/UI/ButtonView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/events/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "support/TestWorld.h"

namespace {

using Lines = std::vector<std::string>;

// The list is static because the engine creates the views, which leaves the fixture no chance to
// hand them one. It outlives a single test, so the constructor empties it and Click takes its
// content away.
Lines& Clicks() {
    static Lines clicks;
    return clicks;
}

// A button view that notes each click under its class's label.
template <char Label> class NotingButton : public game::ButtonView {
  public:
    void OnClick() override { Clicks().push_back(std::string(1, Label)); }
};
using ButtonA = NotingButton<'A'>;
using ButtonB = NotingButton<'B'>;

class ButtonViewTest : public ::testing::Test {
  protected:
    ButtonViewTest() {
        engine::RegisterEngineComponents();
        // The second type argument makes AddComponent bring a Button along. Loading a scene
        // doesn't add it, so scene objects must list their Button themselves.
        engine::ComponentRegistry::Register<ButtonA, engine::Button>("ButtonViewTest.A");
        engine::ComponentRegistry::Register<ButtonB, engine::Button>("ButtonViewTest.B");
        t.Load("Game", R"({"objects": [
          {"name": "One", "components": [{"type": "Button"}, {"type": "ButtonViewTest.A"}]},
          {"name": "Both", "components": [{"type": "Button"}, {"type": "ButtonViewTest.B"}, {"type": "ButtonViewTest.A"}]}]})");
        Clicks().clear();
    }
    engine::GameObject* Find(const char* name) { return t.world->ActiveScene().Find(name); }
    Lines Click(const char* name) {
        Find(name)->GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
        // Takes the notes and leaves the list empty, so a result holds the lines of this click
        // alone.
        return std::exchange(Clicks(), {});
    }

    testing_support::TestWorld t;
};

TEST_F(ButtonViewTest, EachClickRunsOnClickOnce) {
    EXPECT_EQ(Click("One"), (Lines{"A"}));
    EXPECT_EQ(Click("One"), (Lines{"A"}));
}

TEST_F(ButtonViewTest, AViewAddedAtRunTimeBringsItsButtonAndListensAtOnce) {
    t.world->CreateObject("Late")->AddComponent<ButtonA>();
    ASSERT_NE(Find("Late")->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(Click("Late"), (Lines{"A"}));
}

TEST_F(ButtonViewTest, ScenesListTheButtonAndAViewWithoutOneFailsWhenEnabledNamingIt) {
    // Errors from the fixture's own load are dropped first, so the count of one belongs to the
    // Bare scene.
    t.errors.clear();
    t.Load("Bare", R"({"objects": [{"name": "Bare", "components": [{"type": "ButtonViewTest.A"}]}]})");
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("'Bare': _button is missing"), std::string::npos) << t.errors[0];
}

TEST_F(ButtonViewTest, ADisabledViewIgnoresClicksAndEachEnablingBindsExactlyOneListener) {
    auto* view = Find("One")->GetComponent<ButtonA>();
    view->SetEnabled(false);
    EXPECT_TRUE(Click("One").empty());
    // The view has been enabled once by the load and is enabled four more times here. A listener
    // left behind by any disabling would add another \"A\" to the final click.
    for (int i = 0; i < 3; ++i) {
        view->SetEnabled(true);
        view->SetEnabled(false);
    }
    view->SetEnabled(true);
    EXPECT_EQ(Click("One"), (Lines{"A"}));
}

TEST_F(ButtonViewTest, AnInactiveObjectIgnoresClicksAndOneListenerIsLeftOnReactivation) {
    Find("One")->SetActive(false);
    EXPECT_TRUE(Click("One").empty());
    Find("One")->SetActive(true);
    EXPECT_EQ(Click("One"), (Lines{"A"}));
}

TEST_F(ButtonViewTest, TwoViewsOnOneObjectBothActInTheOrderTheyWereBound) {
    // The scene lists B before A, and they are bound in that order. Switching B off and on moves
    // it behind A, so the same click then gives A, B.
    EXPECT_EQ(Click("Both"), (Lines{"B", "A"}));
    auto* b = Find("Both")->GetComponent<ButtonB>();
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(Click("Both"), (Lines{"A", "B"})) << "a re-enabled view listens after the other";
}

TEST_F(ButtonViewTest, SetInteractableSwitchesTheButtonAndANonInteractableButtonIgnoresClicks) {
    auto* view = Find("One")->GetComponent<ButtonA>();
    auto* button = Find("One")->GetComponent<engine::Button>();
    view->SetInteractable(false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(Click("One").empty());
    view->InteractableOn();
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(Click("One"), (Lines{"A"}));
    view->InteractableOff();
    EXPECT_FALSE(button->Interactable());
    view->SetInteractable(true);
    EXPECT_TRUE(button->Interactable());
}

} // namespace
