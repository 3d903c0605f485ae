/*
 * Checks how a place measures an item's coverage, accepts a drop, lights up and is looked up by
 * name. Coverage is estimated from random points in the place's bounds, so the tests fix the seed,
 * allow ranges or average many scores. When an item snaps in, its Item component and the ItemPlace
 * both end while their objects stay, so later checks go through the objects. Highlights fade over
 * time, and several tests change them in the middle of a fade or of a placement.
 */
#include "game/Game/ItemPlace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/BoxItemsBed.h"

namespace {

using boxitems_test::BoxItemsBed;
using boxitems_test::ItemJson;
using boxitems_test::LevelJson;
using boxitems_test::PlaceJson;
using Strings = std::vector<std::string>;

class ItemPlaceTest : public BoxItemsBed {
  protected:
    // Releases the next item and lets its jump end.
    game::Item& Release(const std::string& name) {
        // A closed box uses up one tap to open; the tap after it releases the item.
        if (!Box().IsOpen())
            Tap();
        Tap();
        Seconds(0.6f);
        return *ItemAt(name);
    }
    engine::SpriteRenderer& Renderer(const std::string& place) {
        return *LiveLevel().Owner().Find("Places/" + place)->GetComponent<engine::SpriteRenderer>();
    }
    static engine::Collider2D& ColliderOf(game::Item& item) {
        return *item.GetComponent<engine::Collider2D>();
    }
    // The item's tweens are killed first, since a running float would go on moving it away from
    // the position set here. Turning it upright makes the coverage depend on x and y alone.
    static void MoveTo(game::Item& item, float x, float y) {
        engine::TweenRunner& tweens = item.GetWorld().Tweens();
        tweens.KillTweensOf(item.GetTransform());
        item.GetTransform().SetPosition({x, y, 0});
        item.GetTransform().SetRotationZ(0);
    }
};

TEST_F(ItemPlaceTest, CoverageSamplesThePlacesBoundsInStepsOfFive) {
    Open(LevelJson({{"Cup", 4, 4}}));
    game::Item& cup = Release("Cup");
    game::ItemPlace& place = *PlaceOf("Cup");
    engine::Random::Global().SetSeed(11);
    struct Case {
        const char* what;
        float x, y;
        float min, max;
    } cases[] = {
        {"covering the whole rectangle", 4, 4, 100, 100},
        {"entirely outside", 6, 4, 0, 0},
        {"covering its left half", 3.5f, 4, 5, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTo(cup, c.x, c.y);
        for (int i = 0; i < 20; ++i) {
            const float score = place.GetPreciseOverlapPercentage(ColliderOf(cup));
            EXPECT_GE(score, c.min);
            EXPECT_LE(score, c.max);
            EXPECT_EQ(static_cast<int>(score) % 5, 0);
        }
    }
}

TEST_F(ItemPlaceTest, ACircularPlaceFullyCoveredScoresAboutItsShareOfItsBounds) {
    const std::string circle = R"({"name": "Cup", "transform": {"position": [4, 4, 0]}, "components": [
        {"type": "SpriteRenderer"}, {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.5}},
        {"type": "ItemPlace"}]})";
    Open(LevelJson({{"Cup", 4, 4}}, "", circle));
    game::Item& cup = Release("Cup");
    MoveTo(cup, 4, 4);
    float sum = 0;
    for (int i = 0; i < 400; ++i)
        sum += PlaceOf("Cup")->GetPreciseOverlapPercentage(ColliderOf(cup));
    // A circle of radius 0.5 fills pi x 0.25, about 78.5 percent, of its 1 x 1 bounds. Points in
    // the corners lie outside the place and do not count, even though the item covers them.
    EXPECT_NEAR(sum / 400, 78.5f, 3.0f);
}

TEST_F(ItemPlaceTest, ADropSnapsExactlyWhenItsCoverageReachesTheThreshold) {
    struct Case {
        const char* threshold;
        float dropX;
        bool snaps;
    } cases[] = {{"80", 4, true}, {"100", 4, true}, {"80", 4.6f, false}, {"0", 4.6f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.threshold) + " at x " + std::to_string(c.dropX));
        const std::string place = PlaceJson(
            "Cup", 4, 4, R"(, "fields": {"_overlapPercentagePercent": )" + std::string(c.threshold) + "}");
        Open(LevelJson({{"Cup", 4, 4}}, "", place));
        engine::Random::Global().SetSeed(3);
        game::Item& cup = Release("Cup");
        // Held apart from the item because a snap ends the Item component. The reference cup may
        // then no longer be used, while the object can still be asked whether it has one.
        engine::GameObject& object = cup.Owner();
        DragTo(cup, c.dropX, 4);
        EXPECT_EQ(object.GetComponent<game::Item>() == nullptr, c.snaps);
    }
}

