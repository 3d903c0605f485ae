/*
 * Builds level templates as JSON text, loads each through a one-entry catalogue and compares the
 * resulting error text. Item, Place and Join make the pieces, Level puts them together, and
 * LoadError writes the files, uses the catalogue and turns a data error into a string. An empty
 * string means the level was accepted. The cases cover the pairing of items with places by name
 * and the references a box needs.
 */
#include "game/Levels/LevelTemplateValidator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/core/Errors.h"
#include "game/Core/CompositionWorld.h"
#include "game/Levels/LevelsFabric.h"

namespace {

// The name is pasted in unescaped, so it must not contain quotes or backslashes.
std::string Item(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer"}, {"type": "Rigidbody2D"},
        {"type": "BoxCollider2D"}, {"type": "Item"}]})";
}

// Differs from an item in having a trigger collider, no Rigidbody2D, and ItemPlace instead of
// Item.
std::string Place(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer"},
        {"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "ItemPlace"}]})";
}

std::string Join(const std::vector<std::string>& parts) {
    std::string s;
    // A comma goes in only once there is text before it: {"a", "b"} gives "a,b", one part gives no
    // comma, and an empty list gives "", which leaves the JSON array empty but valid.
    for (const std::string& p : parts)
        s += (s.empty() ? "" : ",") + p;
    return s;
}

// A level whose box holds `items` and whose place container holds `places` (JSON list bodies).
std::string Level(const std::string& items, const std::string& places,
                  const std::string& boxFields = R"("_itemsConteiner": "Box/Items")") {
    // `boxFields` replaces only the fields of BoxConteiner. Passing "" removes the reference to
    // the item container while the Box/Items object itself stays in the tree.
    return R"({"root": {"name": "Level5", "components": [{"type": "Level", "fields": {
        "_configuration": {"Number": 5, "Name": "Level_5", "Time": 60},
        "_boxConteiner": "Box", "_itemsPlaceConteiner": "Places"}}],
      "children": [
        {"name": "Box", "components": [{"type": "BoxCollider2D"}, {"type": "BoxConteiner", "fields": {)" +
           boxFields + R"(}}],
         "children": [{"name": "Items", "children": [)" +
           items + R"(]}]},
        {"name": "Places", "components": [{"type": "ItemsPlaceConteiner"}], "children": [)" +
           places + "]}]}}";
}

class LevelTemplateValidatorTest : public ::testing::Test {
  protected:
    LevelTemplateValidatorTest() {
        // The game's components, in the shipped execution order, come with `w`.
        engine::RegisterEngineComponents();
    }

    // Loads a catalogue of the one template and uses it; returns the data error's text, "" when
    // it loads. Files are loaded once, so every call writes its own.
    std::string LoadError(const std::string& level) {
        // The counter is raised before use, giving case1, case2 and so on, so no call gets a file
        // that was loaded earlier.
        const std::string dir = "case" + std::to_string(++_case);
        w.t.files.Write(dir + "/prefabs/levels/Level5.json", level);
        w.t.files.Write(dir + "/LevelsStorage.json",
                        R"({"type": "LevelsFabric", "fields": {"_levels": [{"asset": ")" + dir +
                            R"(/prefabs/levels/Level5.json"}]}})");
        try {
            // Loading the catalogue does not look into its templates; calling Levels() is what
            // triggers the check. Exceptions other than DataError are not caught and fail the
            // test.
            w.t.assets.Load<game::LevelsFabric>(dir + "/LevelsStorage.json")->Levels();
        } catch (const engine::DataError& e) {
            return e.what();
        }
        return "";
    }

    composition_test::CompositionWorld w;

  private:
    int _case = 0;
};

// The places are listed in a different order from the items, so pairing goes by name and not by
// position. Rug has no ItemPlace and is passed over, whereas a child of the box without Item is a
// fault.
TEST_F(LevelTemplateValidatorTest, APlayableLevelLoads) {
    EXPECT_EQ(LoadError(Level(Join({Item("Cup"), Item("Book")}),
                              Join({Place("Book"), Place("Cup"), R"({"name": "Rug"})"}))),
              "");
}

TEST_F(LevelTemplateValidatorTest, ALevelThatCannotBeFinishedIsADataErrorNamingFileAndObject) {
    struct Case {
        const char* what;
        std::string level;
        std::string object;
        std::string fault;
    } cases[] = {
        {"an empty box", Level("", ""), "Level5/Box/Items", "holds no item"},
        {"a box child without Item", Level(Join({Item("Cup"), R"({"name": "Stray"})"}), Place("Cup")),
         "Level5/Box/Items/Stray", "carries no Item"},
        {"an item without a place", Level(Join({Item("Cup"), Item("Vase")}), Place("Cup")),
         "Level5/Box/Items/Vase", "item 'Vase' has no place"},
        {"a place without an item", Level(Item("Cup"), Join({Place("Cup"), Place("Lamp")})),
         "Level5/Places/Lamp", "place 'Lamp' has no item"},
        {"two items of one name", Level(Join({Item("Cup"), Item("Cup")}), Place("Cup")),
         "Level5/Box/Items/Cup", "item name 'Cup' is used twice"},
        {"two places of one name", Level(Item("Cup"), Join({Place("Cup"), Place("Cup")})),
         "Level5/Places/Cup", "place name 'Cup' is used twice"},
        {"names that differ by case", Level(Item("Cup"), Place("cup")), "Level5/Box/Items/Cup",
         "item 'Cup' has no place"},
        {"a box without its item container", Level(Item("Cup"), Place("Cup"), ""), "Level5/Box",
         "_itemsConteiner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A level can break several rules but only one error comes out. With item Cup and place
        // cup neither has a partner, and the item is the one reported.
        const std::string error = LoadError(c.level);
        // The case folder in front of the path changes with each call, so only the fixed rest of
        // it is searched for.
        EXPECT_NE(error.find("/prefabs/levels/Level5.json: "), std::string::npos) << error;
        EXPECT_NE(error.find("object '" + c.object + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

// Without this exception, minimal templates that carry just a number could not be used in a
// catalogue.
TEST_F(LevelTemplateValidatorTest, ABareCatalogueEntryWithNeitherBoxNorPlacesIsNotChecked) {
    EXPECT_EQ(LoadError(R"({"root": {"name": "Level5", "components": [{"type": "Level", "fields": {
        "_configuration": {"Number": 5}}}]}})"),
              "");
}

} // namespace
