/*
 * Checks that the compass lights the places of the next few items one at a time, in a circle,
 * dropping filled ones as it comes to them and ending when none is left. Play opens the level with
 * a chosen count and delay, Use grants and activates the skill, and Fill ends a place. Lit and
 * Busy read the outcome, but Busy does so by trying another use, so it can start the compass
 * again.
 */
#include "game/Game/Hepls/CompassHelpSkill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/SpriteRenderer.h"
#include "game/Game/Hepls/LevelPlayBed.h"

namespace {

using game::HelpType;
using levelplay_test::BoosterObjects;
using levelplay_test::BoxItem;
using levelplay_test::BoxLevel;
using levelplay_test::LevelPlayBed;
using levelplay_test::Place;
using levelplay_test::SessionScene;

class CompassHelpSkillTest : public LevelPlayBed {
  protected:
    // Three items Cup, Book, Lamp and their places; the compass shows the next `count`, 1 s each.
    void Play(const std::string& compassFields = R"(, "_count": 2, "_delay": 1)",
              const std::vector<std::string>& items = {BoxItem("Cup"), BoxItem("Book"), BoxItem("Lamp")}) {
        Open(BoxLevel(120, items, {Place("Cup", 4, 4), Place("Book", -4, 4), Place("Lamp", 0, 6)}),
             SessionScene(BoosterObjects(R"(, "_timeFreeze": 60)", compassFields)));
        Frames(1);
        Take();
    }
    void Use() {
        Own(HelpType::Compass);
        Get<game::CompassHelpSkill>("Boosters").Active();
    }
    game::ItemPlace* PlaceOf(const std::string& name) {
        engine::GameObject* object = Find("Level1/Places/" + name);
        // Null both when the level has no such place and when the place component has ended, so
        // Lit tests for it.
        return object ? object->GetComponent<game::ItemPlace>() : nullptr;
    }
    // The places lit now, as "Cup Book".
    std::string Lit() {
        std::string lit;
        for (const char* name : {"Cup", "Book", "Lamp"})
            if (game::ItemPlace* place = PlaceOf(name); place && place->IsHighlight())
                lit += (lit.empty() ? "" : " ") + std::string(name);
        return lit;
    }
    // Ends a place as an item snapping into it does.
    void Fill(const std::string& name) { PlaceOf(name)->Destroy(); }
    // Grants a booster and tries to use it. A running compass refuses and the booster stays owned,
    // giving true; a free one spends it, giving false and leaving a new run behind if there is
    // anything to show.
    bool Busy() {
        Own(HelpType::Compass);
        Get<game::CompassHelpSkill>("Boosters").Active();
        return Owns(HelpType::Compass);
    }
};

TEST_F(CompassHelpSkillTest, ThePlacesOfTheNextItemsAreLitOneAfterAnotherRoundAndRound) {
    Play();
    Use();
    const char* expected[] = {"Cup", "Book", "Cup", "Book", "Cup"};
    for (const char* lit : expected) {
        SCOPED_TRACE(lit);
        EXPECT_EQ(Lit(), lit);
        Seconds(1);
    }
}

TEST_F(CompassHelpSkillTest, AFilledPlaceIsDroppedAtItsNextVisitAndTheCompassEndsWhenAllAreFilled) {
    Play();
    Use();
    // Filled while Cup is lit, so nothing changes until the wait ends; then Book's turn finds it
    // ended and the circle shrinks to Cup.
    Fill("Book");
    Seconds(1);
    EXPECT_EQ(Lit(), "Cup") << "Book is dropped, Cup is lit again";
    EXPECT_TRUE(Busy()) << "still running";
    Fill("Cup");
    Seconds(1);
    EXPECT_EQ(Lit(), "");
    EXPECT_FALSE(Busy()) << "free again: a use spends";
    // No item was taken from the box in between, so the new run is offered the same two filled
    // places.
    EXPECT_FALSE(Busy()) << "the same next items, all filled: that use ends at once";
}

TEST_F(CompassHelpSkillTest, APlaceThatItsItemFillsWhileLitIsDimmedAsTheItemLands) {
    // Smaller steps for the item's flight, set before the level opens.
    step = 1.0f / 16;
    Play();
    Get<game::BoxConteiner>("Level1/Box").SpawnItem();
    Seconds(0.5f);
    Use();
    // Cup has already left the box, yet its place is still shown first.
    ASSERT_EQ(Lit(), "Cup");
    Get<game::Item>("Cup").MoveToPlace(PlaceOf("Cup"));
    Seconds(0.75f);
    ASSERT_NE(Find("Level1/Places/Cup/Cup"), nullptr) << "placed";
    EXPECT_FALSE(Find("Level1/Places/Cup")->GetComponent<engine::SpriteRenderer>()->Enabled());
    // 1.25 s after the use: the wait that began with Cup ended at 1 s and was not cut short by the
    // landing. At 2 s Cup's turn comes, it is dropped, and Book is lit again.
    Seconds(0.5f);
    EXPECT_EQ(Lit(), "Book") << "the wait ran its time; the filled place is dropped at its next visit";
    Seconds(1);
    EXPECT_EQ(Lit(), "Book");
}

TEST_F(CompassHelpSkillTest, AUseWhileTheCompassRunsDoesNothingAndSpendsNothing) {
    Play();
    Use();
    Take();
    EXPECT_TRUE(Busy());
    EXPECT_EQ(Take(), std::vector<std::string>{}) << "no refresh of the views";
    // Only the first use was reported; the refused one leaves no report.
    EXPECT_EQ(HelpReports().size(), 1u);
    Seconds(1);
    EXPECT_EQ(Lit(), "Book") << "the first use goes on";
}

TEST_F(CompassHelpSkillTest, WithNothingToShowTheUseIsSpentAndEndsAtOnce) {
    Play(R"(, "_count": 0, "_delay": 1)");
    Use();
    EXPECT_FALSE(Owns(HelpType::Compass));
    EXPECT_EQ(Lit(), "");
    EXPECT_FALSE(Busy()) << "free again within the use: the next use spends too";
    EXPECT_EQ(HelpReports().size(), 2u);
}

TEST_F(CompassHelpSkillTest, ItemsWithoutAPlaceAreLeftOut) {
    Play(R"(, "_count": 2, "_delay": 1)", {BoxItem("Vase"), BoxItem("Cup")});
    Use();
    EXPECT_EQ(Lit(), "Cup");
    // Past the end of the first wait, when the only place in the circle follows itself.
    Seconds(1.5f);
    EXPECT_EQ(Lit(), "Cup");
    EXPECT_TRUE(Find("Level1/Places/Cup")->GetComponent<engine::SpriteRenderer>()->Enabled())
        << "dimmed and lit again in one step, the place stays shown";
}

TEST_F(CompassHelpSkillTest, AllWaitsHoldWhileTimeIsStopped) {
    Play();
    Use();
    engine::Time::SetTimeScale(0);
    Seconds(3);
    EXPECT_EQ(Lit(), "Cup");
    engine::Time::SetTimeScale(1);
    // A full second is still needed, since none of the stopped frames counted towards the wait.
    Seconds(1);
    EXPECT_EQ(Lit(), "Book");
}

} // namespace
