/*
 * Drives the booster purchase screen inside a loaded level and checks both ways to get a booster:
 * paying gold with Buy and watching a rewarded video with Watch. The fixture loads the start-up
 * and level scenes, lets the screen run its first frames and makes the main screen current. A test
 * then usually calls Offer, clicks a button by its scene path and reads the outcome from the
 * profile, the recorded calls and the analytics reports. The constructor and Offer both empty the
 * call list, so later checks see what the test's own action caused.
 */
#include "game/UI/Game/HelpBueViewState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Services/Monetization/MonetizationBed.h"
#include "game/Services/Monetization/RewardedAds.h"

namespace {

using composition_test::Report;
using game::HelpBueViewState;
using game::HelpType;
using monetization_test::MonetizationBed;
using monetization_test::QuickAds;
using Lines = std::vector<std::string>;
using Reports = std::vector<Report>;

// Takes the quick simulation settings and changes one switch: with noFill set, a rewarded video
// request finds no ad to show.
engine::AdsSimulation Ads(bool noFill) {
    engine::AdsSimulation s = QuickAds();
    s.rewardedNoFill = noFill;
    return s;
}

// The level scene with the purchase screen, the main screen current and `gold` in the profile.
class HelpBueViewStateTest : public ::testing::Test {
  protected:
    // The ads settings pass through the initializer because the bed needs them at construction,
    // before the body loads any scene.
    explicit HelpBueViewStateTest(bool noVideo = false) : bed(Ads(noVideo)) {
        // The language is static state, and the description test leaves it on Russian. Without
        // this reset a later test in the same run could get Russian text where it expects "Compass
        // EN".
        engine::LocalizationSettings::SetCurrentLanguage("English");
        bed.LoadStartUp();
        bed.LoadLevel(MonetizationBed::PurchaseScreen());
        screen = bed.Get<HelpBueViewState>("Purchase");
        // The screen registers itself and hides during these frames, so they must pass before the
        // machine enters a state.
        bed.w.t.Frames(3);
        bed.Machine().EnterIn(bed.MainScreen());
        MonetizationBed::TakeCalls();
    }
    // The player opens the screen on `type` with `gold`, as a booster button does.
    void Offer(HelpType type, int gold = 0) {
        // Gold and booster are set before the screen is entered. Entering makes the main screen
        // record its exit, which the last line discards.
        bed.storage.SetGold(gold);
        screen->SetHelp(type);
        bed.Machine().EnterIn(screen);
        MonetizationBed::TakeCalls();
    }
    void Click(const char* button) {
        bed.Get<engine::Button>(std::string("Purchase/") + button)->OnPointerClick({});
    }
    bool Shown() { return bed.Get<engine::CanvasGroup>("Purchase")->Alpha() == 1.0f; }
    std::string Icon() {
        const auto& sprite = bed.Get<engine::Image>("Purchase/Icon")->GetSprite();
        // A missing sprite reads as an empty path, so a comparison fails instead of dereferencing
        // null.
        return sprite ? sprite->AssetPath() : "";
    }
    std::string Description() { return bed.Get<engine::Text>("Purchase/Description")->GetText(); }
    int Gold() const { return bed.storage.User().Gold; }
    bool Has(HelpType type) const { return bed.storage.HasHelp(type); }
    // The profile as the cloud holds it once every write has landed.
    game::UserData Stored() {
        // Writes land in the cloud with a delay, so they are settled before the JSON is read.
        profiletest::Settle();
        return game::UserData::FromJson(bed.cloud.Values().at("user"));
    }
    void FinishVideo() {
        // The wait for the ad to appear has to come first: right after the click no ad is up yet,
        // so waiting only for its absence would end at once. The extra frames let the reward be
        // handled.
        bed.FramesUntil([this] { return bed.w.ads.AdOnScreen().has_value(); });
        bed.FramesUntil([this] { return !bed.w.ads.AdOnScreen().has_value(); });
        bed.w.t.Frames(2);
    }

