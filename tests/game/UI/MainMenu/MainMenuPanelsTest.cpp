// The main menu's counters and panel screens, composed as the menu scene composes them.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/UI/MainMenu/GoldView.h"
#include "game/UI/MainMenu/MenuBed.h"

namespace {

using menu_test::Label;
using menu_test::MenuBed;
using menu_test::Ui;

// Both labels start as "-", so a number in them can only have come from the views.
std::string Counters() {
    return Ui("Gold", R"({"type": "GoldView", "fields": {"_goldCount": "Canvas/Gold/Count"}})",
              Label("Count", "-")) +
           "," +
           Ui("Stars", R"({"type": "StarsView", "fields": {"_starsCount": "Canvas/Stars/Count"}})",
              Label("Count", "-"));
}

// `target` is the full path of the object holding the state to switch to, not the name of a state.
std::string NavButton(const std::string& name, const std::string& target) {
    return Ui(
        name,
        R"({"type": "Image"}, {"type": "Button"}, {"type": "StateChangeButton", "fields": {"_state": ")" +
            target + R"("}})");
}

// Each panel name serves twice, as the object's name and, with "StateUI" added, as its component
// type, so the names in this list must fit both. Only the panels carry a CanvasGroup. Home has
// none, which is why the test sees it as no panel shown.
std::string Screens() {
    std::string panels;
    for (const char* panel : {"DailyRewards", "RemoveAds", "Settings", "Shop"})
        panels +=
            "," + Ui(panel, std::string(R"({"type": "CanvasGroup"}, {"type": ")") + panel + R"(StateUI"})",
                     NavButton("Close", "Canvas/Home"));
    return Ui("Home", R"({"type": "MainStateUI"})",
              NavButton("OpenSettings", "Canvas/Settings") + "," + NavButton("OpenShop", "Canvas/Shop") +
                  "," + NavButton("OpenDaily", "Canvas/DailyRewards") + "," +
                  NavButton("OpenRemoveAds", "Canvas/RemoveAds") + "," +
                  Ui("Idle", R"({"type": "Image"}, {"type": "Button"}, {"type": "MainMenuStateButton"})")) +
           panels;
}

} // namespace

TEST(MainMenuCounters, ShowTheProfileAtTheFirstFrameThenFollowEveryAnnouncedChange) {
    MenuBed bed;
    bed.storage.SetUser(MenuBed::Profile(5, 2, 1250, 7));
    bed.Open(Counters());
    bed.w.t.Frames(1);
    EXPECT_EQ(bed.TextOf("Canvas/Gold/Count"), "1250");
    EXPECT_EQ(bed.TextOf("Canvas/Stars/Count"), "7");

    // 1250 - 1350 gives -100: the counter shows a negative total as it is, with no floor at zero.
    // Stars go from 7 to 15.
    bed.storage.AddGold(-1350);
    bed.storage.AddStars(8);
    EXPECT_EQ(bed.TextOf("Canvas/Gold/Count"), "-100");
    EXPECT_EQ(bed.TextOf("Canvas/Stars/Count"), "15");
    EXPECT_TRUE(bed.w.t.errors.empty()) << bed.w.t.errors.front();
}

TEST(MainMenuCounters, ADisabledCounterMissesChangesUntilTheNextOne) {
    MenuBed bed;
    bed.storage.SetUser(MenuBed::Profile(5, 2, 10, 0));
    bed.Open(Counters());
    bed.w.t.Frames(1);
    // While disabled, the view misses the change to 15, and enabling it again does not refresh the
    // label, which stays at 10. The next change shows 10 + 5 + 1 = 16, so the label takes the
    // stored total rather than adding up the changes it heard.
    bed.Get<game::GoldView>("Canvas/Gold")->SetEnabled(false);
    bed.storage.AddGold(5);
    EXPECT_EQ(bed.TextOf("Canvas/Gold/Count"), "10");

    bed.Get<game::GoldView>("Canvas/Gold")->SetEnabled(true);
    EXPECT_EQ(bed.TextOf("Canvas/Gold/Count"), "10");
    bed.storage.AddGold(1);
    EXPECT_EQ(bed.TextOf("Canvas/Gold/Count"), "16");
}

TEST(MainMenuPanels, NoneShowsAtStartAPanelHidesTheOpenOneAndHomeClosesIt) {
    MenuBed bed;
    bed.Open(Screens());
    bed.w.t.Frames(1);
    // Lists the visible panels. A panel counts as shown if it is even partly on: visible,
    // interactable or blocking raycasts. An empty result therefore proves that all three are off
    // for all four panels.
    auto shown = [&bed] {
        std::string open;
        for (const char* panel : {"DailyRewards", "RemoveAds", "Settings", "Shop"}) {
            const engine::CanvasGroup* group = bed.Get<engine::CanvasGroup>(std::string("Canvas/") + panel);
            if (group->Alpha() > 0 || group->Interactable() || group->BlocksRaycasts())
                open += open.empty() ? panel : std::string(" ") + panel;
        }
        return open;
    };
    EXPECT_EQ(shown(), "");

    bed.Click("Canvas/Home/OpenSettings");
    EXPECT_EQ(shown(), "Settings");
    bed.Click("Canvas/Home/OpenShop");
    EXPECT_EQ(shown(), "Shop");
    bed.Click("Canvas/Shop/Close");
    EXPECT_EQ(shown(), "");
    // Clicks go straight to the button's handler, so Home's buttons can be used while a panel is
    // open. Opening the second panel must hide the first.
    bed.Click("Canvas/Home/OpenDaily");
    bed.Click("Canvas/Home/OpenRemoveAds");
    EXPECT_EQ(shown(), "RemoveAds");
    // This button leaves the open panel alone, unlike Close, which leads to Home.
    bed.Click("Canvas/Home/Idle");
    EXPECT_EQ(shown(), "RemoveAds");
    EXPECT_TRUE(bed.w.t.errors.empty()) << bed.w.t.errors.front();
}
