/*
 * Checks how a fixed canvas is fitted into an output of another shape and how points are mapped
 * between the two. Fit yields one scale and an offset, which ToLogical and ToOutput then apply in
 * opposite directions.
 */
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2 Canvas{540, 960};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(Letterbox, FitsScalesUniformlyAndCentresInBars) {
    struct Case {
        const char* name;
        Vec2 output;
        float scale;
        Vec2 offset;
    } cases[] = {
        {"same size", {540, 960}, 1, {0, 0}},
        {"double size", {1080, 1920}, 2, {0, 0}},
        {"wider window: bars left and right", {1080, 960}, 1, {270, 0}},
        {"taller window: bars top and bottom", {540, 1200}, 1, {0, 120}},
        {"landscape desktop", {1920, 1080}, 1.125f, {656, 0}},
        {"odd spare pixel floors the offset", {541, 960}, 1, {0, 0}},
    };
    // The scale is the smaller of the two size ratios. For 1920x1080 that is 1080 / 960 = 1.125,
    // the canvas becomes 607.5 wide, and half of the spare 1312.5 is 656.25, floored to 656.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::Fit(Canvas, c.output);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        ExpectNear(box.offset, c.offset);
    }
}

TEST(Letterbox, MapsWindowPixelsToCanvasPixelsAndBack) {
    const Letterbox box = Letterbox::Fit(Canvas, {1920, 1080});
    ExpectNear(box.ToLogical({656, 0}), {0, 0});
    ExpectNear(box.ToLogical({656 + 540 * 1.125f, 1080}), Canvas);
    // The whole-pixel offset moves the canvas by under a pixel from the exact centre.
    EXPECT_NEAR(box.ToLogical({960, 540}).x, 270, 0.5f);
    // The height has no spare pixels, so no rounding shifts y.
    EXPECT_NEAR(box.ToLogical({960, 540}).y, 480, 1e-3f);
    const Vec2 p{123.5f, 777.25f};
    ExpectNear(box.ToLogical(box.ToOutput(p)), p);
}

TEST(Letterbox, PointsInTheBarsMapOutsideTheCanvas) {
    const Letterbox box = Letterbox::Fit(Canvas, {1080, 960});
    // The left bar is 270 wide at scale 1, so x 100 maps to -170 and x 1000 to 730, past the
    // canvas width of 540.
    EXPECT_LT(box.ToLogical({100, 480}).x, 0);
    EXPECT_GT(box.ToLogical({1000, 480}).x, Canvas.x);
}

TEST(Letterbox, MinimisedOutputKeepsMappingFinite) {
    // A zero scale would make the mapping back divide by zero, so an empty output falls back to
    // scale 1.
    const Letterbox box = Letterbox::Fit(Canvas, {0, 0});
    EXPECT_FLOAT_EQ(box.scale, 1);
    ExpectNear(box.ToLogical({10, 20}), {10, 20});
}

} // namespace
} // namespace engine
