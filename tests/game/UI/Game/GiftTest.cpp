/*
 * Opens the gift on the completed screen and checks what it grants, when, and what its panel
 * shows. A gift stays pending while its animation runs, then grants one random missing booster
 * followed by 800 gold, or double gold if no booster is missing. Leaving the scene or disabling
 * the gift early grants it at once but shows no panel. Most tests fix the owned boosters through
 * the profile before the bed is created, which keeps the random choice predictable or countable.
 */
#include "game/UI/Game/Gift.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Game/GiftView.h"
#include "game/UI/Game/ResultScreensBed.h"

namespace {

using results_test::BedOptions;
using results_test::ResultsBed;

constexpr const char* Panel = "Canvas/CompletedScreen/GiftPanel";
constexpr const char* GoldLine = "Canvas/CompletedScreen/GiftPanel/Lines/Gold";
constexpr const char* HelpLine = "Canvas/CompletedScreen/GiftPanel/Lines/Help";

// A profile owning exactly the boosters named.
BedOptions Owning(std::initializer_list<game::HelpType> owned, int gold = 0) {
    BedOptions o;
    o.profile.Gold = gold;
    // The type's numeric value is used as the index into Helps, so the list must keep its entries
    // in the order of the enum.
    for (game::HelpType type : owned)
        (*o.profile.Helps)[static_cast<int>(type)].Has = true;
    return o;
}

bool Has(ResultsBed& bed, game::HelpType type) {
    return (*bed.User().Helps)[static_cast<int>(type)].Has;
}

int OwnedCount(ResultsBed& bed) {
    int n = 0;
    for (const game::Help& help : *bed.User().Helps)
        n += help.Has ? 1 : 0;
    return n;
}

game::Gift& GiftOf(ResultsBed& bed) {
    return bed.Get<game::Gift>("Canvas/CompletedScreen/Gift");
}

std::string LineText(ResultsBed& bed, const std::string& line) {
    return bed.Get<engine::Text>(line + "/Text").GetText();
}

std::string LineIcon(ResultsBed& bed, const std::string& line) {
    // An icon without a sprite reads as an empty path, so a missing picture fails a comparison
    // instead of dereferencing null.
    const auto& sprite = bed.Get<engine::Image>(line + "/Icon").GetSprite();
    return sprite ? sprite->AssetPath() : "";
}

TEST(Gift, NothingIsGrantedBeforeTheAnimationEnds) {
    // Three of the four boosters are owned, which leaves Compass as the one possible draw.
    ResultsBed bed(Owning({game::HelpType::Magnet, game::HelpType::Freeze, game::HelpType::Backlight}));
    bed.Play(1);
    GiftOf(bed).Open();
    EXPECT_FALSE(bed.Get<engine::Image>("Canvas/CompletedScreen/Gift").Enabled()) << "the still image goes";
    bed.Frames(3);
    // Three frames are still within the animation: the gift is pending and the profile has not
    // changed yet.
    EXPECT_TRUE(GiftOf(bed).IsPending());
    EXPECT_FALSE(Has(bed, game::HelpType::Compass));
    EXPECT_EQ(bed.User().Gold, 0);
    EXPECT_FALSE(bed.Shown(Panel));
}

TEST(Gift, TheOnlyMissingBoosterAndTheGiftGoldAreGrantedAtTheEndBoosterFirst) {
    ResultsBed bed(Owning({game::HelpType::Magnet, game::HelpType::Freeze, game::HelpType::Backlight}));
    bed.Play(1);
    const std::size_t logged = bed.w.log.size();
    GiftOf(bed).Open();
    bed.FramesUntil([&] { return !GiftOf(bed).IsPending(); });
    bed.Frames(2);

    EXPECT_TRUE(Has(bed, game::HelpType::Compass));
    EXPECT_EQ(bed.User().Gold, 800);
    EXPECT_TRUE(bed.Shown(Panel));
    EXPECT_EQ(LineText(bed, GoldLine), "800");
    EXPECT_EQ(LineIcon(bed, GoldLine), "sprites/ui/Coin.svg");
    EXPECT_TRUE(bed.Find(HelpLine)->ActiveSelf());
    EXPECT_EQ(LineText(bed, HelpLine), "+1");
    EXPECT_EQ(LineIcon(bed, HelpLine), "sprites/ui/Compass.svg");
    const std::vector<std::string> saves = bed.SavesSince(logged);
    ASSERT_EQ(saves.size(), 2u);
    // The first save still has no gold but already contains the booster, which fixes the order of
    // the two grants.
    EXPECT_NE(saves[0].find(R"("Gold":0)"), std::string::npos)
        << "the booster is saved before the gold: " << saves[0];
    EXPECT_NE(saves[0].find(R"({"Type":2,"Has":true})"), std::string::npos) << saves[0];
    EXPECT_NE(saves[1].find(R"("Gold":800)"), std::string::npos) << saves[1];
}

TEST(Gift, APlayerOwningEveryBoosterGetsTwiceTheGoldAndNoBoosterLine) {
    ResultsBed bed(Owning(
        {game::HelpType::Magnet, game::HelpType::Freeze, game::HelpType::Compass, game::HelpType::Backlight},
        100));
    bed.Play(1);
    GiftOf(bed).Open();
    bed.FramesUntil([&] { return !GiftOf(bed).IsPending(); });
    // 100 owned plus 2 times 800. The panel shows only the gift's share, 1600.
    EXPECT_EQ(bed.User().Gold, 1700);
    EXPECT_EQ(LineText(bed, GoldLine), "1600");
    EXPECT_FALSE(bed.Find(HelpLine)->ActiveSelf());
    EXPECT_TRUE(bed.Shown(Panel));
}

TEST(Gift, EachMissingBoosterIsDrawnWithTheSameChance) {
    ResultsBed bed;
    bed.Play(1);
    std::map<int, int> drawn;
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        // Starts each draw from a profile without boosters, so all four are candidates every time.
        bed.Storage().SetUser(profiletest::DefaultProfile());
        GiftOf(bed).AddGift();
        ASSERT_EQ(OwnedCount(bed), 1);
        // Adding 0 also creates the map entry, so the size of 4 checked below counts the types,
        // while the bounds on the counts show that each was drawn.
        for (const game::Help& help : *bed.User().Helps)
            drawn[static_cast<int>(help.Type)] += help.Has ? 1 : 0;
    }
    ASSERT_EQ(drawn.size(), 4u);
    for (const auto& [type, count] : drawn) {
        SCOPED_TRACE(type);
        // 400 draws over 4 types give 100 each on average with a standard deviation of about 8.7.
        // The bounds lie 40 away, over four deviations, so a fair draw fails very rarely.
        EXPECT_GT(count, 60);
        EXPECT_LT(count, 140);
    }
}

