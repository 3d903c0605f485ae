// The lives display: its labels, its countdown on scaled game time, and the lives it brings back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/localization/LocalizationSettings.h"
#include "game/UI/MainMenu/HealthView.h"
#include "game/UI/MainMenu/MenuBed.h"

namespace {

using menu_test::Label;
using menu_test::MenuBed;
using menu_test::Ui;

// The fields name their labels by full path from the scene root, so the object names here and the
// paths must change together. Both labels start as "-", which tells a label the view never wrote
// from one it did.
std::string Lives() {
    return Ui("Lives", R"({"type": "HealthView", "fields": {"_healthText": "Canvas/Lives/Count",
                 "_timerText": "Canvas/Lives/Timer", "_localization": "Language"}})",
              Label("Count", "-") + "," + Label("Timer", "-"));
}

struct Start {
    int health;
    double stampMinutesAgo; // negative: no stamp stored
};

// Opens the menu with that profile and stamp and runs its first frame.
void OpenWith(MenuBed& bed, Start start) {
    // Profile and stamp are stored before the scene opens, so they are in place when the view runs
    // its first frame.
    bed.storage.SetUser(MenuBed::Profile(start.health, 2));
    // Zero counts as a stored stamp, made at this very moment; only a negative value leaves the
    // preference unset.
    if (start.stampMinutesAgo >= 0)
        bed.StoreStamp(bed.clock.Now().AddMinutes(-start.stampMinutesAgo));
    bed.Open(Lives());
    bed.w.t.Frames(1);
}

std::string Count(MenuBed& bed) {
    return bed.TextOf("Canvas/Lives/Count");
}
std::string Timer(MenuBed& bed) {
    return bed.TextOf("Canvas/Lives/Timer");
}

} // namespace

TEST(HealthView, ShowsTheLivesAndTheCountdownOrTheFullTextAtTheFirstFrame) {
    struct Case {
        Start start;
        const char* count;
        const char* timer;
        int healthAfter;
    };
    // A life takes thirty minutes, and the first frame already shows one second less: a stamp 10
    // minutes old leaves 20:00 and reads 19:59. Without a stamp the text is "Full" even at 3
    // lives. However old the stamp, one life is returned: 0 lives after 600 minutes become 1, not
    // 5. At 4 lives, exactly 30 minutes is enough to reach 5 and end the countdown.
    for (const Case& c :
         {Case{{5, -1}, "5", "Full", 5}, Case{{5, 10}, "5", "Full", 5}, Case{{4, 10}, "4", "19:59", 4},
          Case{{3, -1}, "3", "Full", 3}, Case{{1, 0}, "1", "29:59", 1},
          // Long ago: one life at once, and the fresh stamp starts the next full countdown.
          Case{{2, 120}, "3", "29:59", 3}, Case{{0, 600}, "1", "29:59", 1}, Case{{4, 30}, "5", "Full", 5}}) {
        SCOPED_TRACE(std::string(c.count) + " " + c.timer);
        MenuBed bed;
        OpenWith(bed, c.start);
        EXPECT_EQ(Count(bed), c.count);
        EXPECT_EQ(Timer(bed), c.timer);
        EXPECT_EQ(bed.storage.User().Health, c.healthAfter);
        EXPECT_TRUE(bed.w.t.errors.empty()) << bed.w.t.errors.front();
    }
}

TEST(HealthView, TheFullTextFollowsTheCurrentLanguage) {
    MenuBed bed;
    // Set after the bed is built, because its constructor switches the language to English.
    engine::LocalizationSettings::SetCurrentLanguage("Russian");
    OpenWith(bed, {5, -1});
    EXPECT_EQ(Timer(bed), "Полный");
    engine::LocalizationSettings::SetCurrentLanguage("English");
    // Adding zero lives keeps the count at 5 but makes the view write its text again. The check
    // comes after this change, so it does not show whether switching the language alone would
    // redraw the label.
    bed.storage.AddHealth(0);
    EXPECT_EQ(Timer(bed), "Full");
}

TEST(HealthView, CountsDownOncePerSecondOfGameTimeAndStandsStillWhileTimeIsPaused) {
    MenuBed bed;
    OpenWith(bed, {4, 10});
    // Three seconds at the default quarter-second step are twelve frames, yet the label drops by
    // three: 19:59 to 19:56.
    bed.Seconds(3);
    EXPECT_EQ(Timer(bed), "19:56");
    // The scale is static engine state, so it is put back to 1 before the countdown is expected to
    // move again.
    engine::Time::SetTimeScale(0);
    bed.Seconds(5);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Timer(bed), "19:56");
    bed.Seconds(1);
    EXPECT_EQ(Timer(bed), "19:55");
}

