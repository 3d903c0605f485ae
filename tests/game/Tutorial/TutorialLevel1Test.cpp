/*
 * Plays the first level's tutorial and reads its progress from the finger, the box lock, the
 * booster row, the hidden objects and the reports. Play opens the level, GuideThrough carries out
 * guided finds, and clicks on the Magnet button then lead through the purchase to completion. The
 * order matters: a release locks the box until its item is placed, and after the fifth placement
 * the box stays locked until the second Magnet click is counted. Several tests stop at that fifth
 * placement to vary the gold or the ownership.
 */
#include "game/Tutorial/TutorialLevel1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/Game/ItemPlace.h"
#include "game/Tutorial/TutorialBed.h"

namespace {

using game::HelpType;
using tutorial_test::ItemNames;
using tutorial_test::Lines;
using tutorial_test::Step;
using tutorial_test::TutorialBed;

// Five finds out of the six items leave the Pan in the box for the magnet to release. Button index
// 0 is the first of the row, Magnet.
std::string Tutorial1(int levelNumber = 1) {
    return tutorial_test::TutorialObject("TutorialLevel1", levelNumber,
                                         R"(, "_progressView": "Canvas/Progress", "_startOpenButtons": 0,
                                            "_needFindItemCount": 5, "_openButtonIndex": 0)");
}

class TutorialLevel1Test : public TutorialBed {
  protected:
    void Play(int number = 1) { TutorialBed::Play(number, Tutorial1()); }
    game::TutorialLevel1* Tutorial() { return TutorialOf<game::TutorialLevel1>(); }
    bool Lit(const std::string& name) { return Get<game::ItemPlace>("Level1/Places/" + name).IsHighlight(); }
    // Opens the box, then releases, touches and places the first `count` items.
    void GuideThrough(int count) {
        // This first tap opens the box and releases nothing, so the loop's taps do the releasing:
        // a count of 5 means six taps and five items out.
        TapBox();
        for (int i = 0; i < count; ++i) {
            ReleaseAndLand();
            Touch(ItemNames[i]);
            // The placement is what unlocks the box; without it the next turn's tap would be
            // ignored.
            PlaceItem(ItemNames[i]);
        }
    }
};

TEST_F(TutorialLevel1Test, OnAnyOtherLevelItRemovesItselfAndTouchesNothing) {
    Play(2);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(ButtonsShown(), tutorial_test::BoosterNames) << "the row stays as the scene has it";
    EXPECT_FALSE(FingerShown());
    EXPECT_TRUE(Shown("Offers"));
    EXPECT_TRUE(Shown("Canvas/Progress"));
    EXPECT_EQ(Noted("On"), Lines{"OnStartTimer"}) << "only the main screen's start";
    TapBox();
    TapBox();
    EXPECT_NE(Find("Cup"), nullptr);
    EXPECT_TRUE(Box().IsActive()) << "no lock after a release";
    EXPECT_EQ(TutorialReports(), Lines{});
}

TEST_F(TutorialLevel1Test, ItsStartHoldsTheCountdownAfterTheMainScreenAndPointsAtTheBox) {
    Play();
    EXPECT_EQ(Noted("On"), (Lines{"OnStartTimer", "OnStopTimer"}));
    EXPECT_EQ(ButtonsShown(), Lines{}) << "no booster button shows at the start";
    EXPECT_FALSE(Shown("Offers"));
    EXPECT_FALSE(Shown("Canvas/Progress"));
    EXPECT_TRUE(FingerShown());
    EXPECT_TRUE(FingerOn("Box"));
    EXPECT_TRUE(Box().IsActive());
    EXPECT_EQ(TutorialReports(), Lines{Step(1, "Start")});
}

TEST_F(TutorialLevel1Test, AGuidedFindLocksTheBoxLightsThePlaceAndFollowsTheItemToItsPlace) {
    Play();
    TapBox(); // opens, releases nothing
    EXPECT_TRUE(FingerShown());
    TapBox();
    EXPECT_FALSE(Box().IsActive());
    EXPECT_FALSE(FingerShown()) << "hidden while the item jumps";
    EXPECT_TRUE(Lit("Cup"));
    EXPECT_FALSE(Lit("Apple"));
    TapBox();
    EXPECT_NE(Find("Level1/Box/Items/Apple"), nullptr) << "a locked box releases nothing";
    Seconds(1);
    EXPECT_TRUE(FingerShown());
    // The Cup and its place stand in the room, so their points go through the camera, while Box is
    // an anchor on the canvas and is compared directly.
    EXPECT_TRUE(FingerPointsAt("Cup"));
    Touch("Cup");
    EXPECT_TRUE(FingerPointsAt("Level1/Places/Cup"));
    PlaceItem("Cup");
    EXPECT_TRUE(FingerOn("Box"));
    EXPECT_TRUE(Box().IsActive());
    EXPECT_EQ(TutorialReports(), (Lines{Step(1, "Start"), Step(1, "OnSpawnItem: Cup"),
                                        Step(1, "OnTakeItem: Cup"), Step(1, "OnAddItemRoom: Cup")}));
}

TEST_F(TutorialLevel1Test, ATouchBeforeAnyReleaseFindsNoPlaceAndLeavesTheFingerOnTheBox) {
    Play();
    // The Cup is still inside the box, so the take is raised on the bus by hand, with no release
    // before it.
    game::Item* waiting = &Get<game::Item>("Level1/Box/Items/Cup");
    game::EventBusSystem::EventBus::RaiseEvent<game::IBoxItem>(
        [waiting](game::IBoxItem& i) { i.OnTakeItem(waiting); });
    EXPECT_TRUE(FingerOn("Box"));
    EXPECT_EQ(TutorialReports().back(), Step(1, "OnTakeItem: Cup"));
    // The places answer a query for no item with the missing-argument error, which the bus logs.
    ASSERT_FALSE(w.t.errors.empty());
    EXPECT_NE(w.t.errors.back().find("Parameter 'item'"), std::string::npos) << w.t.errors.back();
}

TEST_F(TutorialLevel1Test, TheFifthPlacementShowsTheMagnetButtonAndKeepsTheBoxLocked) {
    Play();
    GuideThrough(4);
    EXPECT_EQ(ButtonsShown(), Lines{}) << "not before the fifth";
    ReleaseAndLand();
    // This item is placed without a touch, which shows that the placement alone is counted.
    PlaceItem(ItemNames[4]);
    EXPECT_EQ(ButtonsShown(), Lines{"Magnet"});
    EXPECT_TRUE(FingerOn("Magnet"));
    EXPECT_FALSE(Box().IsActive());
    TapBox();
    EXPECT_NE(Find("Level1/Box/Items/Pan"), nullptr);
}

TEST_F(TutorialLevel1Test, ANewPlayerBuysAndUsesTheMagnetAndTheTutorialCompletes) {
    profile.SetGold(150);
    Play();
    GuideThrough(5);
    int notices = 0;
    // Subscribed after SetGold and the guided finds, so notices counts just what the click
    // changes.
    auto count = engine::Delegate<void(int)>::Of(this, [&notices](int) { ++notices; });
    profile.OnGoldChanged.Subscribe(count);
    Take();
    Click("Magnet"); // not owned: the purchase screen would open
    EXPECT_EQ(profile.User().Gold, 400);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(FingerOn("Buy"));
    Buy(HelpType::Magnet);
    EXPECT_TRUE(FingerOn("Magnet")) << "back on the button after the purchase";
    Click("Magnet"); // owned: the magnet releases the Pan and carries it home
    // The delegate refers to the local notices, so it has to leave the profile before the test
    // returns.
    profile.OnGoldChanged.Unsubscribe(count);
    EXPECT_TRUE(w.Logged("Hide"));
    EXPECT_TRUE(Box().IsActive()) << "given back after the magnet's release locked it";
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(Find("Tutorial")->ActiveSelf());
    EXPECT_TRUE(Shown("Canvas/Progress"));
    EXPECT_TRUE(Shown("Offers"));
    EXPECT_EQ(Noted("On"), Lines{"OnStartTimer"});
    EXPECT_FALSE(Lit("Pan")) << "only the guided finds are lit";
    Seconds(1.5f);
    EXPECT_TRUE(Placed("Pan"));

    // Start, three reports for each of five finds, then three more make 19. The second click
    // releases the Pan before the tutorial counts it, so that release is reported, but the Pan
    // lands after completion and adds nothing.
    Lines expected{Step(1, "Start")};
    for (int i = 0; i < 5; ++i)
        for (const char* what : {"OnSpawnItem: ", "OnTakeItem: ", "OnAddItemRoom: "})
            expected.push_back(Step(1, what + ItemNames[i]));
    expected.push_back(Step(1, "OnClickMagneteButton"));
    expected.push_back(Step(1, "OnSpawnItem: Pan"));
    expected.push_back(Step(1, "Comleted"));
    EXPECT_EQ(TutorialReports(), expected);
}

TEST_F(TutorialLevel1Test, TheGoldTopUpOnlyRaisesGoldBelowFourHundred) {
    struct Case {
        int gold, after, notices;
    };
    // 399 and 400 are the two sides of the limit: 399 is raised with one notice, 400 stays and
    // gives none.
    for (const Case& c :
         {Case{0, 400, 1}, Case{150, 400, 1}, Case{399, 400, 1}, Case{400, 400, 0}, Case{950, 950, 0}}) {
        SCOPED_TRACE(c.gold);
        profile.SetGold(c.gold);
        Play();
        GuideThrough(5);
        int notices = 0;
        auto count = engine::Delegate<void(int)>::Of(this, [&notices](int) { ++notices; });
        profile.OnGoldChanged.Subscribe(count);
        Click("Magnet");
        profile.OnGoldChanged.Unsubscribe(count);
        EXPECT_EQ(profile.User().Gold, c.after);
        EXPECT_EQ(notices, c.notices);
    }
}

TEST_F(TutorialLevel1Test, AnOwnedMagnetIsUsedByTheFirstClickWhichStillLeadsToTheBuyButton) {
    Own(HelpType::Magnet);
    Play();
    GuideThrough(5);
    // The button's own action runs first and spends the owned magnet on the Pan; the tutorial then
    // counts the click as 1 of 2.
    Click("Magnet");
    EXPECT_EQ(Tutorial()->CountSkillClick(), 1);
    EXPECT_FALSE(Owns(HelpType::Magnet));
    EXPECT_TRUE(FingerOn("Buy")) << "the click is counted, whatever the button did";
    Seconds(1.5f);
    EXPECT_TRUE(Placed("Pan")) << "a sixth placement before completion changes nothing else";
    EXPECT_EQ(Tutorial()->FindedItemsCount(), 6);
    EXPECT_TRUE(Find("Tutorial")->ActiveSelf());
    Click("Magnet"); // now not owned: only counted, and it completes
    EXPECT_FALSE(Find("Tutorial")->ActiveSelf());
    EXPECT_EQ(TutorialReports().back(), Step(1, "Comleted"));
}

TEST_F(TutorialLevel1Test, EveryReplayRunsItAgainTopUpIncludedAndNothingIsStored) {
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        // The first round leaves 400 gold, so it is lowered again to make the second top-up
        // visible.
        profile.SetGold(100);
        Play();
        GuideThrough(5);
        Click("Magnet");
        EXPECT_EQ(profile.User().Gold, 400);
        const Lines reports = TutorialReports();
        // Reports pile up over both openings, so the second round must find two starts.
        EXPECT_EQ(std::count(reports.begin(), reports.end(), Step(1, "Start")), play + 1);
    }
    for (const char* key : {"TutorialLevel1", "TutorialLevel2", "TutorialLevel3"})
        EXPECT_FALSE(prefs.HasKey(key)) << key;
}

} // namespace
