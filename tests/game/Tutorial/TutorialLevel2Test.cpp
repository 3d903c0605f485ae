/*
 * Plays the second level's tutorial, which keeps the box locked from the start and is driven by
 * clicks on Freeze. The first click tops gold below 400 up to 400 and moves the finger to the buy
 * button, a purchase moves it back, and the second click unlocks the box and deactivates the
 * tutorial.
 */
#include "game/Tutorial/TutorialLevel2.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Tutorial/TutorialBed.h"

namespace {

using game::HelpType;
using tutorial_test::Lines;
using tutorial_test::Step;
using tutorial_test::TutorialBed;

// Two start buttons show the row's first two, Magnet and Freeze, so the button being taught is
// visible.
std::string Tutorial2(int levelNumber = 2) {
    return tutorial_test::TutorialObject(
        "TutorialLevel2", levelNumber,
        R"(, "_currentHelpButton": "Canvas/Boosters/Freeze", "_startOpenButtons": 2)");
}

class TutorialLevel2Test : public TutorialBed {
  protected:
    void Play(int number = 2) { TutorialBed::Play(number, Tutorial2()); }
    game::TutorialLevel2* Tutorial() { return TutorialOf<game::TutorialLevel2>(); }
};

TEST_F(TutorialLevel2Test, ItsStartShowsTwoButtonsHoldsTheBoxAndPointsAtTheFreeze) {
    Play();
    EXPECT_EQ(ButtonsShown(), (Lines{"Magnet", "Freeze"}));
    EXPECT_FALSE(Box().IsActive());
    // One tap would open an unlocked box, so the closed lid shows that the lock holds.
    TapBox();
    EXPECT_FALSE(Box().IsOpen()) << "taps are ignored";
    EXPECT_TRUE(FingerShown());
    EXPECT_TRUE(FingerOn("Freeze"));
    EXPECT_FALSE(Shown("Offers"));
    EXPECT_TRUE(Shown("Canvas/Progress")) << "the progress display stays";
    EXPECT_EQ(Noted("On"), Lines{"OnStartTimer"}) << "the countdown is left alone";
    EXPECT_EQ(TutorialReports(), Lines{Step(2, "Start")});
}

TEST_F(TutorialLevel2Test, TheFirstFreezeClickLeadsToTheBuyButtonAndTheSecondCompletes) {
    profile.SetGold(120);
    Play();
    Click("Freeze");
    EXPECT_EQ(profile.User().Gold, 400);
    EXPECT_TRUE(FingerOn("Buy"));
    EXPECT_FALSE(Box().IsActive());
    Buy(HelpType::Freeze);
    EXPECT_TRUE(FingerOn("Freeze"));
    Click("Freeze");
    EXPECT_TRUE(Box().IsActive());
    EXPECT_FALSE(FingerShown());
    EXPECT_TRUE(Shown("Offers"));
    EXPECT_NE(Find("Tutorial"), nullptr) << "deactivated, not destroyed";
    EXPECT_FALSE(Find("Tutorial")->ActiveSelf());
    // Two clicks give one click report: the second is reported as the completion instead.
    EXPECT_EQ(TutorialReports(),
              (Lines{Step(2, "Start"), Step(2, "OnClickMagneteButton"), Step(2, "Comleted")}));
    Click("Freeze");
    EXPECT_EQ(TutorialReports().size(), 3u) << "later clicks reach nobody";
    EXPECT_EQ(Noted("On"), Lines{"OnStartTimer"});
}

TEST_F(TutorialLevel2Test, OnlyClicksAreCountedSoAnOwnedFreezeStillGoesThroughBothSteps) {
    profile.SetGold(900);
    Own(HelpType::Freeze);
    Play();
    // The bed's Freeze button has no skill behind it, so a click just notes itself and ownership
    // is not spent.
    Click("Freeze");
    EXPECT_EQ(Tutorial()->CountSkillClick(), 1);
    EXPECT_TRUE(FingerOn("Buy"));
    EXPECT_EQ(profile.User().Gold, 900) << "no top-up above 400";
    Click("Freeze");
    EXPECT_FALSE(Find("Tutorial")->ActiveSelf());
}

TEST_F(TutorialLevel2Test, EveryReplayRunsItAgainWithTheTopUp) {
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        // Lowered each round, as the previous click left 400.
        profile.SetGold(10);
        Play();
        Click("Freeze");
        EXPECT_EQ(profile.User().Gold, 400);
        EXPECT_FALSE(Box().IsActive());
    }
    EXPECT_FALSE(prefs.HasKey("TutorialLevel2"));
}

TEST_F(TutorialLevel2Test, OnAnyOtherLevelItRemovesItselfAndTouchesNothing) {
    for (int number : {1, 3}) {
        SCOPED_TRACE(number);
        Play(number);
        EXPECT_EQ(Tutorial(), nullptr);
        EXPECT_EQ(ButtonsShown(), tutorial_test::BoosterNames);
        EXPECT_TRUE(Box().IsActive());
        EXPECT_TRUE(Shown("Offers"));
        EXPECT_FALSE(FingerShown());
        // The tutorial is gone, so the click has no one to report it; the empty list covers both
        // levels played.
        Click("Freeze");
        EXPECT_EQ(TutorialReports(), Lines{});
    }
}

} // namespace
