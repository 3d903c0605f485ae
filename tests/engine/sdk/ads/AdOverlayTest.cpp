/*
 * Checks that a frame count and a frame length become whole seconds, rounded up: 121 frames at 120
 * Hz last 1.008 s and give 2.
 */
#include "engine/sdk/ads/AdOverlay.h"

#include <gtest/gtest.h>

namespace {

TEST(AdOverlay, TheCloseCountdownIsInSecondsOfTheRunsOwnFrames) {
    struct Case {
        int frames;
        float frameSeconds;
        int seconds;
    };
    // In float, 180 * (1.0f / 60) lands just above 3, yet the answer must be 3, not 4.
    const Case cases[] = {
        {180, 1.0f / 60, 3},  {179, 1.0f / 60, 3},  {1, 1.0f / 60, 1}, {0, 1.0f / 60, 0}, {180, 1.0f / 30, 6},
        {180, 1.0f / 120, 2}, {121, 1.0f / 120, 2}, {180, 0, 3}, // frame time unknown: 60 Hz
        {-5, 1.0f / 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::AdOverlay::SecondsFor(c.frames, c.frameSeconds), c.seconds)
            << c.frames << " frames of " << c.frameSeconds << " s";
}

} // namespace
