/*
 * Follows the magnet booster from its use to the item lying on its place. A use releases the next
 * item from the box at once, waits 0.6 seconds while the item jumps, then asks for the matching
 * place and carries the item there. The later tests break one stage each: an empty box, an entry
 * that is no item, a missing place, a failed place test and an item that ends during the wait.
 * Those after the spend log an error or leave the item lying, and the booster is not given back.
 */
#include "game/Game/Hepls/MagneteHelpSkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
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

// Frames of 1/16 s, so the carry's last frames pass through the place's trigger.
class MagneteHelpSkillTest : public LevelPlayBed {
  protected:
    // Set before any scene opens, because Open() already runs a frame with this step. One second
    // is 16 frames, so 0.5 seconds is 8 and 1.25 seconds is 20.
    MagneteHelpSkillTest() { step = 1.0f / 16; }

    // Items leave the box in the order given here. Calling it again opens a fresh level, which the
    // looping test relies on.
    void Play(const std::vector<std::string>& items, const std::vector<std::string>& places) {
        Open(BoxLevel(120, items, places), SessionScene(BoosterObjects()));
        Take();
    }
    void PlayCupAndBook() {
        Play({BoxItem("Cup"), BoxItem("Book")}, {Place("Cup", 4, 4), Place("Book", -4, 4)});
    }
    game::MagneteHelpSkill& Magnet() { return Get<game::MagneteHelpSkill>("Boosters"); }
    game::BoxConteiner& Box() { return Get<game::BoxConteiner>("Level1/Box"); }
    void Use() {
        Own(HelpType::Magnet);
        Magnet().Active();
    }
    // The released item, at the scene root while it is not placed.
    engine::GameObject* Released(const std::string& name) { return Find(name); }
    // A placed item becomes a child of its place, so the name appears twice in the path, as in
    // "Level1/Places/Cup/Cup".
    bool Placed(const std::string& name) { return Find("Level1/Places/" + name + "/" + name) != nullptr; }
    engine::Vec3 PositionOf(const std::string& name) { return Find(name)->GetTransform().Position(); }
    // Leaves z out, so a difference in depth does not count as movement.
    static float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(MagneteHelpSkillTest, AUseReleasesTheNextItemAndCarriesItOntoItsPlace) {
    PlayCupAndBook();
    Use();
    ASSERT_NE(Released("Cup"), nullptr);
    EXPECT_TRUE(Released("Cup")->ActiveSelf()) << "released at once, jumping";
    EXPECT_EQ(Find("Level1/Box/Items")->GetTransform().ChildCount(), 1u);
    // Long enough for the 0.6-second wait and the whole carry after it.
    Seconds(1.25f);
    EXPECT_TRUE(Placed("Cup"));
    EXPECT_EQ(Box().FindCountItems(), 1);
    EXPECT_FALSE(Owns(HelpType::Magnet));
    EXPECT_NE(Find("Level1/Box/Items/Book"), nullptr) << "one item per use";
}

TEST_F(MagneteHelpSkillTest, TheCarryWaitsSixTenthsOfASecondSoTheJumpEndsFirst) {
    PlayCupAndBook();
    Use();
    Seconds(0.5f);
    const engine::Vec3 landed = PositionOf("Cup");
    EXPECT_TRUE(Get<game::Item>("Cup").IsActive()) << "the jump has ended: the item floats";
    const engine::Vec3 place = Find("Level1/Places/Cup")->GetTransform().Position();
    // One frame brings the time to 0.5625 seconds, just inside the wait; the three frames below
    // bring it to 0.75, with the carry under way.
    Frames(1);
    EXPECT_LT(Distance(PositionOf("Cup"), landed), 0.05f) << "still floating at 0.5625 s";
    Frames(3);
    EXPECT_LT(Distance(PositionOf("Cup"), place), Distance(landed, place) - 0.3f) << "carried by 0.75 s";
}

TEST_F(MagneteHelpSkillTest, TwoUsesWithinTheWaitCarryTwoItemsEachByItsOwnCarry) {
    PlayCupAndBook();
    Use();
    // The first carry is still waiting, so the second use must neither replace its item nor
    // restart its wait.
    Seconds(0.25f);
    Use();
    EXPECT_FALSE(Box().HasItemsOnConteiner());
    Seconds(1.5f);
    EXPECT_TRUE(Placed("Cup"));
    EXPECT_TRUE(Placed("Book"));
    EXPECT_EQ(Box().FindCountItems(), 2);
    EXPECT_EQ(HelpReports(), (Lines{R"({"Use":"Magnet"})", R"({"Use":"Magnet"})"}));
}

TEST_F(MagneteHelpSkillTest, TheLastCarryCompletesTheLevel) {
    Play({BoxItem("Cup")}, {Place("Cup", 4, 4)});
    Use();
    Seconds(1.25f);
    const Lines events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "Enter Completed"), events.end());
}