TEST_F(ItemPlaceTest, OnlyTheMatchingItemBecomesThePlacesItemWhileInsideItsTrigger) {
    Open(LevelJson({{"Cup", 4, 4}, {"Book", -4, 4}}));
    game::Item& cup = Release("Cup");
    game::Item& book = Release("Book");
    TouchAt(0, 2);
    // The pointer calls are made by hand with no release, so the Book is held inside the Cup's
    // place without being dropped there.
    book.OnPointerDown({});
    TouchAt(4, 4);
    book.OnDrag({});
    Frames(2);
    EXPECT_EQ(book.CurrentPlace(), nullptr); // inside the Cup's place, which is not its own
    MoveTo(cup, 4, 4);
    // The current place is set by trigger contact, which needs frames to run after the item has
    // been moved.
    Frames(2);
    EXPECT_EQ(cup.CurrentPlace(), PlaceOf("Cup"));
    MoveTo(cup, 0, -3);
    Frames(2);
    EXPECT_EQ(cup.CurrentPlace(), nullptr);
    MoveTo(cup, 4, 4);
    Frames(2);
    EXPECT_EQ(cup.CurrentPlace(), PlaceOf("Cup"));
    // Contrast with the move to (0, -3) above: leaving the trigger by moving clears the place,
    // switching the collider off does not.
    ColliderOf(cup).SetEnabled(false); // leaving because it was switched off keeps the place
    EXPECT_EQ(cup.CurrentPlace(), PlaceOf("Cup"));
}

TEST_F(ItemPlaceTest, PlacesStartHiddenAfterShowingTheirAuthoredColourBriefly) {
    Open(LevelJson({{"Cup", 4, 4}}));
    EXPECT_TRUE(Renderer("Cup").Enabled());
    // Shown but not counted as highlighted: the opening display is only a fade towards the hidden
    // state.
    EXPECT_FALSE(PlaceOf("Cup")->IsHighlight());
    Seconds(0.25f);
    EXPECT_FALSE(Renderer("Cup").Enabled());
    EXPECT_EQ(Renderer("Cup").GetColor(), (engine::Color{1, 1, 1, 0}));
}

TEST_F(ItemPlaceTest, APlaceDimmedAndLitInTheSameStepStaysLitAndShown) {
    Open(LevelJson({{"Cup", 4, 4}}));
    Seconds(0.25f);
    game::ItemPlace& place = *PlaceOf("Cup");
    place.HighlightOn();
    Seconds(0.25f);
    // No frame runs between the two calls. The fade-out started here must not reach its end later
    // and hide the renderer of a place that is lit again.
    place.HighlightOff();
    place.HighlightOn();
    Seconds(0.3f);
    EXPECT_TRUE(place.IsHighlight());
    EXPECT_TRUE(Renderer("Cup").Enabled());
    place.HighlightOff();
    Seconds(0.3f);
    EXPECT_FALSE(Renderer("Cup").Enabled());
}

TEST_F(ItemPlaceTest, LightingALitPlaceStartsNoSecondFade) {
    Open(LevelJson({{"Cup", 4, 4}}));
    Seconds(0.25f);
    game::Item& cup = Release("Cup");
    Places().OnHighlightItem(&cup);
    Seconds(0.1f);
    Places().OnHighlightItem(&cup);
    // 0.22 seconds have passed since the first call. Had the second call restarted the fade, it
    // would be only 0.12 seconds in and short of the full colour.
    Seconds(0.12f);
    EXPECT_EQ(Renderer("Cup").GetColor(), (engine::Color32{255, 200, 100, 255}.ToColor()));
}

TEST_F(ItemPlaceTest, ALitPlaceStaysLitWhenItsItemSnapsIn) {
    Open(LevelJson({{"Cup", 4, 4}}));
    game::Item& cup = Release("Cup");
    PlaceOf("Cup")->HighlightOn();
    DragTo(cup, 4, 4);
    // The ItemPlace has ended, so from here on the place is reached through its object. Its
    // collider is gone too, while the renderer stays on.
    ASSERT_EQ(PlaceOf("Cup"), nullptr);
    Seconds(0.5f);
    EXPECT_TRUE(Renderer("Cup").Enabled());
    EXPECT_EQ(LiveLevel().Owner().Find("Places/Cup")->GetComponent<engine::Collider2D>(), nullptr);
}

