/*
 * Checks when a level opens the purchase screen on the freeze booster: one scaled second after the
 * start if the profile holds none, and again when a freeze effect ends with none left. The fixture
 * builds a scene from the bed, makes the main screen current and clears the recorded calls. The
 * tests then move time in quarter-second frames or raise the freeze-off event on the bus, and read
 * the result from the purchase screen's opacity, its current model and the call list.
 */
#include "game/Services/Monetization/Offers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Services/Monetization/MonetizationBed.h"
#include "game/UI/Game/HelpBueViewState.h"

namespace {

using game::HelpBueViewState;
using game::HelpType;
using game::ITimer;
using monetization_test::MonetizationBed;
using Lines = std::vector<std::string>;

constexpr float Frame = 0.25f;

// The level scene with the offer, the purchase screen and the main screen current from the
// first frame; `freezeOwned` sets the profile's freeze.
class OffersTest : public ::testing::Test {
  protected:
    // The profile and language are set before the scenes load, so the components start with them
    // in place. The single frame lets the main screen register itself in Start, which has to come
    // before EnterIn. TakeCalls then drops the "Main.Enter" this produces, leaving later call
    // lists with only what the test caused.
    void Open(bool freezeOwned, float timeScale = 1.0f) {
        engine::LocalizationSettings::SetCurrentLanguage("English");
        if (freezeOwned)
            bed.storage.AddHelp(HelpType::Freeze);
        bed.LoadStartUp();
        bed.LoadLevel(
            MonetizationBed::PurchaseScreen() +
            R"(, {"name": "Offers", "components": [{"type": "Offers", "fields": {"_helpBueViewState": "Purchase"}}]})");
        engine::Time::SetTimeScale(timeScale);
        bed.w.t.Frames(1, Frame);
        bed.Machine().EnterIn(bed.MainScreen());
        MonetizationBed::TakeCalls();
    }
    HelpBueViewState& Purchase() { return *bed.Get<HelpBueViewState>("Purchase"); }
    bool Offered() { return bed.Get<engine::CanvasGroup>("Purchase")->Alpha() == 1.0f; }
    bool OfferedFreeze() {
        return Offered() && Purchase().CurrentModel() && Purchase().CurrentModel()->Type == HelpType::Freeze;
    }
    // Raises the event without a real countdown. The bed's bus listener hears it too, so each call
    // adds an "OnFreezeOff" to the recorded calls.
    static void FreezeEnds() {
        game::EventBusSystem::EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnFreezeOff(); });
    }

    MonetizationBed bed;
};

TEST_F(OffersTest, WithoutAFreezeThePurchaseScreenOpensOnItOneSecondIntoTheLevelLeavingTheMainScreen) {
    Open(false);
    // Three frames of 0.25 s make 0.75 s, still short of the second; the fourth brings it to 1.0.
    // The frame run inside Open does not count towards it.
    bed.w.t.Frames(3, Frame);
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(MonetizationBed::TakeCalls().empty());
    bed.w.t.Frames(1, Frame);
    EXPECT_TRUE(OfferedFreeze());
    EXPECT_EQ(MonetizationBed::TakeCalls(), Lines{"Main.Exit"})
        << "leaving the main screen holds the countdown";
    EXPECT_EQ(Purchase().GetDescription(), "Freeze EN");
    bed.w.t.Frames(12, Frame);
    EXPECT_TRUE(MonetizationBed::TakeCalls().empty()) << "the first offer comes once";
}

TEST_F(OffersTest, WhileTheTimeScaleIsZeroTheFirstOfferWaits) {
    Open(false, 0.0f);
    // Twenty frames would be five seconds at normal speed. Once the scale is back to 1, a full
    // second (4 x 0.25) is still needed, so nothing was accumulated meanwhile.
    bed.w.t.Frames(20, Frame);
    EXPECT_FALSE(Offered());
    engine::Time::SetTimeScale(1.0f);
    bed.w.t.Frames(4, Frame);
    EXPECT_TRUE(OfferedFreeze());
}

TEST_F(OffersTest, OwningAFreezeThereIsNoOfferUntilItHasBeenUsedAndItsEffectEnds) {
    Open(true);
    bed.w.t.Frames(8, Frame);
    EXPECT_FALSE(Offered());
    FreezeEnds();
    EXPECT_FALSE(Offered()) << "still owned";
    ASSERT_TRUE(bed.storage.TryUserHelp(HelpType::Freeze));
    FreezeEnds();
    EXPECT_TRUE(OfferedFreeze());
    // The first event finds the freeze still owned and leaves the main screen alone; only the
    // second is followed by its exit.
    EXPECT_EQ(MonetizationBed::TakeCalls(), (Lines{"OnFreezeOff", "OnFreezeOff", "Main.Exit"}));
}

TEST_F(OffersTest, AFreezeBoughtFromTheOfferHoldsOffTheNextOfferUntilItIsUsedAndEnds) {
    Open(false);
    // Enough gold for the freeze, which the bed's catalogue prices at 200.
    bed.storage.SetGold(500);
    bed.w.t.Frames(4, Frame);
    ASSERT_TRUE(OfferedFreeze());
    bed.Get<engine::Button>("Purchase/Buy")->OnPointerClick({});
    ASSERT_TRUE(bed.storage.HasHelp(HelpType::Freeze));
    EXPECT_FALSE(Offered());
    MonetizationBed::TakeCalls();

    FreezeEnds();
    EXPECT_FALSE(Offered());
    ASSERT_TRUE(bed.storage.TryUserHelp(HelpType::Freeze));
    FreezeEnds();
    EXPECT_TRUE(OfferedFreeze());
}

TEST_F(OffersTest, TheOfferShowsTheFreezeWhateverBoosterWasOnTheScreenBefore) {
    Open(true);
    Purchase().SetHelp(HelpType::Magnet);
    ASSERT_TRUE(bed.storage.TryUserHelp(HelpType::Freeze));
    FreezeEnds();
    EXPECT_TRUE(OfferedFreeze());
    EXPECT_EQ(Purchase().GetDescription(), "Freeze EN");
}

TEST_F(OffersTest, ADisabledOfferHearsNoFreezeEnd) {
    Open(true);
    // The freeze is used up first, so owning one cannot be the reason that no offer appears.
    ASSERT_TRUE(bed.storage.TryUserHelp(HelpType::Freeze));
    bed.Get<game::Offers>("Offers")->SetEnabled(false);
    FreezeEnds();
    EXPECT_FALSE(Offered());
}

TEST_F(OffersTest, AProfileWithoutAFreezeEntryOpensNoOfferAndTheFailureIsLogged) {
    game::UserData user = profiletest::DefaultProfile();
    // Removes the freeze's own entry from the list, which differs from having an entry with none
    // owned. Only the one frame in Open passes, so the timed offer is not yet due and the single
    // logged error, naming the bus interface, belongs to the freeze-off event.
    user.Helps->erase(user.Helps->begin() + 1);
    bed.storage.SetUser(user);
    Open(false);
    FreezeEnds();
    EXPECT_FALSE(Offered());
    ASSERT_EQ(bed.w.t.errors.size(), 1u);
    EXPECT_NE(bed.w.t.errors[0].find("ITimer"), std::string::npos) << bed.w.t.errors[0];
}

} // namespace
