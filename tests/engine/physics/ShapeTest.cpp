/*
 * Checks the 2D shapes against hand-computed geometry. The tests build a Shape2D in local space,
 * pass it with an Affine2 through ToWorld, and question the resulting WorldShape2D with Contains,
 * Bounds, Points or Kind; convexity is asked of the local shape directly. Expected values assume
 * that a shape's own offset is applied first, then scale, rotation and translation. Points that
 * should miss mostly lie just beyond an edge, so a small error in size or order shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Shape2D.h"

using namespace engine;

namespace {

// An L inside a 2 x 2 square with its upper right quarter cut out. A point such as (1.5, 1.5) lies
// within the bounding box but not in the shape, which tells a real polygon test from a bounds
// test.
const std::vector<Vec2> LShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
const Affine2 Identity{};

struct PointCase {
    const char* name;
    Shape2D shape;
    Affine2 transform;
    Vec2 point;
    bool inside;
};

} // namespace

TEST(Shape2D, PointTestsFollowTheShapeUnderItsTransform) {
    // Turned by 45 degrees, the 2 x 2 box has its corners on the axes at about 1.414. So (1.3, 0)
    // is inside, while (0.9, 0.9) is out because 0.9 + 0.9 = 1.8 exceeds 1.414.
    const Affine2 turned45 = Affine2::TRS({}, 45, {1, 1});
    // For the unit box offset by (1, 0), local x runs 0.5 to 1.5 and scales to 1 to 3. The quarter
    // turn lays that along y, and the move gives x 9.5 to 10.5 and y 6 to 8. Hence (10.4, 7.9) is
    // in, while (10.6, 7) and (10, 8.1) are out.
    const Affine2 placed = Affine2::TRS({10, 5}, 90, {2, 1});
    // A circle stays a circle under uneven scale and takes the larger factor: radius 1 under (2,
    // 0.5) becomes 2, so (0, 1.9) is inside although y shrinks.
    const PointCase cases[] = {
        {"box centre", Shape2D::Box({1, 1}), Identity, {0, 0}, true},
        {"box corner counts", Shape2D::Box({1, 1}), Identity, {0.5f, 0.5f}, true},
        {"box just outside", Shape2D::Box({1, 1}), Identity, {0.51f, 0}, false},
        {"box offset", Shape2D::Box({2, 1}, {1, 0}), Identity, {1.9f, 0.4f}, true},
        {"box offset, old place", Shape2D::Box({2, 1}, {1, 0}), Identity, {-0.1f, 0}, false},
        {"turned box reaches along x", Shape2D::Box({2, 2}), turned45, {1.3f, 0}, true},
        {"turned box misses old corner", Shape2D::Box({2, 2}), turned45, {0.9f, 0.9f}, false},
        {"x-scaled box wide", Shape2D::Box({1, 1}), Affine2::TRS({}, 0, {3, 1}), {1.4f, 0}, true},
        {"x-scaled box not tall", Shape2D::Box({1, 1}), Affine2::TRS({}, 0, {3, 1}), {0, 0.6f}, false},
        {"mirrored box offset flips",
         Shape2D::Box({1, 1}, {1, 0}),
         Affine2::TRS({}, 0, {-1, 1}),
         {-1, 0},
         true},
        {"mirrored box not at offset",
         Shape2D::Box({1, 1}, {1, 0}),
         Affine2::TRS({}, 0, {-1, 1}),
         {1, 0},
         false},
        {"placed box in", Shape2D::Box({1, 1}, {1, 0}), placed, {10.4f, 7.9f}, true},
        {"placed box narrow in x", Shape2D::Box({1, 1}, {1, 0}), placed, {10.6f, 7}, false},
        {"placed box past its end", Shape2D::Box({1, 1}, {1, 0}), placed, {10, 8.1f}, false},
        {"circle edge counts", Shape2D::Circle(1), Identity, {1, 0}, true},
        {"circle misses diagonal", Shape2D::Circle(1), Identity, {0.72f, 0.72f}, false},
        {"circle grows with larger scale",
         Shape2D::Circle(1),
         Affine2::TRS({}, 0, {2, 0.5f}),
         {0, 1.9f},
         true},
        {"circle scaled stops at 2", Shape2D::Circle(1), Affine2::TRS({}, 0, {2, 0.5f}), {2.1f, 0}, false},
        {"circle offset turns", Shape2D::Circle(0.5f, {1, 1}), Affine2::TRS({}, 90, {1, 1}), {-1, 1}, true},
        {"circle offset old place",
         Shape2D::Circle(0.5f, {1, 1}),
         Affine2::TRS({}, 90, {1, 1}),
         {1, 1},
         false},
        {"L arm", Shape2D::Polygon(LShape), Identity, {0.5f, 1.5f}, true},
        {"L foot", Shape2D::Polygon(LShape), Identity, {1.5f, 0.5f}, true},
        {"L notch", Shape2D::Polygon(LShape), Identity, {1.5f, 1.5f}, false},
        {"L scaled and offset notch",
         Shape2D::Polygon(LShape, {-1, -1}),
         Affine2::TRS({}, 0, {2, 2}),
         {1, 1},
         false},
        {"L scaled and offset arm",
         Shape2D::Polygon(LShape, {-1, -1}),
         Affine2::TRS({}, 0, {2, 2}),
         {-1, 1},
         true},
        {"L clockwise",
         Shape2D::Polygon({{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}),
         Identity,
         {0.5f, 1.5f},
         true},
        {"two points hold nothing", Shape2D::Polygon({{0, 0}, {1, 1}}), Identity, {0.5f, 0.5f}, false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.shape.ToWorld(c.transform).Contains(c.point), c.inside);
    }
}

TEST(Shape2D, PolygonKnowsWhetherItIsConvex) {
    EXPECT_FALSE(Shape2D::Polygon(LShape).IsConvex());
    EXPECT_TRUE(Shape2D::Polygon({{0, 0}, {2, 0}, {2, 2}, {1, 3}, {0, 2}}).IsConvex());
    EXPECT_TRUE(Shape2D::Polygon({{0, 0}, {1, 0}, {2, 0}, {2, 2}}).IsConvex()); // collinear points allowed
    // A pentagram turns one way at every point yet winds twice.
    std::vector<Vec2> star;
    for (int i = 0; i < 5; ++i) {
        // Five steps of 144 degrees make 720, so comparing only the signs of the corner turns
        // would accept this star.
        const float a = static_cast<float>(i) * 144 * DegToRad;
        star.push_back({std::cos(a), std::sin(a)});
    }
    EXPECT_FALSE(Shape2D::Polygon(star).IsConvex());
}

TEST(Shape2D, WorldBoundsEncloseTheShapeOnItsAxes) {
    struct Case {
        const char* name;
        Shape2D shape;
        Affine2 transform;
        Bounds2D bounds;
    };
    const float r2 = std::sqrt(2.0f);
    // Bounds are given as centre and half size. The circle of radius 0.5 under scale (1, 3) gets
    // radius 1.5 on both axes, while its centre stays at x = 1 because x is not scaled.
    const Case cases[] = {
        {"box with offset",
         Shape2D::Box({2, 1}, {1, 0}),
         Affine2::TRS({5, 5}, 0, {1, 1}),
         {{6, 5}, {1, 0.5f}}},
        {"turned box", Shape2D::Box({2, 2}), Affine2::TRS({}, 45, {1, 1}), {{0, 0}, {r2, r2}}},
        {"scaled circle", Shape2D::Circle(0.5f, {1, 0}), Affine2::TRS({}, 0, {1, 3}), {{1, 0}, {1.5f, 1.5f}}},
        {"L moved", Shape2D::Polygon(LShape), Affine2::TRS({-1, 0}, 0, {1, 1}), {{0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bounds2D b = c.shape.ToWorld(c.transform).Bounds();
        EXPECT_NEAR(b.center.x, c.bounds.center.x, 1e-5);
        EXPECT_NEAR(b.center.y, c.bounds.center.y, 1e-5);
        EXPECT_NEAR(b.extents.x, c.bounds.extents.x, 1e-5);
        EXPECT_NEAR(b.extents.y, c.bounds.extents.y, 1e-5);
    }
    // Min and Max are centre minus and plus extents: 1 - 3 = -2 and 1 + 3 = 4 on x.
    const Bounds2D b{{1, 2}, {3, 4}};
    EXPECT_EQ(b.Min(), (Vec2{-2, -2}));
    EXPECT_EQ(b.Max(), (Vec2{4, 6}));
    EXPECT_EQ(b.Size(), (Vec2{6, 8}));
    EXPECT_EQ(Bounds2D::FromMinMax({-2, -2}, {4, 6}), b);
}

TEST(Shape2D, WorldShapeIsRebuiltInPlace) {
    const Shape2D box = Shape2D::Box({1, 1});
    // The output starts as the six-point L, so leftover points or an old kind would show after the
    // box is written over it. (0.5, 1.5) was in the L's arm and must now be outside.
    WorldShape2D out = Shape2D::Polygon(LShape).ToWorld(Identity);
    box.ToWorld(Affine2::TRS({3, 0}, 0, {1, 1}), out);
    EXPECT_EQ(out.Kind(), ShapeKind::Box);
    EXPECT_EQ(out.Points().size(), 4u);
    EXPECT_TRUE(out.Contains({3, 0}));
    EXPECT_FALSE(out.Contains({0.5f, 1.5f}));
    // A circle has no corner points, so the box's four must be cleared as well.
    Shape2D::Circle(1).ToWorld(Identity, out);
    EXPECT_TRUE(out.Points().empty());
    EXPECT_TRUE(out.Contains({0, 0.9f}));
}
