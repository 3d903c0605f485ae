/*
 * Renders small draw lists through a headless platform and checks them by probing pixels of a
 * saved screenshot. Most tests fill the fixture's list and call a helper that clears the target,
 * submits the list, ends the frame and reads the PNG back. The canvas is 540 by 960, so at the
 * default target size canvas and screenshot coordinates are equal. The list keeps its commands
 * between draws, so a test that draws different pictures clears it first. Text measuring, lookup
 * errors and the text cache are checked by direct calls to the renderer or its backend.
 */
#include "engine/platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "support/PngPixels.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

using testing_sdl::PngPixels;

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
// 0.5 of 255 is 127.5, which rounds up to 128.
constexpr Color32 Grey32{128, 128, 128, 255};
constexpr Color32 Red32{255, 0, 0, 255};
constexpr Color32 Blue32{0, 0, 255, 255};
constexpr Color32 White32{255, 255, 255, 255};
constexpr Color32 Black32{0, 0, 0, 255};

::testing::AssertionResult Near(Color32 actual, Color32 expected) {
    // Returning an AssertionResult lets EXPECT_TRUE print both colours on failure. The unary plus
    // promotes a channel to int, so it prints as a number.
    if (PngPixels::Near(actual, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << +actual.r << ", " << +actual.g << ", " << +actual.b << ") is not near ("
           << +expected.r << ", " << +expected.g << ", " << +expected.b << ")";
}

class OffscreenRendering : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(std::filesystem::path(_assets.Dir()) / "sprites");
        // Left half red, right half blue: shows flips and turns at a glance.
        PngPixels::Write(_assets.Dir() + "/sprites/halves.png", 8, 8,
                         [](int x, int) { return x < 4 ? Red32 : Blue32; });
        PngPixels::Write(_assets.Dir() + "/sprites/white.png", 4, 4, [](int, int) { return White32; });
        // At this size the canvas is shown at scale 1. Tests that need another size replace the
        // platform before they draw.
        _platform = Make(540, 960);
    }

    std::unique_ptr<SdlPlatform> Make(int width, int height) const {
        SdlPlatform::Options options;
        options.headless = true;
        options.width = width;
        options.height = height;
        options.assetsDir = _assets.Dir();
        return SdlPlatform::Create(options);
    }

    IRenderer& Renderer() { return _platform->Renderer(); }

    // Renders the current list as one whole frame over the clear colour. Each call reuses the same
    // shot.png and leaves the list as it was.
    PngPixels Draw(Color clear = Grey) {
        Renderer().BeginFrame(clear);
        Renderer().Submit(_list);
        Renderer().EndFrame();
        const std::string shot = _assets.Dir() + "/shot.png";
        EXPECT_TRUE(Renderer().SaveScreenshot(shot));
        return PngPixels(shot);
    }

    // Places the sprite at the canvas centre. The default pivot is the sprite's own centre, so at
    // 200x200 it covers 170 to 370 across and 380 to 580 down, the bounds that the probes below
    // rely on.
    SpriteDraw Sprite(std::string_view texture, Vec2 size = {200, 200}) const {
        return {.texture = texture, .position = {270, 480}, .size = size};
    }

    // Declared before the platform, so it is destroyed after the platform that was given its
    // folder.
    testing_support::TempAssets _assets;
    std::unique_ptr<SdlPlatform> _platform;
    DrawList _list;
};

TEST_F(OffscreenRendering, RectsDrawInListOrderAndBlendByAlpha) {
    _list.AddRect({0, 0}, {100, 100}, {1, 0, 0, 1});
    _list.AddRect({50, 50}, {100, 100}, {0, 0, 1, 1});
    // Half-transparent white over grey gives 0.5 * 255 + 0.5 * 128 = 191.5, hence the 191 expected
    // at (350, 350).
    _list.AddRect({300, 300}, {100, 100}, {1, 1, 1, 0.5f});
    const PngPixels shot = Draw();
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);
    EXPECT_TRUE(Near(shot.At(20, 20), Red32));
    // (75, 75) lies in both rects and must show the later one; (120, 120) lies in the blue one
    // alone.
    EXPECT_TRUE(Near(shot.At(75, 75), Blue32));
    EXPECT_TRUE(Near(shot.At(120, 120), Blue32));
    EXPECT_TRUE(Near(shot.At(350, 350), {191, 191, 191, 255}));
    EXPECT_TRUE(Near(shot.At(500, 900), Grey32));
    EXPECT_EQ(shot.At(500, 900).a, 255);
}

