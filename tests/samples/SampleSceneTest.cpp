/*
 * Renders the sample scene through the SDL frontend and compares single pixels of its screenshots
 * with expected colours. The fixture loads the scene, Open picks headless or windowed mode, Frames
 * advances the world and Shot returns the picture. Headless mode draws only when a screenshot is
 * asked for, while windowed mode draws each frame as it is presented.
 */
#include "engine/platform/sdl/SdlFrontend.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderSystem.h"
#include "samples/SampleComponents.h"
#include "support/HeadlessScene.h"
#include "support/ShippedAssets.h"

namespace engine {
namespace {

using testing_sdl::PngPixels;
using testing_support::ShippedAssets;

::testing::AssertionResult Near(Color32 actual, Color32 expected) {
    // Allows a difference of 12, which leaves room for small rendering differences but still tells
    // the colours below apart.
    return testing_sdl::NearPixel(actual, expected, 12);
}

constexpr Color32 Sky{51, 77, 115, 255};
constexpr Color32 BoxWood{200, 120, 42, 255};
constexpr Color32 BoxBand{90, 50, 16, 255};
constexpr Color32 Star{255, 210, 60, 255};
constexpr Color32 Panel{242, 217, 77, 255};

// The sample scene through the SDL frontend, in a world of its own.
class SampleScene : public testing_support::HeadlessScene {
  protected:
    SampleScene() : HeadlessScene(ShippedAssets()) {}
    void SetUp() override {
        samples::RegisterSampleComponents();
        Load("Sample", "samples");
    }
};

TEST_F(SampleScene, HeadlessScreenshotsShowTheWorldThenTheCanvasWithThePanelFading) {
    Open(true);
    Frames(1);
    // Headless frames are not drawn until a screenshot asks for one.
    ASSERT_NE(frontend->System(), nullptr);
    // -1 means that no frame has been built yet, although the world has already advanced by one.
    EXPECT_EQ(frontend->System()->BuiltFrame(), -1);

    const PngPixels first = Shot();
    ASSERT_EQ(first.Width(), 540);
    ASSERT_EQ(first.Height(), 960);
    EXPECT_TRUE(Near(first.At(20, 900), Sky));
    EXPECT_TRUE(Near(first.At(270, 270), BoxWood));
    EXPECT_TRUE(Near(first.At(270, 336), BoxBand));
    EXPECT_TRUE(Near(first.At(270, 540), Star));
    EXPECT_TRUE(Near(first.At(80, 640), Panel));
    // Counts pixels that differ from the sky instead of comparing exact ones, so the check does
    // not depend on the shape of the letters.
    EXPECT_GT(first.CountUnlike(Sky, 60, 50, 480, 110), 200); // the title's letters

    // Half a loop later the panel shows at 0.2 over the sky; the world is untouched.
    Frames(90);
    const PngPixels faded = Shot();
    // The blend of 0.2 panel and 0.8 sky, channel by channel: 0.2 * 242 + 0.8 * 51 is about 89,
    // 0.2 * 217 + 0.8 * 77 = 105, and 0.2 * 77 + 0.8 * 115 is about 107.
    EXPECT_TRUE(Near(faded.At(80, 640), Color32{89, 105, 107, 255}));
    EXPECT_TRUE(Near(faded.At(270, 270), BoxWood));
}

TEST_F(SampleScene, AScreenshotBeforeTheFirstFrameDrawsTheInstalledWorld) {
    Open(true);
    const std::string path = files.Dir() + "/early.png";
    std::string error;
    // The sink writes to a local string by reference, so it is removed again as soon as the
    // failing call has returned.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            error = text;
    });
    // No platform services are installed yet, so the frontend has no world to draw. It reports
    // this through its return value and the log.
    EXPECT_FALSE(frontend->SaveScreenshot(path));
    Log::RemoveSink(sink);
    EXPECT_NE(error.find("no world to draw"), std::string::npos) << error;

    PlatformServices services;
    services.world = &world;
    // Once the world is installed, the same call succeeds although no frame has run.
    ScopedPlatform installed(services);
    EXPECT_TRUE(frontend->SaveScreenshot(path));
    EXPECT_TRUE(Near(PngPixels(path).At(270, 270), BoxWood));
}

TEST_F(SampleScene, WindowedFramesAreDrawnAsTheyArePresented) {
    Open(false);
    Frames(2);
    // Checked before any screenshot is taken, so it is presenting the frames that kept the drawn
    // frame level with the world's.
    EXPECT_EQ(frontend->System()->BuiltFrame(), world.FrameIndex());
    const PngPixels shot = Shot();
    EXPECT_TRUE(Near(shot.At(20, 900), Sky));
    EXPECT_TRUE(Near(shot.At(270, 540), Star));
}

} // namespace
} // namespace engine
