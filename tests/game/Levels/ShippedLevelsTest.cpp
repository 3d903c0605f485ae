/*
 * Walks the level templates of the shipped catalogue as plain data, without opening a scene or
 * running a frame. From the fabric a test goes to a level, then to the Items child of its box or
 * to the children of its places container. Items and places are tied together only by object name,
 * so the names are checked in one test and the geometry that relies on them in others. Pointers
 * used by later lines are mostly guarded by ASSERT, and SCOPED_TRACE puts the level and object
 * names into a failure message.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/data/AssetDatabase.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/Animations/SpriteRendererAdapter.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"
#include "game/Game/ItemsPlaceConteiner.h"
#include "game/GameSetup.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelsFabric.h"
#include "support/ShippedAssets.h"
#include "support/TestWorld.h"

// The levels the game ships, loaded through the real catalogue and template loader: what the
// box, the items, the places and the level-1 and level-3 tutorials need of their data, and a
// room that the HUD and the booster row do not cover where the player has to drop things.
namespace {

// World units of the level view (orthographic size 13 on a 540 x 960 window).
constexpr float HalfWidth = 13.0f * 540 / 960;
// The view is 26 units high on 960 px, so 130 px are about 3.52 units, and 13 - 3.52 = 9.48,
// rounded to 9.5. A change of the orthographic size or of the window height means working out both
// limits again.
constexpr float HudBottom = 9.5f;    // the top 130 px are the HUD
// 220 px are about 5.96 units, and -13 + 5.96 = -7.04, rounded to -7.
constexpr float BoostersTop = -7.0f; // the bottom 220 px are the booster row and the banner

class ShippedLevels : public ::testing::Test {
  protected:
    // Component types and the game's own setup come before the catalogue is loaded, because the
    // level data names its components by type.
    ShippedLevels() : assets(*t.world, testing_support::ShippedAssets()) {
        engine::RegisterEngineComponents();
        game::Setup(*t.world, assets);
        fabric = assets.Load<game::LevelsFabric>("data/LevelsFabric.json");
    }

    // The order of these members matters. The asset database is built from the world, so the world
    // has to be declared first, and since members are destroyed in reverse order it also outlives
    // the database and the catalogue.
    testing_support::TestWorld t;
    engine::AssetDatabase assets;
    std::shared_ptr<game::LevelsFabric> fabric;
};

// World rectangle of a sprite drawn centred on its object.
struct Area {
    // The lower left corner comes first, then the upper right one, with y growing upwards.
    float x0, y0, x1, y1;
};

// The object must have a SpriteRenderer, since the result is used unchecked. An object at (1, 2)
// with a sprite of 4 x 2 units has half sizes 2 and 1 and gives the area from (-1, 1) to (3, 3).
// Rotation does not enter into it.
Area SpriteArea(const engine::GameObject& o) {
    const auto* renderer = o.GetComponent<engine::SpriteRenderer>();
    const engine::Vec3 p = o.GetTransform().Position();
    const engine::Vec2 half = renderer->WorldSize() / 2;
    return {p.x - half.x, p.y - half.y, p.x + half.x, p.y + half.y};
}

TEST_F(ShippedLevels, TheCatalogueHoldsTwelveLevelsNumberedInOrderWithTighterTimes) {
    const auto& levels = fabric->Levels();
    ASSERT_EQ(levels.size(), 12u);
    // Only a start value: the first level has nothing to be compared with and would fail against
    // 0, hence the check of the index below.
    int previousTime = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        game::Level* level = levels[i].Get();
        ASSERT_NE(level, nullptr);
        // Numbers start at 1 while the index starts at 0, so index 0 must hold number 1 and the
        // name Level_1. A reordered catalogue fails here even when its levels are otherwise
        // complete.
        EXPECT_EQ(level->Number(), static_cast<int>(i) + 1);
        EXPECT_EQ(level->Name(), "Level_" + std::to_string(i + 1));
        EXPECT_GT(level->Time(), 1) << "the freeze offer's first second must not end the level";
        if (i > 0) {
            EXPECT_LE(level->Time(), previousTime) << "later levels are not easier";
        }
        previousTime = level->Time();
        EXPECT_NE(level->OpenIcon(), nullptr);
        EXPECT_NE(level->CompletedIcon(), nullptr);
        EXPECT_NE(level->ClosedIcon(), nullptr);
    }
}

TEST_F(ShippedLevels, EveryLevelHasItsBoxPlacesAndFourToTwelveActiveItems) {
    // Starting from 0 lets the first level pass the comparison, so no index check is needed here.
    std::size_t previousCount = 0;
    for (const auto& ref : fabric->Levels()) {
        game::Level* level = ref.Get();
        SCOPED_TRACE(level->Name());
        ASSERT_NE(level->BoxConteiner(), nullptr);
        ASSERT_NE(level->ItemsPlaceConteiner(), nullptr);
        // The items are the direct children of the Items object under the box. Renaming that
        // object in the data breaks this lookup and the same one in the tests below.
        engine::GameObject* items = level->BoxConteiner()->Owner().Find("Items");
        ASSERT_NE(items, nullptr);
        const std::size_t count = items->ChildCount();
        EXPECT_GE(count, 4u);
        EXPECT_LE(count, 12u);
        EXPECT_GE(count, previousCount) << "later levels hold no fewer items";
        previousCount = count;
        for (std::size_t i = 0; i < count; ++i) {
            const engine::GameObject* item = items->Child(i);
            SCOPED_TRACE(item->Name());
            EXPECT_TRUE(item->ActiveSelf()) << "an inactive item never takes its components";
            EXPECT_NE(item->GetComponent<game::Item>(), nullptr);
            EXPECT_NE(item->GetComponent<engine::Rigidbody2D>(), nullptr);
            const auto* collider = item->GetComponent<engine::BoxCollider2D>();
            ASSERT_NE(collider, nullptr);
            // Items must be solid, while the places are required to be triggers in a later test.
            EXPECT_FALSE(collider->IsTrigger());
            const auto* renderer = item->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_NE(renderer->GetSprite(), nullptr);
        }
    }
}

TEST_F(ShippedLevels, TheTutorialLevelsHoldTheItemsTheirStepsNeed) {
    struct Case {
        int number;
        // Lowest number of items the tutorial can work with. Level 1 needs 5 finds plus 1 for the
        // magnet, which makes 6. Level 3 needs 5, so that 5 - 3 = 2 places are still empty after
        // the third placement.
        std::size_t atLeast;
    };
    // Level 1: five guided finds and one for the magnet; level 3: places still empty when the
    // backlight step starts after the third placement.
    const Case cases[] = {{1, 6}, {2, 3}, {3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Looked up by level number and not by index. The result is used unchecked and relies on
        // the numbering that the catalogue test checks.
        game::Level* level = fabric->GetLevelBy(c.number);
        EXPECT_GE(level->BoxConteiner()->Owner().Find("Items")->ChildCount(), c.atLeast);
    }
}

TEST_F(ShippedLevels, EachItemHasExactlyOnePlaceOfItsNameAndNamesAreUnique) {
    for (const auto& ref : fabric->Levels()) {
        game::Level* level = ref.Get();
        SCOPED_TRACE(level->Name());
        engine::GameObject* items = level->BoxConteiner()->Owner().Find("Items");
        engine::GameObject* places = &level->ItemsPlaceConteiner()->Owner();
        // The names are counted and not just collected, so a duplicate shows up as 2 instead of
        // vanishing.
        std::map<std::string, int> itemNames, placeNames;
        for (std::size_t i = 0; i < items->ChildCount(); ++i)
            ++itemNames[items->Child(i)->Name()];
        for (std::size_t i = 0; i < places->ChildCount(); ++i) {
            const engine::GameObject* place = places->Child(i);
            SCOPED_TRACE(place->Name());
            ++placeNames[place->Name()];
            EXPECT_NE(place->GetComponent<game::ItemPlace>(), nullptr);
            const auto* collider = place->GetComponent<engine::BoxCollider2D>();
            ASSERT_NE(collider, nullptr) << "the coverage test samples a rectangle";
            EXPECT_TRUE(collider->IsTrigger());
            ASSERT_NE(place->GetComponent<engine::SpriteRenderer>(), nullptr);
            EXPECT_NE(place->GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
        }
        for (const auto& [name, n] : itemNames) {
            SCOPED_TRACE(name);
            EXPECT_EQ(n, 1) << "item names are match keys";
            // The count is asked first because operator[] would add a missing name to placeNames.
            // That extra entry would spoil the size comparison after the loop.
            EXPECT_EQ(placeNames.count(name) ? placeNames[name] : 0, 1);
        }
        // The loop has shown that item names have their places, so a difference in size can only
        // come from extra place names. With 5 items and 6 differently named places, 6 against 5
        // fails.
        EXPECT_EQ(placeNames.size(), itemNames.size()) << "a place without an item";
    }
}

// The coverage test samples the place's trigger; an item whose collider spans that trigger
// scores 100 on every try when dropped centred, so an exact drop never fails by chance.
TEST_F(ShippedLevels, AnItemDroppedCentredOnItsPlaceCoversAllOfItsTrigger) {
    for (const auto& ref : fabric->Levels()) {
        game::Level* level = ref.Get();
        SCOPED_TRACE(level->Name());
        engine::GameObject* items = level->BoxConteiner()->Owner().Find("Items");
        engine::GameObject* places = &level->ItemsPlaceConteiner()->Owner();
        for (std::size_t i = 0; i < items->ChildCount(); ++i) {
            const engine::GameObject* item = items->Child(i);
            SCOPED_TRACE(item->Name());
            // The pair is found by the shared name, as the previous test demands.
            const engine::GameObject* place = places->Find(item->Name());
            ASSERT_NE(place, nullptr);
            const engine::Vec2 itemSize = item->GetComponent<engine::BoxCollider2D>()->Size();
            const engine::Vec2 placeSize = place->GetComponent<engine::BoxCollider2D>()->Size();
            EXPECT_GE(itemSize.x, placeSize.x);
            EXPECT_GE(itemSize.y, placeSize.y);
            // Size alone is not enough. With both widths 2 and an item offset of 0.5, the item
            // would span -0.5 to 1.5 over a trigger from -1 to 1 and leave a quarter of it
            // uncovered.
            EXPECT_EQ(item->GetComponent<engine::BoxCollider2D>()->Offset(), engine::Vec2{});
            EXPECT_EQ(place->GetComponent<engine::BoxCollider2D>()->Offset(), engine::Vec2{});
        }
    }
}

TEST_F(ShippedLevels, PlacesLieInTheRoomClearOfTheHudTheBoostersAndEachOther) {
    for (const auto& ref : fabric->Levels()) {
        game::Level* level = ref.Get();
        SCOPED_TRACE(level->Name());
        engine::GameObject* places = &level->ItemsPlaceConteiner()->Owner();
        // Holds the places already visited in this level. A pair is tested once, with the later
        // centre against the earlier picture.
        std::vector<std::pair<std::string, Area>> seen;
        for (std::size_t i = 0; i < places->ChildCount(); ++i) {
            const engine::GameObject* place = places->Child(i);
            SCOPED_TRACE(place->Name());
            // The whole picture has to fit between the side edges at 7.3125 units from the middle
            // and between the two height limits, not just its centre.
            const Area a = SpriteArea(*place);
            EXPECT_GE(a.x0, -HalfWidth);
            EXPECT_LE(a.x1, HalfWidth);
            EXPECT_GE(a.y0, BoostersTop);
            EXPECT_LE(a.y1, HudBottom);
            // The trigger lies inside the picture, so a drop that covers it covers the picture.
            const engine::Vec2 size = place->GetComponent<engine::BoxCollider2D>()->Size();
            // Only the sizes are compared here. That the trigger also lies centred in the picture
            // follows from the zero offset checked in the test before.
            EXPECT_LE(size.x, a.x1 - a.x0);
            EXPECT_LE(size.y, a.y1 - a.y0);
            for (const auto& [other, b] : seen) {
                const engine::Vec3 p = place->GetTransform().Position();
                // Pictures may overlap at their edges, but a centre may not lie inside an earlier
                // picture. If that picture spans x from 0 to 2, a centre at x = 1 can fail, while
                // one exactly at x = 2 passes because the comparisons are strict.
                const bool centreInside = p.x > b.x0 && p.x < b.x1 && p.y > b.y0 && p.y < b.y1;
                EXPECT_FALSE(centreInside) << "sits on " << other;
            }
            seen.emplace_back(place->Name(), a);
        }
    }
}

TEST_F(ShippedLevels, TheBoxOpensThroughThreeFramesAndSitsAboveTheBoosterRow) {
    for (const auto& ref : fabric->Levels()) {
        game::Level* level = ref.Get();
        SCOPED_TRACE(level->Name());
        engine::GameObject* box = &level->BoxConteiner()->Owner();
        EXPECT_NE(box->GetComponent<engine::BoxCollider2D>(), nullptr) << "taps reach the box through it";
        EXPECT_EQ(box->GetComponent<engine::SpriteRenderer>(), nullptr)
            << "a closed-for-good box would stay drawn";
        engine::GameObject* frames = box->Find("Animation");
        ASSERT_NE(frames, nullptr);
        // The exact count is asserted before the frames are used, so Child(0) after the loop is
        // known to exist.
        ASSERT_EQ(frames->ChildCount(), 3u);
        for (std::size_t i = 0; i < frames->ChildCount(); ++i) {
            const engine::GameObject* frame = frames->Child(i);
            SCOPED_TRACE(frame->Name());
            EXPECT_NE(frame->GetComponent<game::SpriteRendererAdapter>(), nullptr);
            ASSERT_NE(frame->GetComponent<engine::SpriteRenderer>(), nullptr);
            // The limits are checked per frame, since the sprites may differ in size and an opened
            // box could reach further than the closed one.
            const Area a = SpriteArea(*frame);
            EXPECT_GE(a.y0, BoostersTop);
            EXPECT_LE(a.y1, HudBottom);
        }
        EXPECT_EQ(frames->Child(0)->Name(), "Closed") << "frame 0 is the closed box";
    }
}

} // namespace
