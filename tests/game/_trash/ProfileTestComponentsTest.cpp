// The profile's developer components, in a scene of their own.
#include <gtest/gtest.h>

#include <string>

#include "game/UI/MainMenu/MenuBed.h"
#include "game/_trash/TestLoadData.h"
#include "game/_trash/Timer_Test.h"

namespace {

using menu_test::Label;
using menu_test::MenuBed;
using menu_test::Ui;

// The component's two text fields are scene paths, so the labels must be children of Timer with
// exactly these names.
std::string TimerObjects() {
    return Ui("Timer", R"({"type": "Timer_Test", "fields": {"_timerText": "Canvas/Timer/Time",
                 "_healthText": "Canvas/Timer/Lives"}})",
              Label("Time", "-") + "," + Label("Lives", "-"));
}

} // namespace

TEST(ProfileTestComponents, TestLoadDataPutsTheFixedProfileInPlaceWithoutSaving) {
    MenuBed bed;
    bed.Open(Ui("Loader", R"({"type": "TestLoadData"})"));
    bed.w.t.Frames(1);
    profiletest::Settle();
    EXPECT_TRUE(bed.w.Logged("TODO: remove this class"));
    EXPECT_EQ(
        bed.storage.User().ToJson(),
        R"({"Gold":599,"Stars":19,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[{"Type":0,"Has":false},)"
        R"({"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})");
    // The fixed profile, with 599 gold and 19 stars, goes into memory only, so no save may appear
    // in the log.
    EXPECT_FALSE(bed.w.Logged("Saved data"));
}

TEST(ProfileTestComponents, ToDefaultUserWritesTheDefaultProfileAndLeavesTheOneInMemory) {
    MenuBed bed;
    bed.storage.SetUser(MenuBed::Profile(3, 4, 700, 12));
    // Starting from 1 makes the zeros checked below proof that the click rewrote the keys.
    for (const char* key : {"TutorialLevel1", "TutorialLevel2", "TutorialLevel3"})
        bed.prefs.SetInt(key, 1);
    bed.Open(Ui("Reset", R"({"type": "Image"}, {"type": "Button"}, {"type": "ToDefaultUser_temp"})"));
    bed.w.t.Frames(1);
    bed.Click("Canvas/Reset");
    profiletest::Settle();
    EXPECT_TRUE(bed.w.Logged("Default"));
    EXPECT_TRUE(bed.w.Logged(std::string("Saved data [user, ") + profiletest::DefaultProfileJson + "]"));
    for (const char* key : {"TutorialLevel1", "TutorialLevel2", "TutorialLevel3"})
        EXPECT_EQ(bed.prefs.GetInt(key, -1), 0) << key;
    // The click changes the store and the preferences, while the running game keeps its 700 gold
    // and 4 opened levels.
    EXPECT_EQ(bed.storage.User().Gold, 700);
    EXPECT_EQ(bed.storage.User().OpenedLevels, 4);
}

TEST(ProfileTestComponents, TimerTestLoadsFillsTheLivesAndCountsTheLastSecondsDown) {
    MenuBed bed;
    bed.Open(TimerObjects());
    bed.w.t.Frames(1);
    profiletest::Settle();
    // The profile arrives while tasks settle, so one more frame runs before the texts are checked.
    bed.w.t.Frames(1);
    EXPECT_EQ(bed.storage.User().Health, 5);
    EXPECT_EQ(bed.TextOf("Canvas/Timer/Lives"), "5");
    EXPECT_EQ(bed.TextOf("Canvas/Timer/Time"), "");

    bed.storage.SetUser(MenuBed::Profile(4, 1));
    // Puts the stamp 29 * 60 + 58 = 1798 seconds back, 2 seconds short of the 30 minutes a life
    // takes. The countdown is therefore almost over, and the fifth life arrives within the next
    // second of play.
    bed.StoreStamp(bed.clock.Now().AddSeconds(-(29 * 60 + 58)));
    bed.Get<game::Timer_Test>("Canvas/Timer")->OnUpdateHealth(4);
    EXPECT_EQ(bed.TextOf("Canvas/Timer/Time"), "00:01");
    bed.Seconds(1);
    EXPECT_TRUE(bed.w.Logged("Время вышло!"));
    EXPECT_EQ(bed.storage.User().Health, 5);
    EXPECT_EQ(bed.TextOf("Canvas/Timer/Time"), "");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(bed.w.t.errors.empty()) << bed.w.t.errors.front();
}

// A stamp that cannot be read as a time must not stop the display. The lives are still shown, the
// countdown stays blank and exactly one error is reported.
TEST(ProfileTestComponents, TimerTestShowsTheEmptyTextForADamagedStamp) {
    MenuBed bed;
    bed.Open(TimerObjects());
    bed.w.t.Frames(1);
    profiletest::Settle();
    bed.storage.SetUser(MenuBed::Profile(2, 1));
    bed.prefs.SetString("HealthRecovery", "not a time");
    bed.Get<game::Timer_Test>("Canvas/Timer")->OnUpdateHealth(2);
    EXPECT_EQ(bed.TextOf("Canvas/Timer/Lives"), "2");
    EXPECT_EQ(bed.TextOf("Canvas/Timer/Time"), "");
    EXPECT_EQ(bed.w.t.errors.size(), 1u);
}
