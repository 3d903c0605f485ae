// The main menu's level map: placed and built level buttons, and the under-development marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/UI/MainMenu/LevelButtonView.h"
#include "game/UI/MainMenu/LevelsConteiner.h"
#include "game/UI/MainMenu/MenuBed.h"

namespace {

using menu_test::Label;
using menu_test::LevelCatcher;
using menu_test::MenuBed;
using menu_test::Picture;
using menu_test::Ui;

// A level button at `path` (its parent's path + name) for `number`.
std::string LevelButton(const std::string& parent, const std::string& name, int number) {
    // Field references are full paths from the scene root, so the parent passed in must be where
    // the button is really placed, or its label and pictures will not be found.
    const std::string path = parent + "/" + name;
    return Ui(name,
              R"({"type": "Image"}, {"type": "Button"}, {"type": "LevelButtonView", "fields": {
                 "_levelNumber": )" +
                  std::to_string(number) + R"(, "_number": ")" + path + R"(/Number",
                 "_icon": ")" +
                  path + R"(/Icon", "_lock": ")" + path + R"(/Lock"}})",
              Label("Number", "?") + "," + Picture("Icon") + "," + Picture("Lock"));
}

// Places buttons Level1 to Level`count`, numbered from 1, under Canvas/Map. The parent path given
// to each button has to match the "Map" object built around them.
std::string PlacedButtons(int count) {
    std::string buttons;
    for (int n = 1; n <= count; ++n)
        buttons += (n > 1 ? "," : "") + LevelButton("Canvas/Map", "Level" + std::to_string(n), n);
    return Ui("Map", "", buttons);
}

// The list: a container building from a template kept under an inactive holder.
std::string BuiltList() {
    // The text from Ui starts with an opening brace, so inserting at index 1 makes the inactive
    // flag the first key of the holder. The template carries number 1, while the built buttons are
    // expected to show the numbers of their own levels.
    return Ui("Templates", "", LevelButton("Canvas/Templates", "Button", 1))
               .insert(1, R"("active": false, )") +
           "," +
           Ui("Map",
              R"({"type": "LevelsConteiner", "fields": {"_levelButtonView": "Canvas/Templates/Button"}})");
}

// What a player sees of one button, gathered so that placed and built buttons can be compared in
// the same way.
struct Look {
    std::string number;
    std::string icon; // Open, Completed or Closed
    bool lock;
};

// Names the icon by comparing sprite pointers with those the bed loads by path. This needs the
// asset loader to hand out the same sprite for the same path; an icon that matches no state reads
// "none".
Look LookOf(MenuBed& bed, engine::GameObject& button) {
    const auto& sprite = button.Find("Icon")->GetComponent<engine::Image>()->GetSprite();
    std::string icon = "none";
    for (const char* name : {"Open", "Completed", "Closed"})
        if (sprite == bed.Sprite(name))
            icon = name;
    return {button.Find("Number")->GetComponent<engine::Text>()->GetText(), icon,
            button.Find("Lock")->ActiveSelf()};
}

} // namespace

// Levels below the opened number are completed, the equal one is open and higher ones are closed.
// With 5 opened, levels 1 to 4 are completed, 5 is open and 6 is closed; with 7 opened, all six
// are completed and none is open.
TEST(LevelMap, PlacedButtonsShowCompletedOpenAndClosedLevelsAgainstOpenedLevels) {
    struct Case {
        int opened;
        std::vector<const char*> icons;
    };
    for (const Case& c :
         {Case{1, {"Open", "Closed", "Closed", "Closed", "Closed", "Closed"}},
          Case{5, {"Completed", "Completed", "Completed", "Completed", "Open", "Closed"}},
          Case{7, {"Completed", "Completed", "Completed", "Completed", "Completed", "Completed"}}}) {
        SCOPED_TRACE(c.opened);
        // Six levels for six buttons, since a button whose level is not in the catalogue keeps its
        // placeholder look.
        MenuBed bed(6);
        bed.storage.SetUser(MenuBed::Profile(5, c.opened));
        bed.Open(PlacedButtons(6));
        bed.w.t.Frames(1);
        for (int n = 1; n <= 6; ++n) {
            const Look look = LookOf(bed, *bed.Find("Canvas/Map/Level" + std::to_string(n)));
            EXPECT_EQ(look.number, std::to_string(n));
            EXPECT_EQ(look.icon, c.icons[n - 1]) << n;
            EXPECT_EQ(look.lock, std::string(c.icons[n - 1]) == "Closed") << n;
        }
        EXPECT_TRUE(bed.w.t.errors.empty()) << bed.w.t.errors.front();
    }
}

