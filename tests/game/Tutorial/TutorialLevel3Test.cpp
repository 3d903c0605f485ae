/*
 * Plays the third level's tutorial, which teaches two boosters in turn. Two Compass clicks unlock
 * the box, three items are released and placed, and two Backlight clicks then finish the lesson
 * and destroy the tutorial object. CompassLesson and ReleaseThree drive the first stages and must
 * run in that order, because taps do nothing while the box is locked. One click count runs on from
 * the first lesson into the second.
 */
#include "game/Tutorial/TutorialLevel3.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Tutorial/TutorialBed.h"

namespace {

using game::HelpType;
using tutorial_test::ItemNames;
using tutorial_test::Lines;
using tutorial_test::Step;
using tutorial_test::TutorialBed;

// Three start buttons leave out Backlight, the last of the row, until its own lesson.
std::string Tutorial3(int levelNumber = 3) {
    return tutorial_test::TutorialObject("TutorialLevel3", levelNumber,
                                         R"(, "_compasHelpButton": "Canvas/Boosters/Compass",
                                            "_backlightHelpButton": "Canvas/Boosters/Backlight", "_startOpenButtons": 3)");
}

class TutorialLevel3Test : public TutorialBed {
  protected:
    void Play(int number = 3) { TutorialBed::Play(number, Tutorial3()); }
    game::TutorialLevel3* Tutorial() { return TutorialOf<game::TutorialLevel3>(); }
    // Both compass clicks, with the purchase between them.
    void CompassLesson() {
        Click("Compass");
        Buy(HelpType::Compass);
        Click("Compass");
    }
    // Opens the box and releases and lands three items.
    void ReleaseThree() {
        TapBox();
        // The lock comes with the third release, so all three taps still work without a placement
        // between them.
        for (int i = 0; i < 3; ++i)
            ReleaseAndLand();
    }
};

TEST_F(TutorialLevel3Test, ItsStartShowsThreeButtonsHoldsTheBoxAndPointsAtTheCompass) {
    Play();
    EXPECT_EQ(ButtonsShown(), (Lines{"Magnet", "Freeze", "Compass"}));
    EXPECT_FALSE(Box().IsActive());
    EXPECT_TRUE(FingerOn("Compass"));
    EXPECT_FALSE(Shown("Offers"));
    EXPECT_EQ(TutorialReports(), Lines{Step(3, "Start")});
}

TEST_F(TutorialLevel3Test, TheCompassLessonLeadsToTheBuyButtonThenGivesTheBoxBackAndStopsCounting) {
    profile.SetGold(50);
    Play();
    Click("Compass");
    EXPECT_EQ(profile.User().Gold, 400);
    EXPECT_TRUE(FingerOn("Buy"));
    Buy(HelpType::Compass);
    EXPECT_TRUE(FingerOn("Compass"));
    Click("Compass");
    EXPECT_TRUE(Box().IsActive());
    EXPECT_FALSE(FingerShown());
    Click("Compass");
    // Three clicks, yet a count of 2: the third came after the compass lesson ended. The report
    // numbers are the count before the click, so they read 0 and 1.
    EXPECT_EQ(Tutorial()->CountSkillClick(), 2) << "the compass's later clicks are not counted";
    EXPECT_EQ(TutorialReports(), (Lines{Step(3, "Start"), Step(3, "OnClickBusterButton: 0"),
                                        Step(3, "OnClickBusterButton: 1")}));
}

TEST_F(TutorialLevel3Test, TheHiddenObjectsReturnOnEveryLanding) {
    Play();
    CompassLesson();
    TapBox();
    TapBox();
    EXPECT_FALSE(Shown("Offers")) << "not while the first item jumps";
    Seconds(1);
    EXPECT_TRUE(Shown("Offers"));
    // Hidden again by hand, so that the second landing has something to bring back.
    Find("Offers")->SetActive(false);
    ReleaseAndLand();
    EXPECT_TRUE(Shown("Offers"));
}

TEST_F(TutorialLevel3Test, TheThirdReleaseLocksTheBoxBeforeAnyPlacement) {
    Play();
    CompassLesson();
    ReleaseThree();
    EXPECT_FALSE(Box().IsActive());
    // With the lock missing, this tap would release the fourth item, the Bottle.
    TapBox();
    EXPECT_NE(Find("Level1/Box/Items/" + ItemNames[3]), nullptr)
        << "taps are ignored from the third release on";
    EXPECT_FALSE(Shown("Canvas/Boosters/Backlight"));
}

TEST_F(TutorialLevel3Test, TheThirdPlacementOpensTheBacklightLessonWhichCompletesOnItsSecondClick) {
    profile.SetGold(0);
    Play();
    CompassLesson();
    ReleaseThree();
    // Whichever items are placed: here the third released one first.
    PlaceItem(ItemNames[2]);
    PlaceItem(ItemNames[0]);
    EXPECT_FALSE(Shown("Canvas/Boosters/Backlight"));
    PlaceItem(ItemNames[1]);
    EXPECT_TRUE(Shown("Canvas/Boosters/Backlight"));
    EXPECT_TRUE(FingerShown());
    EXPECT_TRUE(FingerOn("Backlight"));
    EXPECT_FALSE(Box().IsActive());

    // The compass lesson already raised the gold to 400, so it is lowered to show that the
    // Backlight's first click tops up as well.
    profile.SetGold(100);
    Click("Backlight");
    EXPECT_EQ(profile.User().Gold, 400);
    EXPECT_TRUE(Box().IsActive());
    EXPECT_TRUE(FingerOn("Buy"));
    Buy(HelpType::Backlight);
    EXPECT_TRUE(FingerOn("Backlight"));
    Click("Compass");
    // Two counted Compass clicks and one Backlight click make 3, and the extra Compass click
    // leaves it there.
    EXPECT_EQ(Tutorial()->CountSkillClick(), 3) << "the compass's clicks reach nobody";
    Click("Backlight");
    // The object itself is gone, so Find gives null and ActiveSelf could not be asked of it.
    EXPECT_EQ(Find("Tutorial"), nullptr) << "destroyed at completion";
    EXPECT_TRUE(Box().IsActive());
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(TutorialReports(),
              (Lines{Step(3, "Start"), Step(3, "OnClickBusterButton: 0"), Step(3, "OnClickBusterButton: 1"),
                     Step(3, "OnClickBusterButton: 2"), Step(3, "Comleted")}));
    EXPECT_EQ(Noted("On"), Lines{"OnStartTimer"}) << "the countdown is left alone";
}

TEST_F(TutorialLevel3Test, OnAnyOtherLevelItRemovesItselfAndTouchesNothing) {
    Play(2);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(ButtonsShown(), tutorial_test::BoosterNames);
    EXPECT_TRUE(Box().IsActive());
    Click("Compass");
    EXPECT_EQ(TutorialReports(), Lines{});
}

} // namespace