TEST(Gift, LeavingTheSceneBeforeTheAnimationEndsStillGrantsTheGiftWithoutThePanel) {
    ResultsBed bed(Owning({game::HelpType::Magnet}, 10));
    bed.Play(1);
    GiftOf(bed).Open();
    bed.Frames(1);
    // Opening another level ends the first scene in mid-animation. The gift is still paid: 10 plus
    // 800 gold, and one booster besides Magnet.
    bed.Play(2);
    EXPECT_EQ(bed.User().Gold, 810);
    EXPECT_EQ(OwnedCount(bed), 2);
    EXPECT_TRUE(bed.Errors().empty()) << bed.Errors().front();
}

TEST(Gift, AGiftDisabledWhileOpeningIsGrantedOnceAndShowsNoPanel) {
    ResultsBed bed(Owning({}, 0));
    bed.Play(1);
    GiftOf(bed).Open();
    bed.Frames(1);
    // Disabling grants the gift on the spot. The same totals 30 frames later show that the end of
    // the animation does not grant it a second time.
    GiftOf(bed).SetEnabled(false);
    EXPECT_EQ(bed.User().Gold, 800);
    EXPECT_EQ(OwnedCount(bed), 1);
    bed.Frames(30); // the animation ends meanwhile
    EXPECT_EQ(bed.User().Gold, 800);
    EXPECT_EQ(OwnedCount(bed), 1);
    EXPECT_FALSE(bed.Shown(Panel));
}

TEST(Gift, TheFifthLevelsFirstWinOpensTheGiftAndNextPaysOnTop) {
    BedOptions o;
    // With 5 levels opened, winning level 5 is a first win that fills the bar, which is what
    // brings the gift. A sixth level exists, so Next has somewhere to go.
    o.profile.OpenedLevels = 5;
    o.levelCount = 6;
    ResultsBed bed(o);
    bed.Play(5);
    bed.Complete();
    EXPECT_EQ(bed.Logged("GIFT"), 1);
    bed.FramesUntil([&] { return !GiftOf(bed).IsPending(); });
    EXPECT_EQ(bed.User().Gold, 800);
    EXPECT_EQ(OwnedCount(bed), 1);

    bed.Click("Canvas/CompletedScreen/GiftPanel/Close");
    EXPECT_FALSE(bed.Shown(Panel));
    bed.Click("Canvas/CompletedScreen/Next");
    // The win gold is paid separately on leaving: 800 from the gift plus 50.
    EXPECT_EQ(bed.User().Gold, 850);
}

TEST(GiftView, OpenNeedsTwoLines) {
    ResultsBed bed;
    bed.Play(1);
    engine::GameObject* help = bed.Find(HelpLine);
    bed.w.t.world->Destroy(help);
    bed.Frames(1);
    auto& view = bed.Get<game::GiftView>(Panel);
    // Lines are collected when the panel is created, so a line destroyed later reads as missing.
    EXPECT_THROW(view.Open(nullptr, 800), engine::MissingObjectError);
    // The error comes before the panel is shown, so a failed Open leaves it hidden.
    EXPECT_FALSE(bed.Shown(Panel));
}

} // namespace