TEST(LevelMap, AnOpenedButtonOpensItsLevelAndAClosedOneStaysClickableAndDoesNothing) {
    MenuBed bed;
    bed.storage.SetUser(MenuBed::Profile(0, 2));
    bed.Open(PlacedButtons(3));
    bed.w.t.Frames(1);

    bed.Click("Canvas/Map/Level3");
    // The button itself still accepts clicks; a closed level is turned away without any scene load
    // being requested.
    EXPECT_TRUE(bed.Get<engine::Button>("Canvas/Map/Level3")->Interactable());
    EXPECT_FALSE(bed.w.t.world->HasPendingLoad());

    // No lives left: the level opens all the same.
    bed.Click("Canvas/Map/Level1");
    ASSERT_TRUE(bed.w.t.world->HasPendingLoad());
    // A click only requests the load. Flushing carries it out, and the Game scene's catcher then
    // receives the level.
    bed.w.t.FlushSceneLoad();
    EXPECT_EQ(bed.w.t.world->ActiveScene().Name(), "Game");
    ASSERT_NE(LevelCatcher::caught, nullptr);
    EXPECT_EQ(LevelCatcher::caught->Number(), 1);
}

TEST(LevelMap, AButtonForALevelMissingFromTheCatalogueKeepsItsLookAndIgnoresClicks) {
    MenuBed bed;
    // The default catalogue ends at level 3, so number 9 has no entry. The label keeps its "?" and
    // exactly one error is logged.
    bed.Open(LevelButton("Canvas", "Level9", 9));
    bed.w.t.Frames(1);
    EXPECT_EQ(bed.TextOf("Canvas/Level9/Number"), "?");
    EXPECT_EQ(bed.w.t.errors.size(), 1u);
    bed.Click("Canvas/Level9");
    EXPECT_FALSE(bed.w.t.world->HasPendingLoad());
}

TEST(LevelMap, TheBuiltListHasOneButtonPerLevelInOrderClickableWhenOpened) {
    MenuBed bed;
    bed.storage.SetUser(MenuBed::Profile(5, 2));
    bed.Open(BuiltList());
    bed.w.t.Frames(1);
    // The log text is matched as written, so rewording it in the container breaks this test and
    // the empty-catalogue one.
    EXPECT_TRUE(bed.w.Logged("TODO: change for Awake"));
    EXPECT_TRUE(bed.w.t.errors.empty()) << bed.w.t.errors.front();

    const auto& built = bed.Get<game::LevelsConteiner>("Canvas/Map")->LevelsView();
    // Stops here on a wrong size, because the loop uses the same index into the three expected
    // looks.
    ASSERT_EQ(built.size(), 3u);
    const std::vector<Look> expected = {
        {"1", "Completed", false}, {"2", "Open", false}, {"3", "Closed", true}};
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(i);
        engine::GameObject& button = built[i]->Owner();
        EXPECT_EQ(button.Parent(), bed.Find("Canvas/Map"));
        const Look look = LookOf(bed, button);
        EXPECT_EQ(look.number, expected[i].number);
        EXPECT_EQ(look.icon, expected[i].icon);
        EXPECT_EQ(look.lock, expected[i].lock);
        // Built buttons for closed levels are not interactable, unlike placed ones, which stay
        // clickable and do nothing. With 2 levels opened, indexes 0 and 1 are levels 1 and 2.
        EXPECT_EQ(button.GetComponent<engine::Button>()->Interactable(), i < 2);
        EXPECT_EQ(built[i]->CurrentLevel()->Number(), static_cast<int>(i) + 1);
    }

    // Index 1 is level 2, the number the catcher must report after the load.
    built[1]->Owner().GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
    bed.w.t.FlushSceneLoad();
    ASSERT_NE(LevelCatcher::caught, nullptr);
    EXPECT_EQ(LevelCatcher::caught->Number(), 2);
}

TEST(LevelMap, AnEmptyCatalogueBuildsNoButtonButStillLogs) {
    MenuBed bed(0);
    bed.Open(BuiltList());
    bed.w.t.Frames(1);
    EXPECT_TRUE(bed.w.Logged("TODO: change for Awake"));
    EXPECT_TRUE(bed.Get<game::LevelsConteiner>("Canvas/Map")->LevelsView().empty());
}

TEST(LevelMap, TheUnderDevelopmentMarkerOpensOnlyAtItsOwnNumber) {
    struct Case {
        int opened;
        bool shown;
    };
    // The numbers on both sides of 11 show that the marker needs an exact match: 12 opened levels
    // hide it just as 10 do.
    for (const Case& c : {Case{11, true}, Case{10, false}, Case{12, false}}) {
        SCOPED_TRACE(c.opened);
        MenuBed bed;
        bed.storage.SetUser(MenuBed::Profile(5, c.opened));
        // The lock starts active and the sign inactive, so showing the marker has to change both,
        // while the other two cases must leave both as they were.
        bed.Open(Ui("Dev", R"({"type": "UnderDevLevel", "fields": {"_levelNumber": 11,
                      "_lock": "Canvas/Dev/Lock", "_dev": "Canvas/Dev/Sign"}})",
                    Picture("Lock") + "," + Picture("Sign").insert(1, R"("active": false, )")));
        bed.w.t.Frames(1);
        EXPECT_EQ(bed.Find("Canvas/Dev/Lock")->ActiveSelf(), !c.shown);
        EXPECT_EQ(bed.Find("Canvas/Dev/Sign")->ActiveSelf(), c.shown);
        EXPECT_EQ(bed.w.Logged("Open: 11"), c.shown);
    }
}
