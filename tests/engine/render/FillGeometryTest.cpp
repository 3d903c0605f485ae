/*
 * Checks how a fill amount becomes geometry on a unit square whose y axis points down. Linear
 * fills give a visible rectangle, radial fills an outline that forms a fan around the centre, and
 * flips mirror a texture point. The radial tests compare outlines point by point for a quarter
 * turn, then by covered area for more amounts and origins.
 */
#include "engine/render/FillGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Sums the triangles between the centre and each pair of neighbouring points. The outline (0.5,
// 0), (1, 0), (1, 0.5) gives 0.125 + 0.125 = 0.25. The absolute value makes both turning
// directions count as positive, and comparing i + 1 keeps an empty outline from wrapping the
// unsigned size.
float FanArea(const std::vector<Vec2>& outline) {
    const Vec2 centre{0.5f, 0.5f};
    float area = 0;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
        area += std::abs(Cross(outline[i] - centre, outline[i + 1] - centre)) / 2;
    return area;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(FillGeometry, LinearFillsShowTheAmountFromTheirOrigin) {
    struct Case {
        const char* name;
        ImageFill fill;
        UnitRect expected;
    } cases[] = {
        {"no fill shows all", {FillMethod::None, FillOrigin::Left, 0.3f}, {0, 0, 1, 1}},
        {"horizontal half from left", {FillMethod::Horizontal, FillOrigin::Left, 0.5f}, {0, 0, 0.5f, 1}},
        {"horizontal quarter from right",
         {FillMethod::Horizontal, FillOrigin::Right, 0.25f},
         {0.75f, 0, 1, 1}},
        {"vertical from bottom grows upwards",
         {FillMethod::Vertical, FillOrigin::Bottom, 0.25f},
         {0, 0.75f, 1, 1}},
        {"vertical from top", {FillMethod::Vertical, FillOrigin::Top, 0.6f}, {0, 0, 1, 0.6f}},
        {"amount above one is clamped", {FillMethod::Horizontal, FillOrigin::Left, 3}, {0, 0, 1, 1}},
        {"negative amount is clamped", {FillMethod::Horizontal, FillOrigin::Left, -1}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UnitRect r = FillGeometry::LinearVisible(c.fill);
        EXPECT_FLOAT_EQ(r.x0, c.expected.x0);
        EXPECT_FLOAT_EQ(r.y0, c.expected.y0);
        EXPECT_FLOAT_EQ(r.x1, c.expected.x1);
        EXPECT_FLOAT_EQ(r.y1, c.expected.y1);
    }
    EXPECT_TRUE(FillGeometry::LinearVisible({FillMethod::Horizontal, FillOrigin::Left, 0}).Empty());
}

TEST(FillGeometry, FlipsMirrorTheTexturePoint) {
    ExpectNear(FillGeometry::ToTexture({0.2f, 0.3f}, false, false), {0.2f, 0.3f});
    ExpectNear(FillGeometry::ToTexture({0.2f, 0.3f}, true, false), {0.8f, 0.3f});
    ExpectNear(FillGeometry::ToTexture({0.2f, 0.3f}, false, true), {0.2f, 0.7f});
}

// The corner has to be a point of its own: a fan straight from (0.5, 0) to (1, 0.5) would cut it
// off and cover 0.125 instead of 0.25.
TEST(FillGeometry, RadialQuarterFromTopClockwiseCoversTheTopRightQuadrant) {
    std::vector<Vec2> outline;
    FillGeometry::RadialOutline({FillMethod::Radial360, FillOrigin::Top, 0.25f, true}, outline);
    ASSERT_EQ(outline.size(), 3u);
    ExpectNear(outline[0], {0.5f, 0});
    ExpectNear(outline[1], {1, 0});
    ExpectNear(outline[2], {1, 0.5f});
}

TEST(FillGeometry, RadialCounterClockwiseTurnsTheOtherWay) {
    std::vector<Vec2> outline;
    FillGeometry::RadialOutline({FillMethod::Radial360, FillOrigin::Bottom, 0.25f, false}, outline);
    ASSERT_EQ(outline.size(), 3u);
    ExpectNear(outline[0], {0.5f, 1});
    ExpectNear(outline[1], {1, 1});
    ExpectNear(outline[2], {1, 0.5f});
}

// Rays at multiples of 45 degrees cut the square into eight triangles of equal area, so at eighths
// the share of the turn equals the share of the area. Between them the two differ, and this
// comparison would not hold.
TEST(FillGeometry, RadialFanAreaMatchesAmountAtEighths) {
    const FillOrigin origins[] = {FillOrigin::Left, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Top};
    // One vector serves all the calls, so each call must replace the points of the one before.
    std::vector<Vec2> outline;
    for (FillOrigin origin : origins) {
        for (int eighths = 1; eighths <= 8; ++eighths) {
            for (bool clockwise : {true, false}) {
                SCOPED_TRACE(testing::Message() << "origin " << static_cast<int>(origin) << ", " << eighths
                                                << "/8, clockwise " << clockwise);
                const float amount = eighths / 8.0f;
                FillGeometry::RadialOutline({FillMethod::Radial360, origin, amount, clockwise}, outline);
                EXPECT_NEAR(FanArea(outline), amount, 1e-4f);
            }
        }
    }
}

TEST(FillGeometry, RadialAtZeroHasNoOutline) {
    // Starts with a stale point to show that a zero amount clears the outline.
    std::vector<Vec2> outline{{1, 1}};
    FillGeometry::RadialOutline({FillMethod::Radial360, FillOrigin::Top, 0, true}, outline);
    EXPECT_TRUE(outline.empty());
}

} // namespace
} // namespace engine
