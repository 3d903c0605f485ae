/*
 * Checks the click watcher that can be added to a booster button: its OnClicked listeners run
 * after the button's own action, in the order they were subscribed. The own action and the
 * listeners write into one shared event list, and Take returns and empties it, so each comparison
 * sees the order since the last one.
 */
#include "game/Tutorial/TutorialOnClickButton.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Tutorial/TutorialBed.h"

namespace {

using tutorial_test::Events;
using tutorial_test::Lines;
using tutorial_test::TutorialBed;

class TutorialOnClickButtonTest : public TutorialBed {
  protected:
    TutorialOnClickButtonTest() {
        Open(tutorial_test::TutorialLevelTemplate(7), tutorial_test::TutorialScene(R"({"name": "Nothing"})"));
        Take();
    }
    game::TutorialOnClickButton& Watch(const std::string& booster) {
        return *Find("Canvas/Boosters/" + booster)->AddComponent<game::TutorialOnClickButton>();
    }
    // The delegate is bound to this object's address, so a listener must outlive the clicks it is
    // subscribed for.
    struct Listener {
        std::string name;
        void Heard() { Events().push_back("Heard " + name); }
        engine::Delegate<void()> Call() { return engine::Delegate<void()>::Of<&Listener::Heard>(this); }
    };
};

TEST_F(TutorialOnClickButtonTest, ListenersHearEachClickAfterTheButtonsOwnActionInTheOrderAdded) {
    auto& watcher = Watch("Freeze");
    Listener first{"first"}, second{"second"};
    watcher.OnClicked.Subscribe(first.Call());
    watcher.OnClicked.Subscribe(second.Call());
    Click("Freeze");
    Click("Freeze");
    EXPECT_EQ(Take(), (Lines{"Own Freeze", "Heard first", "Heard second", "Own Freeze", "Heard first",
                             "Heard second"}));
    // Call builds a new delegate, which still removes the earlier one because it names the same
    // object and method.
    watcher.OnClicked.Unsubscribe(first.Call());
    Click("Freeze");
    EXPECT_EQ(Take(), (Lines{"Own Freeze", "Heard second"}));
}

TEST_F(TutorialOnClickButtonTest, WithoutListenersAClickOnlyRunsTheButtonsOwnAction) {
    Watch("Compass");
    Click("Compass");
    EXPECT_EQ(Take(), Lines{"Own Compass"});
    EXPECT_EQ(w.t.errors, Lines{});
}

TEST_F(TutorialOnClickButtonTest,
       AddedToAHiddenButtonItHearsClicksOnceTheButtonIsShownStillAfterItsOwnAction) {
    // Hidden first, so the watcher is added while its object is inactive.
    Find("Canvas/Boosters/Backlight")->SetActive(false);
    auto& watcher = Watch("Backlight");
    Listener listener{"watcher"};
    watcher.OnClicked.Subscribe(listener.Call());
    Find("Canvas/Boosters/Backlight")->SetActive(true);
    Click("Backlight");
    EXPECT_EQ(Take(), (Lines{"Own Backlight", "Heard watcher"}));
}

} // namespace
