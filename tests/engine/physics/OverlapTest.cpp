/*
 * Checks the overlap test between world-space shapes without any scene or component. Small helpers
 * build a box, a circle or an L-shaped polygon and place it with a transform; the table then pairs
 * them with the expected answer. Touching counts as overlapping, containment counts even where no
 * edges cross, and the answer must not depend on which shape asks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Shape2D.h"

using namespace engine;

namespace {

// A 2 x 2 square without its upper right quarter. The notch, x and y from 1 to 2, is inside the
// bounds but outside the shape.
const std::vector<Vec2> LShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

WorldShape2D Box(Vec2 size, Vec2 at, float degrees = 0) {
    return Shape2D::Box(size).ToWorld(Affine2::TRS(at, degrees, {1, 1}));
}
WorldShape2D Circle(float radius, Vec2 at) {
    return Shape2D::Circle(radius).ToWorld(Affine2::TRS(at, 0, {1, 1}));
}
// Scaling happens before the move, so at scale 4 the notch runs from 4 to 8 on both axes.
WorldShape2D L(Vec2 at = {}, float scale = 1) {
    return Shape2D::Polygon(LShape).ToWorld(Affine2::TRS(at, 0, {scale, scale}));
}

struct Case {
    const char* name;
    WorldShape2D a;
    WorldShape2D b;
    bool overlap;
};

} // namespace

TEST(Overlap, ShapesOverlapExactlyWhenTheyShareAPoint) {
    // Many cases sit close to the limit. The turned box reaches 1.41 from its center: at x 2.3 its
    // tip is at 0.89, past the side at 1, but at 2.5 it stops at 1.09. A circle at (1.5, 1.5) is
    // 0.71 from the corner (1, 1), so radius 0.6 misses and 0.75 hits.
    const Case cases[] = {
        {"boxes apart", Box({2, 2}, {}), Box({2, 2}, {2.1f, 0}), false},
        {"boxes touching edges", Box({2, 2}, {}), Box({2, 2}, {2, 0}), true},
        {"boxes overlapping", Box({2, 2}, {}), Box({2, 2}, {1.5f, 1.5f}), true},
        {"diamond reaches the side", Box({2, 2}, {}), Box({2, 2}, {2.3f, 0}, 45), true},
        {"diamond short of the side", Box({2, 2}, {}), Box({2, 2}, {2.5f, 0}, 45), false},
        {"diamond off the corner, bounds overlap", Box({2, 2}, {}), Box({2, 2}, {1.9f, 1.9f}, 45), false},
        {"circle off the corner", Box({2, 2}, {}), Circle(0.6f, {1.5f, 1.5f}), false},
        {"circle over the corner", Box({2, 2}, {}), Circle(0.75f, {1.5f, 1.5f}), true},
        {"circle inside box", Box({4, 4}, {}), Circle(0.5f, {}), true},
        {"circles apart", Circle(1, {}), Circle(1, {2.01f, 0}), false},
        {"circles touching", Circle(1, {}), Circle(1, {2, 0}), true},
        {"box in the notch", L(), Box({0.8f, 0.8f}, {1.5f, 1.5f}), false},
        {"box filling the notch", L(), Box({1.2f, 1.2f}, {1.5f, 1.5f}), true},
        {"box inside the arm", L(), Box({0.2f, 0.2f}, {0.5f, 1.5f}), true},
        {"L inside a big box", L(), Box({10, 10}, {}), true},
        {"circle in the notch", L(), Circle(0.3f, {1.6f, 1.6f}), false},
        {"circle reaching into the notch edges", L(), Circle(0.65f, {1.6f, 1.6f}), true},
        {"circle round the whole L", L(), Circle(20, {5, 5}), true},
        {"L in the notch of a bigger L", L({}, 4), L({4.5f, 4.5f}), false},
        {"L crossing a bigger L", L({}, 4), L({3.5f, 3.5f}), true},
        {"empty polygon", L(), WorldShape2D{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap);
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap);
    }
}

TEST(Overlap, ConvexPolygonsTakeTheSeparatingAxisPath) {
    const WorldShape2D hexagon = WorldShape2D::Polygon(
        {{1, 0}, {0.5f, 0.87f}, {-0.5f, 0.87f}, {-1, 0}, {-0.5f, -0.87f}, {0.5f, -0.87f}});
    ASSERT_TRUE(hexagon.IsConvex());
    EXPECT_TRUE(hexagon.Overlaps(Box({1, 1}, {1.4f, 0})));
    // The box's lower left corner is (0.7, 0.8), within the hexagon's bounds. At that height the
    // slanted side is at about x 0.54, so the shapes are still apart.
    EXPECT_FALSE(hexagon.Overlaps(Box({1, 1}, {1.2f, 1.3f})));
    // The small box lies wholly inside, so no edges cross and containment alone has to count.
    EXPECT_TRUE(hexagon.Overlaps(Box({0.1f, 0.1f}, {})));
}
