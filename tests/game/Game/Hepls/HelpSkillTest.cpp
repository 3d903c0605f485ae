/*
 * Checks what the four boosters share: a use spends an owned booster, refreshes the views, sends
 * one report and saves the profile. The same scene and profile serve all four kinds within a test,
 * so the loops measure changes instead of totals. Without an owned booster, Active() must leave
 * the box, the places, the bar and the stored profile untouched.
 */
#include "game/Game/Hepls/HelpSkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Game/Hepls/LevelPlayBed.h"

namespace {

using game::HelpType;
using levelplay_test::BoosterObjects;
using levelplay_test::BoxItem;
using levelplay_test::BoxLevel;
using levelplay_test::LevelPlayBed;
using levelplay_test::Place;
using levelplay_test::SessionScene;
using Lines = std::vector<std::string>;

class HelpSkillTest : public LevelPlayBed {
  protected:
    HelpSkillTest() {
        Open(BoxLevel(120, {BoxItem("Cup"), BoxItem("Book")}, {Place("Cup", 4, 4), Place("Book", -4, 4)}),
             SessionScene(BoosterObjects()));
        Take();
    }
    // All four boosters sit on one object, so a plain component lookup would give just the first.
    // The Type field picks the right one; after a miss the first is returned so that the reference
    // stays valid while the failure is reported.
    game::HelpSkill& Booster(HelpType type) {
        engine::GameObject* boosters = Find("Boosters");
        for (game::HelpSkill* skill : boosters->GetComponents<game::HelpSkill>())
            if (skill->Type == type)
                return *skill;
        ADD_FAILURE() << "no booster of that type";
        return *boosters->GetComponent<game::HelpSkill>();
    }
};

// helpsIndex is the number the saved profile holds under "Type", while the reports carry the name:
// Freeze is stored as 1 but reported as "Freeze".
const struct Kind {
    HelpType type;
    const char* name;
    int helpsIndex;
} Kinds[] = {{HelpType::Magnet, "Magnet", 0},
             {HelpType::Freeze, "Freeze", 1},
             {HelpType::Compass, "Compass", 2},
             {HelpType::Backlight, "Backlight", 3}};

TEST_F(HelpSkillTest, AnOwnedBoosterIsSpentThroughTheProfileRefreshesTheViewsAndReportsItsUse) {
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.name);
        Own(k.type);
        const std::string entry = R"({"Type":)" + std::to_string(k.helpsIndex) + R"(,"Has":)";
        ASSERT_NE(Stored().find(entry + "true}"), std::string::npos);
        const std::size_t reportsBefore = HelpReports().size();
        Booster(k.type).Active();
        EXPECT_FALSE(Owns(k.type));
        // The events reach back over Own() as well, so the single refresh counted here covers
        // gaining and spending together.
        const Lines events = Take();
        EXPECT_EQ(std::count(events.begin(), events.end(), "HelpView"), 1);
        const Lines reports = HelpReports();
        ASSERT_EQ(reports.size(), reportsBefore + 1);
        EXPECT_EQ(reports.back(), std::string(R"({"Use":")") + k.name + R"("})");
        EXPECT_NE(Stored().find(entry + "false}"), std::string::npos) << "the spend was saved";
        // Outlasts the 60-second freeze, the longest effect here, before the next kind is used.
        Seconds(70);
    }
}

TEST_F(HelpSkillTest, ABoosterThatIsNotOwnedDoesNothingAndReportsNothing) {
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.name);
        Booster(k.type).Active();
        // Gives a delayed effect, such as the magnet's carry, time to show itself if one had
        // wrongly begun.
        Seconds(1);
        const Lines events = Take();
        EXPECT_EQ(std::count(events.begin(), events.end(), "HelpView"), 0);
    }
    EXPECT_EQ(HelpReports(), Lines{});
    EXPECT_EQ(Stored(), "") << "nothing was written";
    EXPECT_EQ(Get<game::BoxConteiner>("Level1/Box").AllCountItems(), 2);
    EXPECT_TRUE(Get<game::BoxConteiner>("Level1/Box").HasItemsOnConteiner());
    EXPECT_FALSE(Get<game::ItemPlace>("Level1/Places/Cup").IsHighlight());
    EXPECT_FALSE(Find("Canvas/FreezeBar")->GetComponent<engine::Image>()->Enabled());
}

TEST_F(HelpSkillTest, TheUseIsReportedUnderTheTypesDeclaredName) {
    Own(HelpType::Freeze);
    game::HelpSkill& freeze = Booster(HelpType::Freeze);
    // Called directly, without Active(), so the report is checked apart from owning or spending.
    freeze.SendAnalyticLog();
    EXPECT_EQ(HelpReports(), (Lines{R"({"Use":"Freeze"})"}));
}

} // namespace
