/*
 * Drives an InputState by hand through whole frames and checks what it reports about the primary
 * touch and the quit request. Each simulated frame starts with BeginFrame, which drops the pressed
 * and released edges of the frame before; touch calls then set the held state, the position and
 * new edges. Held state, position and the quit request outlive BeginFrame.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(InputState, PressAndReleaseShowEdgesForOneFrameOnly) {
    InputState input;
    EXPECT_TRUE(input.TouchSupported());
    input.BeginFrame();
    input.SetPrimaryTouch({10, 20}, true);
    EXPECT_TRUE(input.PrimaryTouchPressed());
    EXPECT_TRUE(input.PrimaryTouchPressedThisFrame());
    EXPECT_FALSE(input.PrimaryTouchReleasedThisFrame());
    EXPECT_EQ(input.PrimaryTouchPosition(), Vec2(10, 20));

    input.BeginFrame();
    input.SetPrimaryTouch({30, 40}, true);
    EXPECT_TRUE(input.PrimaryTouchPressed());
    EXPECT_FALSE(input.PrimaryTouchPressedThisFrame());
    EXPECT_EQ(input.PrimaryTouchPosition(), Vec2(30, 40));

    input.BeginFrame();
    input.SetPrimaryTouch({30, 40}, false);
    EXPECT_FALSE(input.PrimaryTouchPressed());
    EXPECT_TRUE(input.PrimaryTouchReleasedThisFrame());

    input.BeginFrame();
    // No touch call was made in this frame, so BeginFrame alone must have cleared the release
    // edge, while the last position stays readable.
    EXPECT_FALSE(input.PrimaryTouchReleasedThisFrame());
    EXPECT_EQ(input.PrimaryTouchPosition(), Vec2(30, 40));
}

TEST(InputState, ClickWithinOneFrameKeepsBothEdges) {
    InputState input;
    input.BeginFrame();
    input.SetPrimaryTouch({5, 5}, true);
    input.SetPrimaryTouch({5, 5}, false);
    EXPECT_FALSE(input.PrimaryTouchPressed());
    EXPECT_TRUE(input.PrimaryTouchPressedThisFrame());
    EXPECT_TRUE(input.PrimaryTouchReleasedThisFrame());
}

TEST(InputState, MovingKeepsPressedStateAndQuitStays) {
    InputState input;
    input.SetPrimaryTouch({1, 1}, true);
    // The press came before this call, so its edge is gone but the touch still counts as held.
    input.BeginFrame();
    input.MovePrimaryTouch({7, 8});
    EXPECT_TRUE(input.PrimaryTouchPressed());
    EXPECT_FALSE(input.PrimaryTouchPressedThisFrame());
    EXPECT_EQ(input.PrimaryTouchPosition(), Vec2(7, 8));
    input.RequestQuit();
    input.BeginFrame();
    EXPECT_TRUE(input.QuitRequested());
}

} // namespace
} // namespace engine