TEST_F(MagneteHelpSkillTest, AnEmptyBoxRefusesTheMagnetEvenWithReleasedItemsStillFloating) {
    Play({BoxItem("Cup")}, {Place("Cup", 4, 4)});
    // Released by hand, so the box is empty while the Cup still floats without a place. The magnet
    // looks at the box's content, not at loose items.
    Box().SpawnItem();
    Seconds(1);
    Use();
    EXPECT_TRUE(Owns(HelpType::Magnet)) << "nothing spent";
    EXPECT_EQ(HelpReports(), Lines{});
    Seconds(1.5f);
    EXPECT_FALSE(Placed("Cup"));
}

TEST_F(MagneteHelpSkillTest, TheMagnetReleasesFromAClosedOrHeldBoxAndLeavesItsStateAlone) {
    const struct Case {
        const char* name;
        bool held;
    } cases[] = {{"never tapped", false}, {"held by a tutorial", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play({BoxItem("Cup")}, {Place("Cup", 4, 4)});
        // Off() makes the box inactive, and the magnet must work without turning it on or opening
        // it.
        if (c.held)
            Box().Off();
        Use();
        Seconds(1.25f);
        EXPECT_TRUE(Placed("Cup"));
        EXPECT_FALSE(Box().IsOpen());
        EXPECT_EQ(Box().IsActive(), !c.held);
    }
}

TEST_F(MagneteHelpSkillTest, ACarryWhosePlaceTestFailsLeavesTheItemStandingOnThePlaceTakeable) {
    // The place is 3 x 3 but the item's collider is 1.2 x 1.2. It covers at most 1.44 of 9, or 16
    // percent, so the place test fails even with the item exactly centred.
    Play({BoxItem("Cup")}, {Place("Cup", 4, 4, 3)});
    const std::size_t reportsBefore = w.Reports().size();
    Use();
    Seconds(1.25f);
    EXPECT_FALSE(Placed("Cup"));
    const engine::Vec3 arrived = PositionOf("Cup");
    EXPECT_LT(Distance(arrived, {4, 4, 0}), 0.01f);
    Seconds(2);
    // A floating item would keep changing its height, so an equal y after two seconds shows that
    // it rests.
    EXPECT_EQ(PositionOf("Cup").y, arrived.y) << "it does not float";
    EXPECT_TRUE(Get<game::Item>("Cup").IsActive());
    EXPECT_EQ(w.Reports().size(), reportsBefore + 1) << "only the use: no wrong-drop report";
}

TEST_F(MagneteHelpSkillTest, WithoutAPlaceTheItemStopsWhereItIsAndTheCarryFailsWithAnError) {
    Play({BoxItem("Vase")}, {Place("Cup", 4, 4)});
    Use();
    // Just past the wait, when the place is asked for. No place is named "Vase", so the query
    // fails first and the carry then logs its own error.
    Seconds(0.75f);
    EXPECT_TRUE(w.Logged("currentItemPlace")) << "the place query's failure";
    EXPECT_TRUE(w.Logged("no place to carry the item to"));
    const engine::Vec3 stopped = PositionOf("Vase");
    Seconds(2);
    EXPECT_EQ(PositionOf("Vase").x, stopped.x);
    EXPECT_EQ(PositionOf("Vase").y, stopped.y) << "its float was stopped";
    EXPECT_TRUE(Get<game::Item>("Vase").IsActive()) << "it can still be dragged";
    EXPECT_FALSE(Owns(HelpType::Magnet)) << "the booster stays spent";
}

TEST_F(MagneteHelpSkillTest, WhenTheBoxReleasesNothingTheCarryStopsBeforeAskingForAPlace) {
    // "Junk" has no Item component and comes first in the box. The release fails on it, so nothing
    // comes out although the Cup is behind it.
    Play({R"({"name": "Junk"})", BoxItem("Cup")}, {Place("Cup", 4, 4)});
    Use();
    EXPECT_TRUE(w.Logged("Parameter 'item'")) << "the box's own failure";
    EXPECT_TRUE(w.Logged("MagneteHelpSkill: the box released no item to carry"));
    EXPECT_FALSE(w.Logged("currentItemPlace"));
    EXPECT_FALSE(Owns(HelpType::Magnet)) << "the booster stays spent";
    EXPECT_EQ(HelpReports(), (Lines{R"({"Use":"Magnet"})"}));
    Seconds(1.25f);
    EXPECT_NE(Find("Level1/Box/Items/Junk"), nullptr);
}

TEST_F(MagneteHelpSkillTest, AnItemPlacedMeanwhileEndsTheCarryWithAnErrorAndNothingElse) {
    PlayCupAndBook();
    Use();
    Seconds(0.5f);
    // Placing ends the item's component, as a player's drop onto the place would.
    w.t.world->Destroy(&Get<game::Item>("Cup"));
    // Passes the 0.6-second mark, where the carry finds its item's component gone and stops before
    // asking for a place.
    Seconds(0.5f);
    EXPECT_TRUE(w.Logged("the released item is gone before its carry"));
    EXPECT_FALSE(w.Logged("currentItemPlace"));
}

} // namespace
