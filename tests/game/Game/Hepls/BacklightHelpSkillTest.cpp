/*
 * Checks that one use lights every unfilled place for five seconds, then dims them, and that a
 * second use in that time is refused. The constructor opens a level with three items and their
 * places; Use grants a booster and activates its skill, and Lit reports which places are
 * highlighted. The compass sits on the same object, so both skills can run at once over the same
 * places.
 */
#include "game/Game/Hepls/BacklightHelpSkill.h"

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

class BacklightHelpSkillTest : public LevelPlayBed {
  protected:
    BacklightHelpSkillTest() {
        Open(BoxLevel(120, {BoxItem("Cup"), BoxItem("Book"), BoxItem("Lamp")},
                      {Place("Cup", 4, 4), Place("Book", -4, 4), Place("Lamp", 0, 6)}),
             SessionScene(BoosterObjects()));
        Frames(1);
        Take();
    }
    void Use(HelpType type = HelpType::Backlight) {
        // A use spends an owned booster, so one is granted first.
        Own(type);
        if (type == HelpType::Backlight)
            Get<game::BacklightHelpSkill>("Boosters").Active();
        else
            Get<game::CompassHelpSkill>("Boosters").Active();
    }
    game::ItemPlace* PlaceOf(const std::string& name) {
        return Find("Level1/Places/" + name)->GetComponent<game::ItemPlace>();
    }
    // Names come in this fixed order, whatever order they were lit in. A place whose component has
    // ended is skipped.
    std::string Lit() {
        std::string lit;
        for (const char* name : {"Cup", "Book", "Lamp"})
            if (game::ItemPlace* place = PlaceOf(name); place && place->IsHighlight())
                lit += (lit.empty() ? "" : " ") + std::string(name);
        return lit;
    }
};

TEST_F(BacklightHelpSkillTest, EveryPlaceIsLitForItsDuration) {
    Use();
    EXPECT_EQ(Lit(), "Cup Book Lamp");
    Seconds(4.75f);
    EXPECT_EQ(Lit(), "Cup Book Lamp");
    Seconds(0.25f);
    EXPECT_EQ(Lit(), "");
    // The highlight flag drops at once but the sprite fades, so the renderer is looked at half a
    // second later.
    Seconds(0.5f);
    EXPECT_FALSE(Find("Level1/Places/Cup")->GetComponent<engine::SpriteRenderer>()->Enabled()) << "faded out";
}

TEST_F(BacklightHelpSkillTest, APlaceFilledDuringTheWaitIsLeftLit) {
    Use();
    Seconds(1);
    // Ends only the place component. Its object and sprite stay, so nothing is left for the skill
    // to dim and the sprite remains shown.
    PlaceOf("Book")->Destroy();
    Seconds(4.5f);
    EXPECT_EQ(Lit(), "");
    EXPECT_TRUE(Find("Level1/Places/Book")->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(Find("Level1/Places/Cup")->GetComponent<engine::SpriteRenderer>()->Enabled());
}

TEST_F(BacklightHelpSkillTest, AnEndedPlaceIsNotLit) {
    PlaceOf("Cup")->Destroy();
    Seconds(1);
    Use();
    EXPECT_EQ(Lit(), "Book Lamp");
    EXPECT_FALSE(Find("Level1/Places/Cup")->GetComponent<engine::SpriteRenderer>()->Enabled());
}

TEST_F(BacklightHelpSkillTest, AUseWhileItRunsSpendsNothingAndAUseAfterItsEndWorksAgain) {
    Use();
    Seconds(2);
    Use();
    EXPECT_TRUE(Owns(HelpType::Backlight));
    Seconds(3);
    EXPECT_EQ(Lit(), "") << "the first use's time, not the refused one's";
    // No new grant here: this spends the booster that the refused use left.
    Get<game::BacklightHelpSkill>("Boosters").Active();
    EXPECT_FALSE(Owns(HelpType::Backlight));
    EXPECT_EQ(Lit(), "Cup Book Lamp");
    EXPECT_EQ(HelpReports().size(), 2u);
}

TEST_F(BacklightHelpSkillTest, CompassAndBacklightEachDimWhatTheyLitWhenTheirOwnTimeComes) {
    Use(HelpType::Compass);
    Use();
    Seconds(1);
    // Each place has a single highlight flag shared by both skills, with no count of who lit it,
    // so the compass puts Cup out while the backlight is still running.
    EXPECT_EQ(Lit(), "Book Lamp") << "the compass dimmed Cup and lit Book";
    Seconds(5);
    EXPECT_EQ(Lit(), "Cup") << "the backlight dimmed all three at 5 s; the compass lights Cup again at 6 s";
}

} // namespace