TEST_F(OffscreenRendering, SpritesFollowFlipsAndClockwiseRotation) {
    // The two colours meet at the sprite's centre, (270, 480), so the probes sit 50 pixels to its
    // left and right, or above and below it after a quarter turn. In the last case the flip moves
    // red to the right and the half turn brings it back.
    struct Case {
        const char* name;
        bool flipX, flipY;
        float rotation;
        Vec2 redAt, blueAt;
    } cases[] = {
        {"plain", false, false, 0, {220, 480}, {320, 480}},
        {"flipped in x", true, false, 0, {320, 480}, {220, 480}},
        {"flipped in y keeps the halves", false, true, 0, {220, 480}, {320, 480}},
        {"half a turn", false, false, 180, {320, 480}, {220, 480}},
        {"a quarter turn clockwise puts the left half on top", false, false, 90, {270, 430}, {270, 530}},
        {"flipped and turned back", true, false, 180, {220, 480}, {320, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _list.Clear();
        SpriteDraw sprite = Sprite("sprites/halves.png");
        sprite.flipX = c.flipX;
        sprite.flipY = c.flipY;
        sprite.rotation = c.rotation;
        _list.AddSprite(sprite);
        const PngPixels shot = Draw();
        EXPECT_TRUE(Near(shot.At(static_cast<int>(c.redAt.x), static_cast<int>(c.redAt.y)), Red32));
        EXPECT_TRUE(Near(shot.At(static_cast<int>(c.blueAt.x), static_cast<int>(c.blueAt.y)), Blue32));
        // The sprite starts at x = 170, so this pixel must still show the clear colour.
        EXPECT_TRUE(Near(shot.At(100, 480), Grey32));
    }
}

TEST_F(OffscreenRendering, SpriteColourTintsAndPivotPlaces) {
    SpriteDraw sprite = Sprite("sprites/white.png", {100, 100});
    // The pivot is the point of the sprite that lands on its position. With {0, 0} that is the top
    // left corner, so the sprite covers 10 to 110 on both axes and 115 is just outside.
    sprite.pivot = {0, 0};
    sprite.position = {10, 10};
    // The tint multiplies the texture: white times green gives pure green.
    sprite.color = {0, 1, 0, 1};
    _list.AddSprite(sprite);
    const PngPixels shot = Draw();
    EXPECT_TRUE(Near(shot.At(15, 15), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(shot.At(105, 105), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(shot.At(115, 115), Grey32));
}

TEST_F(OffscreenRendering, HorizontalFillAtHalfCoversHalf) {
    struct Case {
        const char* name;
        std::string_view texture;
        FillOrigin origin;
        bool flipX;
        // The bar spans 170 to 370 and its half ends at x = 270, so 200 and 340 fall on different
        // sides.
        int litX, darkX;
        Color32 lit;
    } cases[] = {
        {"from the left", "sprites/white.png", FillOrigin::Left, false, 200, 340, White32},
        {"from the right", "sprites/white.png", FillOrigin::Right, false, 340, 200, White32},
        {"an untextured quad", "", FillOrigin::Left, false, 200, 340, White32},
        {"shows the texture's left half", "sprites/halves.png", FillOrigin::Left, false, 200, 340, Red32},
        {"flipped, shows the texture's right half", "sprites/halves.png", FillOrigin::Left, true, 200, 340,
         Blue32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _list.Clear();
        SpriteDraw bar = Sprite(c.texture, {200, 100});
        // The fill origin belongs to the quad, not to the picture: a flipped bar filled from the
        // left still lights its left side, but with the picture's right half.
        bar.flipX = c.flipX;
        bar.fill = {FillMethod::Horizontal, c.origin, 0.5f};
        _list.AddSprite(bar);
        const PngPixels shot = Draw();
        EXPECT_TRUE(Near(shot.At(c.litX, 480), c.lit));
        EXPECT_TRUE(Near(shot.At(c.darkX, 480), Grey32));
        // The box is the whole bar. Half of 200x100 is 10000 pixels, and the tolerance of 400
        // equals a strip four pixels wide along the edge of the fill.
        const int lit = shot.CountUnlike(Grey32, 170, 430, 370, 530);
        EXPECT_NEAR(lit, 100 * 100, 100 * 4);
    }
}

TEST_F(OffscreenRendering, RadialFillSweepsClockwiseFromItsOrigin) {
    SpriteDraw ring = Sprite("sprites/white.png");
    // A quarter that starts at the top and runs clockwise lights the upper right quadrant, 270 to
    // 370 by 380 to 480. The four probes are the centres of the quadrants.
    ring.fill = {FillMethod::Radial360, FillOrigin::Top, 0.25f, true};
    _list.AddSprite(ring);
    const PngPixels shot = Draw();
    EXPECT_TRUE(Near(shot.At(320, 430), White32));
    EXPECT_TRUE(Near(shot.At(220, 430), Grey32));
    EXPECT_TRUE(Near(shot.At(320, 530), Grey32));
    EXPECT_TRUE(Near(shot.At(220, 530), Grey32));
    EXPECT_NEAR(shot.CountUnlike(Grey32, 170, 380, 370, 580), 100 * 100, 100 * 4);
}

TEST_F(OffscreenRendering, UntexturedSpriteTurnsAboutItsPivot) {
    SpriteDraw diamond = Sprite("", {100, 100});
    diamond.rotation = 45;
    diamond.color = {0, 0, 1, 1};
    _list.AddSprite(diamond);
    const PngPixels shot = Draw();
    EXPECT_TRUE(Near(shot.At(270, 480), Blue32));
    // The turned square's corners reach 50 * 1.414 = 70.7 from the centre, so 65 straight up is
    // inside. The next probe is 63.6 away along the diagonal, where the turned edge is only 50
    // away; an unturned square would cover it.
    EXPECT_TRUE(Near(shot.At(270, 480 - 65), Blue32));
    EXPECT_TRUE(Near(shot.At(270 - 45, 480 - 45), Grey32));

    _list.Clear();
    SpriteDraw bar = Sprite("", {200, 40});
    bar.rotation = 90;
    // The fill turns with the bar: the left end goes to the top, so the upper half is lit.
    bar.fill = {FillMethod::Horizontal, FillOrigin::Left, 0.5f};
    _list.AddSprite(bar);
    const PngPixels turned = Draw();
    EXPECT_TRUE(Near(turned.At(270, 430), White32));
    EXPECT_TRUE(Near(turned.At(270, 530), Grey32));
}

TEST_F(OffscreenRendering, CyrillicTextRendersInkInsideItsRect) {
    _list.AddText({.text = "Привет",
                   .rectMin = {20, 100},
                   .rectSize = {500, 60},
                   .fontSize = 40,
                   .color = Color::Black()});
    const PngPixels shot = Draw(Color::White());
    // The box is exactly the text's rect. More than 500 differing pixels show that glyphs were
    // drawn, whatever their exact shapes.
    const int ink = shot.CountUnlike(White32, 20, 100, 520, 160, 96);
    EXPECT_GT(ink, 500);
    // These two boxes take the full width above and below the rect, where no pixel may differ.
    EXPECT_EQ(shot.CountUnlike(White32, 0, 0, 540, 100, 96) + shot.CountUnlike(White32, 0, 160, 540, 960, 96),
              0);
}

TEST_F(OffscreenRendering, TextAlignsWithinItsRect) {
    // Counts ink in the rect's rows, 100 to 160, between the columns x0 and x1.
    auto inkIn = [](const PngPixels& shot, int x0, int x1) {
        return shot.CountUnlike(White32, x0, 100, x1, 160, 96);
    };
    struct Case {
        const char* name;
        TextAlign align;
        bool leftInked, middleInked, rightInked;
    } cases[] = {
        {"left", TextAlign::Left, true, false, false},
        {"centre", TextAlign::Center, false, true, false},
        {"right", TextAlign::Right, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _list.Clear();
        _list.AddText({.text = "Да",
                       .rectMin = {0, 100},
                       .rectSize = {540, 60},
                       .fontSize = 40,
                       .color = Color::Black(),
                       .align = c.align});
        const PngPixels shot = Draw(Color::White());
        // The windows are 120 pixels wide, at the left end, around the centre at 270 and at the
        // right end. The word is short enough to touch just one of them.
        EXPECT_EQ(inkIn(shot, 0, 120) > 0, c.leftInked);
        EXPECT_EQ(inkIn(shot, 210, 330) > 0, c.middleInked);
        EXPECT_EQ(inkIn(shot, 420, 540) > 0, c.rightInked);
    }
}

TEST_F(OffscreenRendering, MeasuresTextInCanvasPixels) {
    const Vec2 word = Renderer().MeasureText("Привет", 40);
    EXPECT_GT(word.x, 60);
    EXPECT_LT(word.x, 300);
    // A height from 40 to below 60 at font size 40 means a single line.
    EXPECT_GE(word.y, 40);
    EXPECT_LT(word.y, 60);
    EXPECT_GT(Renderer().MeasureText("Привет, мир", 40).x, word.x);
    // The wrap width is the first word plus 20 pixels, too little for the second word as well. The
    // text must break, which takes its height past one and a half lines.
    const Vec2 wrapped = Renderer().MeasureText("Привет, мир", 40, word.x + 20);
    EXPECT_LE(wrapped.x, word.x + 20);
    EXPECT_GT(wrapped.y, word.y * 1.5f);
    EXPECT_EQ(Renderer().MeasureText("", 40), Vec2());
}

TEST_F(OffscreenRendering, ReadsSvgTexturesAtTheirOwnSize) {
    // The picture is written after the platform was made, so this also needs textures to be read
    // on demand.
    _assets.Write("sprites/box.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                                     "<rect width='40' height='20' fill='#0000ff'/></svg>");
    EXPECT_EQ(Renderer().TextureSize("sprites/box.svg"), Vec2(40, 20));
    EXPECT_EQ(Renderer().TextureSize("sprites/halves.png"), Vec2(8, 8));
    _list.AddSprite(Sprite("sprites/box.svg", {80, 40}));
    const PngPixels shot = Draw();
    EXPECT_TRUE(Near(shot.At(270, 480), Blue32));
}

TEST_F(OffscreenRendering, MissingTextureErrorNamesTheFile) {
    try {
        Renderer().TextureSize("sprites/missing.png");
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("sprites/missing.png"), std::string::npos) << e.what();
    }
    // The second lookup must throw too: a failed load may not leave an entry behind that passes
    // for a texture.
    EXPECT_THROW(Renderer().TextureSize("sprites/missing.png"), DataError);
}

TEST_F(OffscreenRendering, TexturesOutsideTheAssetsFolderAreRefusedEvenWhenTheFileExists) {
    // A picture one level above the assets folder, reachable by "../" or by its absolute path.
    const std::filesystem::path dir(_assets.Dir());
    // The folder's own name goes into the file name, which keeps copies made for different folders
    // apart.
    const std::filesystem::path outside = dir.parent_path() / (dir.filename().string() + "-outside.png");
    std::filesystem::copy_file(_assets.Dir() + "/sprites/halves.png", outside,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string climbing = "../" + outside.filename().string();
    // The third key enters sprites first and then climbs two levels, so looking only at how a key
    // starts would not be enough.
    for (const std::string& key : {climbing, outside.string(), "sprites/../" + climbing}) {
        SCOPED_TRACE(key);
        try {
            Renderer().TextureSize(key);
            // ADD_FAILURE does not return, so the remaining keys are still tried and the copy is
            // still removed below.
            ADD_FAILURE() << "read a file outside the assets folder";
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()), key + ": asset paths must stay inside the assets folder");
        }
    }
    // The copy lies beside the temporary folder, not in it, so the test removes it itself.
    std::filesystem::remove(outside);
}

TEST_F(OffscreenRendering, MissingTextureInAFrameIsLoggedOnceAndSkipped) {
    // This file exists but holds no picture, so it fails in decoding, while gone.png fails in
    // being found.
    _assets.Write("sprites/broken.png", "not a png");
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    _list.AddSprite(Sprite("sprites/gone.png"));
    _list.AddSprite(Sprite("sprites/broken.png"));
    _list.AddRect({0, 0}, {50, 50}, {1, 0, 0, 1});
    // The first of two frames with the same list. Four failed sprite draws in all must log two
    // errors, one for each key.
    Draw();
    const PngPixels shot = Draw();
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("sprites/gone.png"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("sprites/broken.png"), std::string::npos) << errors[1];
    // The rect comes after both failing sprites, so red here shows that the rest of the list is
    // still drawn.
    EXPECT_TRUE(Near(shot.At(25, 25), Red32));
    EXPECT_TRUE(Near(shot.At(270, 480), Grey32));
}

TEST_F(OffscreenRendering, LargerTargetScalesTheCanvas) {
    // This target doubles the canvas: the rect from 10 to 110 covers 20 to 220 in the shot, so 15
    // and 225 are outside it.
    _platform = Make(1080, 1920);
    _list.AddRect({10, 10}, {100, 100}, {1, 0, 0, 1});
    const PngPixels shot = Draw();
    ASSERT_EQ(shot.Width(), 1080);
    EXPECT_TRUE(Near(shot.At(25, 25), Red32));
    EXPECT_TRUE(Near(shot.At(215, 215), Red32));
    EXPECT_TRUE(Near(shot.At(225, 225), Grey32));
    EXPECT_TRUE(Near(shot.At(15, 15), Grey32));
}

TEST_F(OffscreenRendering, OtherAspectLetterboxesAndClipsToTheCanvas) {
    _platform = Make(1080, 960);
    // The canvas takes up 270 to 810 of the shot's width. The rect's -100 to 100 would map to 170
    // to 370, but the part left of 270 falls on the bar and must be cut.
    _list.AddRect({-100, 0}, {200, 100}, {1, 0, 0, 1});
    const PngPixels shot = Draw();
    EXPECT_TRUE(Near(shot.At(100, 480), Black32));
    EXPECT_TRUE(Near(shot.At(1000, 480), Black32));
    // The clear colour fills the canvas alone; the bars stay black.
    EXPECT_TRUE(Near(shot.At(540, 480), Grey32));
    EXPECT_TRUE(Near(shot.At(200, 50), Black32));
    EXPECT_TRUE(Near(shot.At(300, 50), Red32));
}

TEST_F(OffscreenRendering, ScreenshotFailsBeforeAnyFrameAndToAnUnwritablePath) {
    // No frame has ended yet, so there is nothing to save, and the call reports that by returning
    // false.
    EXPECT_FALSE(Renderer().SaveScreenshot(_assets.Dir() + "/early.png"));
    Renderer().BeginFrame(Grey);
    // A frame with nothing submitted is enough for a screenshot.
    Renderer().EndFrame();
    EXPECT_FALSE(Renderer().SaveScreenshot(_assets.Dir() + "/no/such/dir/shot.png"));
    EXPECT_TRUE(Renderer().SaveScreenshot(_assets.Dir() + "/shot.png"));
}

TEST_F(OffscreenRendering, TextsUnusedForAWhileAreDropped) {
    auto& backend = _platform->Backend();
    _list.AddText({.text = "Steady", .rectMin = {0, 0}, .rectSize = {540, 60}});
    DrawList once;
    once.AddText({.text = "Once", .rectMin = {0, 100}, .rectSize = {540, 60}});
    backend.BeginFrame(Grey);
    backend.Submit(once);
    backend.Submit(_list);
    backend.EndFrame();
    EXPECT_EQ(backend.CachedTextCount(), 2u);
    // One text is submitted in each of these frames and must stay cached. The other goes unused
    // for all 600, by the end of which it must be gone.
    for (int frame = 0; frame < 600; ++frame) {
        backend.BeginFrame(Grey);
        backend.Submit(_list);
        backend.EndFrame();
    }
    EXPECT_EQ(backend.CachedTextCount(), 1u);
}

} // namespace
} // namespace engine
