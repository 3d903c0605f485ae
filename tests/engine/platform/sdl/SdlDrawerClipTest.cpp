/*
 * Draws one list offscreen at two window sizes and compares single pixels of the saved screenshot
 * with the colours expected there. The list mixes commands made under a clip with one made after
 * the clip is cleared, so the probes tell whether the clip cuts the former and leaves the latter
 * whole.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/DrawList.h"
#include "support/PngPixels.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

using testing_sdl::PngPixels;

constexpr Color32 Red32{255, 0, 0, 255};
constexpr Color32 Black32{0, 0, 0, 255};

// Draws the list offscreen in a window of the given size and reads the shot back.
PngPixels Shoot(const DrawList& list, int width, int height) {
    testing_support::TempAssets assets;
    SdlPlatform::Options options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.assetsDir = assets.Dir();
    const std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(options);
    IRenderer& renderer = platform->Renderer();
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.Submit(list);
    renderer.EndFrame();
    const std::string shot = assets.Dir() + "/shot.png";
    // EXPECT rather than ASSERT: a fatal assertion does a plain return, which does not compile in
    // a function that returns a value.
    EXPECT_TRUE(renderer.SaveScreenshot(shot));
    return PngPixels(shot);
}

TEST(SdlDrawerClip, ClippedCommandsShowOnlyInsideTheirClipAndTheNextUnclippedOneWhole) {
    DrawList list;
    // The clip spans 100 to 200 on both axes and the rect 50 to 250, so (75, 75) and (225, 150)
    // lie in the rect but must stay black.
    list.SetClip({100, 100}, {100, 100});
    list.AddRect({50, 50}, {200, 200}, {1, 0, 0, 1});
    list.AddSprite({.position = {150, 400}, .size = {200, 200}, .color = {1, 0, 0, 1}}); // wholly outside
    list.ClearClip();
    list.AddRect({300, 600}, {100, 100}, {1, 0, 0, 1});
    struct Probe {
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {150, 150, Red32}, {75, 75, Black32}, {225, 150, Black32}, {150, 400, Black32}, {350, 650, Red32}};
    // The same canvas letterboxed into a wider window (bars of 270 at each side): the clip follows it.
    struct Window {
        int width, height, offsetX;
    };
    for (const Window& w : {Window{540, 960, 0}, Window{1080, 960, 270}}) {
        SCOPED_TRACE(w.width);
        const PngPixels shot = Shoot(list, w.width, w.height);
        for (const Probe& p : probes) {
            // Packs both coordinates into one number: (75, 75) is traced as 75075.
            SCOPED_TRACE(p.x * 1000 + p.y);
            const Color32 at = shot.At(w.offsetX + p.x, p.y);
            EXPECT_TRUE(PngPixels::Near(at, p.expected)) << +at.r << "," << +at.g << "," << +at.b;
        }
    }
}

} // namespace
} // namespace engine