TEST(HealthView, AtZeroOneLifeComesBackAndTheNextAfterAnotherThirtyMinutes) {
    MenuBed bed;
    // 29 minutes 58 seconds have passed, which leaves two seconds; the first frame shows one of
    // them gone.
    OpenWith(bed, {3, 29.0 + 58.0 / 60});
    EXPECT_EQ(Timer(bed), "00:01");
    bed.Seconds(1);
    EXPECT_EQ(bed.storage.User().Health, 4);
    EXPECT_EQ(Count(bed), "4");
    EXPECT_EQ(Timer(bed), "29:59");

    // From 29:59, which is 1799 seconds, 1798 steps leave 00:01. One-second steps keep this to
    // 1798 frames instead of 7192.
    bed.Seconds(29 * 60 + 58, 1);
    EXPECT_EQ(Timer(bed), "00:01");
    EXPECT_EQ(bed.storage.User().Health, 4);
    bed.Seconds(1, 1);
    EXPECT_EQ(bed.storage.User().Health, 5);
    EXPECT_EQ(Timer(bed), "Full");
    EXPECT_FALSE(bed.Get<game::HealthView>("Canvas/Lives")->IsCounting());
}

TEST(HealthView, ALivesChangeDuringACountdownOnlyUpdatesTheLivesLabel) {
    MenuBed bed;
    OpenWith(bed, {4, 10});
    bed.Seconds(2);
    // A countdown restarted by this change would read 29:59; the expected 19:57 is just the two
    // seconds already run.
    bed.storage.AddHealth(-1);
    EXPECT_EQ(Count(bed), "3");
    EXPECT_EQ(Timer(bed), "19:57");
    bed.Seconds(1);
    EXPECT_EQ(Timer(bed), "19:56");

    // Full lives end the countdown.
    bed.storage.AddHealth(2);
    EXPECT_EQ(Timer(bed), "Full");
    // Two further seconds would let a countdown that had not really ended write over "Full".
    bed.Seconds(2);
    EXPECT_EQ(Timer(bed), "Full");
}

TEST(HealthView, ACountdownEndingInItsFirstStepLeavesTheNextOneInCharge) {
    MenuBed bed;
    // Half a second is left, so this countdown ends during its very first step, returns a life (2
    // to 3) and is followed at once by a new one from thirty minutes.
    OpenWith(bed, {2, 29.0 + 59.5 / 60});
    EXPECT_EQ(bed.storage.User().Health, 3);
    EXPECT_EQ(Timer(bed), "29:59");
    ASSERT_TRUE(bed.Get<game::HealthView>("Canvas/Lives")->IsCounting());
    // A further change must not start a second countdown beside the running one.
    bed.Seconds(1);
    // One second before this change and one after bring 29:59 to 29:57, so the running countdown
    // neither restarts nor ticks twice.
    bed.storage.AddHealth(-1);
    bed.Seconds(1);
    EXPECT_EQ(Timer(bed), "29:57");
}

TEST(HealthView, ADamagedStampIsLoggedAndShownAsNoStampStored) {
    MenuBed bed;
    bed.storage.SetUser(MenuBed::Profile(3, 2));
    // The same key that StoreStamp writes, here holding text that is no date.
    bed.prefs.SetString("HealthRecovery", "yesterday at noon");
    bed.Open(Lives());
    bed.w.t.Frames(1);
    EXPECT_EQ(Count(bed), "3");
    EXPECT_EQ(Timer(bed), "Full");
    ASSERT_EQ(bed.w.t.errors.size(), 1u);
    EXPECT_NE(bed.w.t.errors[0].find("HealthView: the stored recovery time cannot be read"),
              std::string::npos);

    // The next change writes a sound stamp, and the countdown runs from it.
    bed.storage.AddHealth(-1);
    EXPECT_EQ(Timer(bed), "29:59");
}

TEST(HealthView, TheDeveloperOperationsAddAndTakeOneLife) {
    MenuBed bed;
    OpenWith(bed, {5, -1});
    auto* view = bed.Get<game::HealthView>("Canvas/Lives");
    // Leaving full lives starts a countdown from thirty minutes; getting back to five ends it.
    view->RemoveHealth();
    EXPECT_EQ(Count(bed), "4");
    EXPECT_EQ(Timer(bed), "29:59");
    view->AddHealth();
    EXPECT_EQ(Count(bed), "5");
    EXPECT_EQ(Timer(bed), "Full");
}
