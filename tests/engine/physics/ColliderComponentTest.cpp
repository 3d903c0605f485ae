/*
 * Exercises the box, circle and polygon colliders as components of a TestWorld. Some tests load
 * them from scene JSON to check field parsing and errors; others add them in code, place them
 * through their transforms and then ask for bounds or point hits. World-space answers must follow
 * the current fields and the whole transform chain, including changes made after an earlier query.
 * The last tests cover collider ids and the world-wide point queries of Physics2D, which skip
 * disabled and inactive colliders and have a fixed result order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/core/Errors.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Turning and scaling go through rounded float arithmetic, so bounds are compared within this
// margin instead of exactly.
constexpr float Eps = 1e-4f;

class ColliderTest : public ::testing::Test {
  protected:
    ColliderTest() { RegisterEngineComponents(); }

    GameObject* Object(const char* path) const { return t.world->ActiveScene().Find(path); }
    // Position, rotation in degrees and scale are local to the parent. They are set before the
    // component is added, so the collider starts out with its final transform.
    template <class C>
    C* Add(const char* name, Vec3 position = {}, float rotation = 0, Vec3 scale = Vec3::One(),
           GameObject* parent = nullptr) {
        GameObject* o = t.world->CreateObject(name, parent);
        o->GetTransform().SetLocalPosition(position);
        o->GetTransform().SetLocalRotationZ(rotation);
        o->GetTransform().SetLocalScale(scale);
        return o->AddComponent<C>();
    }
    // Gives one name per collider and not per object, so an object with two hits appears twice,
    // and the order of the hits is kept.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (Collider2D* c : colliders)
            names.push_back(c->Owner().Name());
        return names;
    }

    TestWorld t;
};

void ExpectBounds(const Bounds2D& b, Vec2 center, Vec2 extents) {
    EXPECT_NEAR(b.center.x, center.x, Eps);
    EXPECT_NEAR(b.center.y, center.y, Eps);
    EXPECT_NEAR(b.extents.x, extents.x, Eps);
    EXPECT_NEAR(b.extents.y, extents.y, Eps);
}

} // namespace

TEST_F(ColliderTest, SceneDataSetsEveryShapeField) {
    t.Load("Main", R"({"objects": [
      {"name": "Box", "components": [{"type": "BoxCollider2D",
        "fields": {"size": [2, 3], "offset": [0.5, -1], "isTrigger": true}}]},
      {"name": "Circle", "components": [{"type": "CircleCollider2D", "fields": {"radius": 1.5}}]},
      {"name": "Poly", "components": [{"type": "Rigidbody2D"}, {"type": "PolygonCollider2D",
        "fields": {"points": [[0, 0], [4, 0], [0, 3]], "offset": [1, 1]}}]}
    ]})");
    const auto* box = Object("Box")->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), Vec2(2, 3));
    EXPECT_EQ(box->Offset(), Vec2(0.5f, -1));
    EXPECT_TRUE(box->IsTrigger());
    const auto* circle = Object("Circle")->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->Radius(), 1.5f);
    EXPECT_FALSE(circle->IsTrigger());
    EXPECT_EQ(circle->Offset(), Vec2());
    const auto* poly = Object("Poly")->GetComponent<PolygonCollider2D>();
    ASSERT_NE(poly, nullptr);
    EXPECT_NE(Object("Poly")->GetComponent<Rigidbody2D>(), nullptr);
    // The points as written, before the offset: what the shoelace area is taken of.
    EXPECT_EQ(poly->Points(), (std::vector<Vec2>{{0, 0}, {4, 0}, {0, 3}}));
    // The triangle has legs 4 and 3, so its area is 4 x 3 / 2 = 6. The sign depends on the winding
    // of the points, hence fabs.
    EXPECT_FLOAT_EQ(std::fabs(geometry::SignedArea(poly->Points())), 6.0f);
    EXPECT_TRUE(t.errors.empty());
}

// Each case breaks one field: a number for a pair, a text for a number, a point with one
// coordinate, a number for a flag, and a field that a box doesn't have. Loading must throw a
// DataError whose text contains the field name.
TEST_F(ColliderTest, BadShapeDataNamesTheField) {
    struct Case {
        const char* component;
        const char* field;
    };
    const Case cases[] = {
        {R"({"type": "BoxCollider2D", "fields": {"size": 2}})", "size"},
        {R"({"type": "CircleCollider2D", "fields": {"radius": "big"}})", "radius"},
        {R"({"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1]]}})", "points"},
        {R"({"type": "BoxCollider2D", "fields": {"isTrigger": 1}})", "isTrigger"},
        {R"({"type": "BoxCollider2D", "fields": {"radius": 1}})", "radius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string scene =
            std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "]}]}";
        try {
            t.Load("Main", scene);
            // Reached only if Load accepted the bad data; without it, a case that doesn't throw
            // would pass unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST_F(ColliderTest, PolygonWithTooFewPointsLogsAnErrorNamingObjectAndField) {
    // Two points enclose no area. Unlike a malformed field, this doesn't stop the load; it is
    // logged, and the collider stays in the scene but hits nothing.
    t.Load("Main", R"({"objects": [{"name": "Place", "components": [
      {"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0]]}}]}]})");
    t.Frames(1);
    // Stops the test here if nothing was logged, as the next lines read the first entry.
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("'Place'"), std::string::npos) << t.errors[0];
    EXPECT_NE(t.errors[0].find("points"), std::string::npos) << t.errors[0];
    // The point lies midway on the segment between the two given points, so even a degenerate
    // outline must not count as a hit.
    EXPECT_FALSE(Object("Place")->GetComponent<PolygonCollider2D>()->OverlapPoint({0.5f, 0}));
}

TEST_F(ColliderTest, BoundsAndPointTestsFollowTranslationRotationScaleAndOffset) {
    struct Case {
        const char* name;
        Collider2D* collider;
        Vec2 center, extents;
        std::vector<Vec2> inside, outside;
    };
    // A 2 x 1 box around (3, 1) spans x 2 to 4 and y 0.5 to 1.5. The next one is the same box
    // turned by 90 degrees, which swaps its extents.
    auto* box = Add<BoxCollider2D>("box", {3, 1, 0});
    box->SetSize({2, 1});
    auto* turned = Add<BoxCollider2D>("turned 90", {3, 1, 0}, 90);
    turned->SetSize({2, 1});
    // Half the diagonal of a 2 x 2 square is the square root of 2, about 1.41, which gives the
    // extents. The outside point (0.9, 0.9) lies within those bounds but beyond the slanted side,
    // so a test against bounds alone would fail.
    auto* diamond = Add<BoxCollider2D>("turned 45", {}, 45);
    diamond->SetSize({2, 2});
    // Offset (1, 0) scaled to (2, 0) and turned to (0, 2); the 1 x 1 box becomes 3 x 2.
    auto* offset = Add<BoxCollider2D>("offset, scaled, turned", {}, 90, {2, 3, 1});
    offset->SetOffset({1, 0});
    auto* circle = Add<CircleCollider2D>("circle, uneven scale", {}, 0, {2, 4, 1});
    auto* ell = Add<PolygonCollider2D>("concave, turned", {10, 0, 0}, 90);
    // An L within 0 to 2 on both axes. Turned by 90 degrees and moved by 10, it spans x 8 to 10
    // and y 0 to 2, so its bounds are centered on (9, 1).
    ell->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    GameObject* parent = t.world->CreateObject("parent");
    parent->GetTransform().SetLocalPosition({1, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    // The parent's scale applies to the child's position as well as its size: x is 1 + 2 x 1 = 3,
    // and the default 1 x 1 box grows to 2 x 2.
    auto* child = Add<BoxCollider2D>("child of scaled parent", {1, 0, 0}, 0, Vec3::One(), parent);

    const Case cases[] = {
        {"box", box, {3, 1}, {1, 0.5f}, {{3.9f, 1.4f}, {2.1f, 0.6f}}, {{4.1f, 1}, {3, 1.6f}}},
        {"turned 90", turned, {3, 1}, {0.5f, 1}, {{3, 1.9f}, {3.4f, 0.2f}}, {{3.9f, 1}, {2.4f, 1}}},
        {"turned 45",
         diamond,
         {},
         {std::sqrt(2.0f), std::sqrt(2.0f)},
         {{0, 1.3f}, {0.6f, 0.6f}},
         {{0.9f, 0.9f}}},
        {"offset, scaled, turned", offset, {0, 2}, {1.5f, 1}, {{1.4f, 2}, {0, 2.9f}}, {{0, 3.1f}, {0, 0.9f}}},
        // The radius grows with the larger scale: 0.5 x 4.
        {"circle, uneven scale", circle, {}, {2, 2}, {{0, 1.9f}, {-1.9f, 0}}, {{1.5f, 1.5f}, {0, 2.1f}}},
        // (x, y) turns to (-y, x): the notch at local (1.5, 1.5) lands at (8.5, 1.5).
        {"concave, turned", ell, {9, 1}, {1, 1}, {{8.5f, 0.5f}, {9.5f, 1.5f}}, {{8.5f, 1.5f}, {10.1f, 1}}},
        {"child of scaled parent", child, {3, 0}, {1, 1}, {{3.9f, 0.9f}, {2.1f, -0.9f}}, {{4.1f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectBounds(c.collider->Bounds(), c.center, c.extents);
        for (Vec2 p : c.inside)
            EXPECT_TRUE(c.collider->OverlapPoint(p)) << p.x << ", " << p.y;
        for (Vec2 p : c.outside)
            EXPECT_FALSE(c.collider->OverlapPoint(p)) << p.x << ", " << p.y;
    }
}

// Each shape is queried before it is changed, so a result kept from the first query would show up
// as a wrong answer afterwards.
TEST_F(ColliderTest, ShapeFollowsFieldAndTransformChangesAfterFirstUse) {
    auto* box = Add<BoxCollider2D>("box");
    EXPECT_TRUE(box->OverlapPoint({0.4f, 0}));
    box->SetSize({4, 1});
    EXPECT_TRUE(box->OverlapPoint({1.9f, 0}));
    // The box is 4 wide, so it now spans x 8 to 12: 1.9 falls outside and 11.9 inside.
    box->GetTransform().SetPosition({10, 0, 0});
    EXPECT_FALSE(box->OverlapPoint({1.9f, 0}));
    EXPECT_TRUE(box->OverlapPoint({11.9f, 0}));
    auto* poly = Add<PolygonCollider2D>("poly");
    poly->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    EXPECT_TRUE(poly->OverlapPoint({0.2f, 0.2f}));
    // Mirrors the triangle into the negative quadrant, so the old inside point must miss and its
    // mirror image must hit.
    poly->SetPoints({{0, 0}, {-1, 0}, {0, -1}});
    EXPECT_FALSE(poly->OverlapPoint({0.2f, 0.2f}));
    EXPECT_TRUE(poly->OverlapPoint({-0.2f, -0.2f}));
}

// Both switches, the component's own and its object's, stop point hits and can be undone. Bounds
// are still computed from the shape while the component is disabled.
TEST_F(ColliderTest, OverlapPointIsFalseWhileDisabledOrInactiveButBoundsRemain) {
    auto* box = Add<BoxCollider2D>("box");
    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    ExpectBounds(box->Bounds(), {}, {0.5f, 0.5f});
    box->SetEnabled(true);
    EXPECT_TRUE(box->OverlapPoint({0, 0}));
    box->Owner().SetActive(false);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    box->Owner().SetActive(true);
    EXPECT_TRUE(box->OverlapPoint({0, 0}));
}

TEST_F(ColliderTest, IdsAreUniqueEvenWhenASlotIsReused) {
    auto* a = Add<BoxCollider2D>("a");
    auto* b = Add<BoxCollider2D>("b");
    EXPECT_NE(a->Id(), b->Id());
    // Id and slot are copied before Destroy ends the component's life, to be compared with its
    // successor.
    const ColliderId old = a->Id();
    const std::uint32_t slot = a->SlotIndex();
    t.world->Destroy(a);
    BoxCollider2D* c = nullptr;
    // A new component need not land in the freed slot at once, so up to four are added until one
    // does. The assertion after the loop makes sure that reuse really happened; otherwise the id
    // check would prove nothing.
    for (int i = 0; i < 4 && (!c || c->SlotIndex() != slot); ++i)
        c = b->Owner().AddComponent<BoxCollider2D>();
    ASSERT_EQ(c->SlotIndex(), slot);
    EXPECT_NE(c->Id(), old);
}

TEST_F(ColliderTest, OverlapPointAllListsLiveCollidersInTreeOrderActiveSceneFirst) {
    // At (0.1, 0.1), both colliders of A, the trigger C and the large circle are hit. Off is
    // disabled, Hidden is inactive, and Far spans x 4.5 to 5.5, so these three stay out.
    t.Load("Main", R"({"objects": [
      {"name": "Kept", "components": [{"type": "CircleCollider2D", "fields": {"radius": 3}}]},
      {"name": "A", "components": [{"type": "BoxCollider2D"}, {"type": "CircleCollider2D"}]},
      {"name": "Off", "components": [{"type": "BoxCollider2D", "enabled": false}]},
      {"name": "Hidden", "active": false, "components": [{"type": "BoxCollider2D"}]},
      {"name": "Far", "transform": {"position": [5, 0, 0]}, "components": [{"type": "BoxCollider2D"}]},
      {"name": "B", "children": [
        {"name": "C", "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true}}]}]}
    ]})");
    // Kept comes first in the scene data but last in the expected hits, since it no longer belongs
    // to the active scene.
    t.world->DontDestroyOnLoad(Object("Kept"));
    // Starts with two stale entries to show that the query replaces the contents of the list
    // instead of appending to them.
    std::vector<Collider2D*> hits{nullptr, nullptr};
    Physics2D::OverlapPointAll(*t.world, {0.1f, 0.1f}, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"A", "A", "C", "Kept"}));
    // The single-hit query returns the first entry of that same order, here A's box, which was
    // listed before its circle.
    EXPECT_EQ(Physics2D::OverlapPoint(*t.world, {0.1f, 0.1f}), Object("A")->GetComponent<BoxCollider2D>());
    // Only the circle of radius 3 reaches this far, so the search has to go on past the active
    // scene.
    EXPECT_EQ(Physics2D::OverlapPoint(*t.world, {2.9f, 0})->Owner().Name(), "Kept");
    EXPECT_EQ(Physics2D::OverlapPoint(*t.world, {50, 0}), nullptr);
    Physics2D::OverlapPointAll(*t.world, {50, 0}, hits);
    EXPECT_TRUE(hits.empty());
}
