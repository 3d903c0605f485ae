#include <gtest/gtest.h>

#include "engine/app/Platform.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/sdk/ads/AdOverlay.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "support/HeadlessScene.h"

namespace engine {
namespace {

using testing_sdl::PngPixels;

::testing::AssertionResult Near(Color32 actual, Color32 expected) {
    return testing_sdl::NearPixel(actual, expected, 16);
}

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Backdrop{26, 18, 33, 255};
constexpr Color32 Cream{252, 245, 232, 255};
constexpr Color32 Ink{59, 41, 74, 255};
constexpr Color32 Gold{242, 184, 74, 255};

// A red square in the world at the origin; a blue picture on a background canvas filling the
// screen; a green 100 x 100 box in the top-left corner of an ordinary canvas. Ads come from an
// SDK on its own queue.
class Layers : public testing_support::HeadlessScene {
  protected:
    void SetUp() override {
        files.Write("sprites/red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)"
                                       R"(<rect width="200" height="200" fill="#ff0000"/></svg>)");
        files.Write("scenes/Layers.json", R"({"objects": [
            {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "fields": {"mainCamera": true}}]},
            {"name": "Square", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "sprites/red.svg"}}]},
            {"name": "Hud", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
              {"name": "Box", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                     "sizeDelta": [100, 100]}},
                {"type": "Image", "fields": {"color": [0, 1, 0, 1]}}]}]},
            {"name": "Background", "components": [{"type": "Canvas", "fields": {"sortingOrder": -1}},
                                                   {"type": "RectTransform"}], "children": [
              {"name": "Picture", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
                {"type": "Image", "fields": {"color": [0, 0, 1, 1]}}]}]}
        ]})");
        Load("Layers");
        Open();
        Frame();
    }

    void ShowAd() {
        ads.Init("0123456789abcdef0123456789abcdef0123456789abcdef", {AdType::Interstitial});
        for (int i = 0; i < 5; ++i)
            queue.Drain();
        ads.Cache(AdType::Interstitial);
        for (int i = 0; i < 5; ++i)
            queue.Drain();
        ASSERT_TRUE(ads.Show(AdShowStyle::Interstitial));
    }

    MainThreadQueue queue;
    AdsSdk ads{queue, [] {
                   AdsSimulation s;
                   s.initDelayFrames = s.loadDelayFrames = 1;
                   s.onScreenFrames = 10;
                   return s;
               }()};
    ScopedPlatform installed{[this] {
        PlatformServices s;
        s.world = &world;
        s.assets = &assets;
        s.ads = &ads;
        return s;
    }()};
};

TEST_F(Layers, TheBackgroundCanvasIsUnderTheWorldAndTheOtherCanvasOverIt) {
    const PngPixels shot = Shot();
    EXPECT_TRUE(Near(shot.At(270, 480), Red));  // the square hides the background
    EXPECT_TRUE(Near(shot.At(400, 800), Blue)); // the background fills the rest
    EXPECT_TRUE(Near(shot.At(50, 50), Green));  // the HUD is over both
}

TEST_F(Layers, AFullScreenAdIsACardWithTitleProgressAndACloseButtonOverEverything) {
    ShowAd();
    Frame();
    const Rect card = AdOverlay::Card();
    const Rect close = AdOverlay::CloseButton();
    PngPixels shot = Shot();
    EXPECT_TRUE(Near(shot.At(5, 900), Backdrop)); // the game is hidden
    EXPECT_TRUE(Near(shot.At(50, 50), Backdrop));
    EXPECT_TRUE(Near(shot.At(static_cast<int>(card.min.x) + 15, static_cast<int>(card.Centre().y)), Cream));
    // The title's ink on the card's top band.
    EXPECT_GT(shot.CountUnlike(Cream, static_cast<int>(card.min.x) + 30, static_cast<int>(card.min.y) + 25,
                               static_cast<int>(card.Max().x) - 30, static_cast<int>(card.min.y) + 65),
              100);
    // The round close button: light face, dark cross in its middle, plum outside its corners.
    EXPECT_TRUE(Near(shot.At(static_cast<int>(close.min.x) + 6, static_cast<int>(close.Centre().y)),
                     {235, 235, 236, 255}));
    EXPECT_TRUE(
        Near(shot.At(static_cast<int>(close.min.x) + 1, static_cast<int>(close.min.y) + 1), Backdrop));
    EXPECT_TRUE(Near(shot.At(static_cast<int>(close.Centre().x), static_cast<int>(close.Centre().y)), Ink));
    // The bar starts empty and fills as the ad plays.
    const int barX = static_cast<int>(card.min.x) + 60;
    const int barY = static_cast<int>(card.Max().y) - 51;
    EXPECT_TRUE(Near(shot.At(barX, barY), Ink));
    for (int i = 0; i < 5; ++i)
        queue.Drain();
    Frame();
    shot = Shot();
    EXPECT_TRUE(Near(shot.At(barX, barY), Gold));
    EXPECT_TRUE(Near(shot.At(static_cast<int>(card.Max().x) - 60, barY), Ink));

    ads.CloseAd();
    Frame();
    EXPECT_TRUE(Near(Shot().At(270, 480), Red));
}

} // namespace
} // namespace engine