    MonetizationBed bed;
    HelpBueViewState* screen = nullptr;
};

TEST_F(HelpBueViewStateTest, AtItsFirstFrameItRegistersAsAScreenAndHides) {
    EXPECT_FALSE(Shown());
    // The screen was already hidden by its own first frames; entering it makes the current state
    // exit, hence the single Main.Exit.
    bed.Machine().EnterIn(screen);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(MonetizationBed::TakeCalls(), Lines{"Main.Exit"});
    bed.Machine().EnterIn(bed.MainScreen());
    EXPECT_FALSE(Shown());
}

TEST_F(HelpBueViewStateTest, SetHelpShowsTheBoostersPictureAndDescriptionWithoutOpeningTheScreen) {
    struct Case {
        const char* language;
        HelpType type;
        // Only the exact string "Russian" selects the Russian text. "Deutsch", lower-case
        // "russian" and "Russian " with a trailing space all fall back to English.
        const char* description;
    } cases[] = {
        {"Russian", HelpType::Freeze, "Freeze RU"},    {"English", HelpType::Freeze, "Freeze EN"},
        {"Deutsch", HelpType::Magnet, "Magnet EN"},    {"russian", HelpType::Compass, "Compass EN"},
        {"Russian ", HelpType::Compass, "Compass EN"}, {"Russian", HelpType::Magnet, "Magnet RU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine::LocalizationSettings::SetCurrentLanguage(c.language);
        screen->SetHelp(c.type);
        EXPECT_EQ(Description(), c.description);
        EXPECT_EQ(screen->GetDescription(), c.description);
        EXPECT_EQ(Icon(), "sprites/boosters/" + std::string(game::ToString(c.type)) + ".svg");
        ASSERT_NE(screen->CurrentModel(), nullptr);
        EXPECT_EQ(screen->CurrentModel()->Type, c.type);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(HelpBueViewStateTest, AKindTheCatalogueLacksFailsAndKeepsThePreviousOffer) {
    screen->SetHelp(HelpType::Compass);
    try {
        screen->SetHelp(HelpType::Backlight);
        // Reached only if SetHelp returns normally; without it the test would pass when nothing is
        // thrown.
        ADD_FAILURE() << "no error";
    } catch (const engine::MissingArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "model");
    }
    // The failed call must leave model, picture and text together on Compass, not half switched to
    // the new kind.
    EXPECT_EQ(screen->CurrentModel()->Type, HelpType::Compass);
    EXPECT_EQ(Icon(), "sprites/boosters/Compass.svg");
    EXPECT_EQ(Description(), "Compass EN");
}

TEST_F(HelpBueViewStateTest, BuyingWithEnoughGoldPaysThePriceOwnsTheBoosterReturnsToPlayAndReports) {
    struct Case {
        int gold;
        // Freeze costs 200: exactly 200 is enough and leaves 0, 201 leaves 1 and 1000 leaves 800.
        int left;
    } cases[] = {{200, 0}, {201, 1}, {1000, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // Each round ends with Freeze owned, so it is used up again here; otherwise the ownership
        // check after the click would pass without a purchase.
        bed.storage.AddHelp(HelpType::Freeze);
        bed.storage.TryUserHelp(HelpType::Freeze);
        Offer(HelpType::Freeze, c.gold);
        std::vector<int> notified;
        // Subscribed after Offer, so the gold set there is not in the list and one purchase must
        // give exactly one notification.
        bed.storage.OnGoldChanged.Subscribe(
            engine::Delegate<void(int)>::Of(&notified, [&notified](int gold) { notified.push_back(gold); }));
        const std::size_t reportsBefore = bed.w.Reports().size();
        std::size_t reportsAtAnnouncement = 0;
        // Captures the report count at the moment of the announcement. It must still equal
        // reportsBefore, which proves the purchase report is sent after OnUpdateData and not
        // before it.
        monetization_test::BusListener::s_onUpdateData = [&] {
            reportsAtAnnouncement = bed.w.Reports().size();
        };

        Click("Buy");

        EXPECT_EQ(Gold(), c.left);
        EXPECT_EQ(notified, std::vector<int>{c.left});
        EXPECT_TRUE(Has(HelpType::Freeze));
        EXPECT_FALSE(Shown());
        EXPECT_EQ(MonetizationBed::TakeCalls(), (Lines{"Main.Enter", "OnUpdateData"}));
        const Reports reports = bed.w.Reports();
        ASSERT_EQ(reports.size(), reportsBefore + 1);
        EXPECT_EQ(reports.back(), (Report{"Help", R"({"BueForGold":"Freeze"})"}));
        EXPECT_EQ(reportsAtAnnouncement, reportsBefore) << "reported after the announcement";
        const game::UserData stored = Stored();
        EXPECT_EQ(stored.Gold, c.left);
        // Stored boosters are found by position: index 1 is Freeze here, and index 2 is Compass in
        // the video test.
        EXPECT_TRUE((*stored.Helps)[1].Has);
        // The delegate is matched by its target, as the lambda differs from the subscribed one.
        // Left in place, it would write to this round's destroyed vector during the next round.
        bed.storage.OnGoldChanged.Unsubscribe(engine::Delegate<void(int)>::Of(&notified, [](int) {}));
    }
}

TEST_F(HelpBueViewStateTest, OneGoldShortOnlyLogsAndChangesNothing) {
    Offer(HelpType::Magnet, 299);
    // Created after Offer, so the log holds only what the refused click writes. The refusal is an
    // info line, not an error.
    profiletest::LogRecorder log;
    Click("Buy");
    EXPECT_EQ(log.Lines(), Lines{"I: Нет бабла"});
    EXPECT_EQ(Gold(), 299);
    EXPECT_FALSE(Has(HelpType::Magnet));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(MonetizationBed::TakeCalls().empty());
    EXPECT_TRUE(bed.w.Reports().empty());
    EXPECT_TRUE(bed.w.t.errors.empty());
}

TEST_F(HelpBueViewStateTest, BuyingABoosterAlreadyOwnedStillTakesThePrice) {
    bed.storage.AddHelp(HelpType::Compass);
    Offer(HelpType::Compass, 600);
    Click("Buy");
    // 600 minus the Compass price of 250 leaves 350; ownership does not stop the charge.
    EXPECT_EQ(Gold(), 350);
    EXPECT_TRUE(Has(HelpType::Compass));
}

TEST_F(HelpBueViewStateTest, EitherButtonBeforeAnyBoosterIsOnOfferFailsAndChangesNothing) {
    bed.storage.SetGold(1000);
    bed.Machine().EnterIn(screen);
    MonetizationBed::TakeCalls();
    Click("Buy");
    Click("Watch");
    // Through a button the exception ends up in the error list, one entry for each click, while
    // the direct calls below let it reach the caller.
    EXPECT_EQ(bed.w.t.errors.size(), 2u);
    for (const std::string& error : bed.w.t.errors)
        EXPECT_NE(error.find("MissingObjectError"), std::string::npos) << error;
    EXPECT_THROW(screen->OnClickBueHelp(), engine::MissingObjectError);
    EXPECT_THROW(screen->OnClickReward(), engine::MissingObjectError);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_TRUE(bed.w.Reports().empty());
    EXPECT_TRUE(MonetizationBed::TakeCalls().empty());
    EXPECT_TRUE(Shown());
}

TEST_F(HelpBueViewStateTest, AVideoWatchedToItsEndGrantsTheBoosterReturnsToPlayAndReportsStartAndFinish) {
    Offer(HelpType::Compass);
    Click("Watch");
    // All three events are out as soon as the click returns, before a frame has run and before
    // anything is granted.
    const Reports start = {{"Help", R"({"BueForReward":"Compass"})"},
                           {"Ads", R"({"RewardStart":"Help: Level_4"})"},
                           {"Ads", R"({"RewardStart":"HelpName: Compass"})"}};
    EXPECT_EQ(bed.w.Reports(), start);
    EXPECT_FALSE(Has(HelpType::Compass));
    bed.w.t.Frames(1);
    EXPECT_TRUE(Shown()) << "the screen stays while the video plays";
    bool ownedAtAnnouncement = false;
    std::size_t reportsAtAnnouncement = 0;
    // Samples ownership and report count inside the announcement: the booster must already be
    // owned while the count is still 3, so the order is grant, announcement, finish events.
    monetization_test::BusListener::s_onUpdateData = [&] {
        ownedAtAnnouncement = Has(HelpType::Compass);
        reportsAtAnnouncement = bed.w.Reports().size();
    };

    FinishVideo();

    EXPECT_TRUE(Has(HelpType::Compass));
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(MonetizationBed::TakeCalls(), (Lines{"Main.Enter", "OnUpdateData"}));
    EXPECT_TRUE(ownedAtAnnouncement);
    EXPECT_EQ(reportsAtAnnouncement, start.size()) << "the finish events follow the grant";
    Reports all = start;
    all.push_back({"Help", R"({"RewardCompleted":"Compass"})"});
    all.push_back({"Ads", R"({"RewardFinish":"Help: Level_4"})"});
    all.push_back({"Ads", R"({"RewardFinish":"HelpName: Compass"})"});
    EXPECT_EQ(bed.w.Reports(), all);
    EXPECT_TRUE((*Stored().Helps)[2].Has);
}

TEST_F(HelpBueViewStateTest, AVideoClosedEarlyGrantsNothingSendsNothingMoreAndTheScreenStays) {
    Offer(HelpType::Magnet);
    Click("Watch");
    // Closing works only on an ad that is already up, so the test waits for it first.
    bed.FramesUntil([this] { return bed.w.ads.AdOnScreen().has_value(); });
    bed.w.ads.CloseAd();
    bed.w.t.Frames(3);
    EXPECT_FALSE(Has(HelpType::Magnet));
    EXPECT_TRUE(Shown());
    // Just the three start events; an early close adds no finish event.
    EXPECT_EQ(bed.w.Reports().size(), 3u);
    EXPECT_TRUE(MonetizationBed::TakeCalls().empty());
}

TEST_F(HelpBueViewStateTest, TheRewardGrantsTheBoosterOnOfferWhenTheVideoEnds) {
    Offer(HelpType::Magnet);
    Click("Watch");
    // Changes the offer while the video is pending. The reward reads the current offer at the end,
    // so the start event names Magnet but the completed event and the grant name Compass.
    screen->SetHelp(HelpType::Compass);
    FinishVideo();
    EXPECT_TRUE(Has(HelpType::Compass));
    EXPECT_FALSE(Has(HelpType::Magnet));
    const Reports reports = bed.w.Reports();
    ASSERT_EQ(reports.size(), 6u);
    EXPECT_EQ(reports[2], (Report{"Ads", R"({"RewardStart":"HelpName: Magnet"})"}));
    EXPECT_EQ(reports[3], (Report{"Help", R"({"RewardCompleted":"Compass"})"}));
}

TEST_F(HelpBueViewStateTest, TheButtonsReachItOnlyWhileItIsEnabledAndOnceAfterReEnabling) {
    Offer(HelpType::Freeze, 1000);
    screen->SetEnabled(false);
    Click("Buy");
    EXPECT_EQ(Gold(), 1000);
    screen->SetEnabled(true);
    Click("Buy");
    // One price of 200 is taken. If re-enabling had subscribed the handler twice, the click would
    // leave 600.
    EXPECT_EQ(Gold(), 800);
}

// TEST_F builds its fixture without arguments, so the no-video setting needs a class of its own.
class HelpBueViewStateNoVideoTest : public HelpBueViewStateTest {
  protected:
    HelpBueViewStateNoVideoTest() : HelpBueViewStateTest(true) {}
};

TEST_F(HelpBueViewStateNoVideoTest, TheEarnButtonReportsItsThreeEventsEvenWhenNoVideoShows) {
    Offer(HelpType::Freeze);
    Click("Watch");
    // Gives a video ample frames to appear, so the checks below do not pass merely because it was
    // slow.
    bed.w.t.Frames(10);
    EXPECT_EQ(bed.w.Reports(), (Reports{{"Help", R"({"BueForReward":"Freeze"})"},
                                        {"Ads", R"({"RewardStart":"Help: Level_4"})"},
                                        {"Ads", R"({"RewardStart":"HelpName: Freeze"})"}}));
    EXPECT_FALSE(Has(HelpType::Freeze));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(bed.Running());
}

} // namespace