TEST_F(ItemPlaceTest, APlaceDimmedAsItsItemLandsStillHidesOnceEnded) {
    // Both ways of landing are tried, since each reaches the placement by its own path.
    for (bool byMagnet : {false, true}) {
        SCOPED_TRACE(byMagnet ? "carried" : "dropped");
        Open(LevelJson({{"Cup", 4, 4}}));
        game::Item& cup = Release("Cup");
        PlaceOf("Cup")->HighlightOn();
        Seconds(0.25f);
        // The completion comes inside the placement, before the item ends its place.
        boxitems_test::OnComplete() = [this] { PlaceOf("Cup")->HighlightOff(); };
        if (byMagnet) {
            cup.MoveToPlace(PlaceOf("Cup"));
            Seconds(0.55f);
        } else {
            DragTo(cup, 4, 4);
        }
        ASSERT_EQ(PlaceOf("Cup"), nullptr);
        // The fade has to outlive the component that started it: one frame later the renderer is
        // still on, and it switches off when the fade is over.
        Frames(1);
        EXPECT_TRUE(Renderer("Cup").Enabled());
        Seconds(0.25f);
        EXPECT_FALSE(Renderer("Cup").Enabled());
    }
}

TEST_F(ItemPlaceTest, LookUpsFindTheFirstPlaceOfTheNameAndFailOnceItIsFilled) {
    const std::string places =
        PlaceJson("Cup", 4, 4) + "," + PlaceJson("Cup", -4, 4) + R"(, {"name": "Bare"})";
    Open(LevelJson({{"Cup", 4, 4}}, ItemJson({"Cup"}) + "," + ItemJson({"Vase"}), places));
    // Two entries for three objects, as "Bare" has no ItemPlace component and is passed over.
    ASSERT_EQ(Places().Items().size(), 2u);
    game::ItemPlace* first = Places().Items()[0].Get();
    game::Item& cup = Release("Cup");
    game::Item& vase = Release("Vase");
    EXPECT_EQ(Places().GetItemPlace(&cup), first);
    // The answers keep the order of the question: the Vase has no place and gives an empty entry
    // at 0, the Cup gives its place at 1. Asking for a single item throws in the same situation.
    const auto found = Places().GetItemPlaces({&vase, &cup});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_FALSE(found[0]);
    EXPECT_EQ(found[1].Get(), first);
    EXPECT_TRUE(Places().GetItemPlaces({}).empty());
    EXPECT_THROW(Places().GetItemPlace(nullptr), engine::MissingArgumentError);
    EXPECT_THROW(Places().OnHighlightItem(nullptr), engine::MissingArgumentError);
    try {
        Places().GetItemPlace(&vase);
        FAIL() << "no error";
    } catch (const engine::MissingArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "currentItemPlace");
    }

    DragTo(cup, 4, 4);
    // A filled place keeps its entry in the list, so the second Cup place is still found at index
    // 1.
    EXPECT_EQ(Places().Items().size(), 2u);
    EXPECT_THROW(Places().GetItemPlace(ItemAt("Vase")), engine::MissingArgumentError);
    // Starts from a known place, so a changed value would show. The lookup throws inside the
    // handler before the assignment, and the bus logs the error instead of passing it on to the
    // raiser.
    game::ItemPlace* answer = &*Places().Items()[1];
    game::EventBusSystem::EventBus::RaiseEvent<game::IItemsPlaceConteiner>(
        [&answer, &vase](game::IItemsPlaceConteiner& c) { answer = c.GetItemPlace(&vase); });
    EXPECT_EQ(answer, &*Places().Items()[1]); // the failed handler left the raiser's value alone
    EXPECT_TRUE(
        w.Logged("EventBus.RaiseEvent<game::IItemsPlaceConteiner>: MissingArgumentError: Value cannot be "
                 "null. (Parameter 'currentItemPlace')"));
}

// The area must not depend on the winding. The first square's cross products add up to 8 and the
// second's to -8, and both give 4; the triangle's add up to 3 and give 1.5. No points give 0.
TEST_F(ItemPlaceTest, ThePolygonAreaIsTheShoelaceSum) {
    Open(LevelJson({{"Cup", 4, 4}}));
    struct Case {
        std::vector<engine::Vec2> points;
        float area;
    } cases[] = {
        {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4},
        {{{0, 0}, {3, 0}, {0, 1}}, 1.5f},
        {{}, 0},
    };
    engine::GameObject& holder = LiveLevel().Owner();
    // One collider on the level's object is reused, with its points replaced for each case.
    auto* poly = holder.AddComponent<engine::PolygonCollider2D>();
    for (const Case& c : cases) {
        poly->SetPoints(c.points);
        EXPECT_FLOAT_EQ(game::ItemPlace::PreciseOverlapPercentage(*poly), c.area);
    }
}

} // namespace
