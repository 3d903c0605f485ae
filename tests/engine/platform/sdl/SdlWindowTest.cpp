/*
 * Feeds made-up SDL events through a platform with a window and checks the input state they
 * produce. A test pushes events onto SDL's queue and then runs one frame of input, in which the
 * platform turns them into touches, a quit request or a fullscreen switch. Mouse positions go in
 * as window pixels and come out as canvas pixels. The last test draws a frame instead and checks
 * the window's screenshot.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "support/PngPixels.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

// A 1080x960 window shows the 540x960 canvas at scale 1 between bars 270 pixels wide.
class WindowPump : public ::testing::Test {
  protected:
    void SetUp() override { Open(); }

    void Open() {
        // The old platform goes first. Assigning over it would create the new one while the old
        // one still existed.
        _platform.reset();
        SdlPlatform::Options options;
        options.width = 1080;
        options.height = 960;
        options.vsync = false;
        options.assetsDir = _assets.Dir();
        _platform = SdlPlatform::Create(options);
        _input = InputState();
        // Takes in events queued while the window opened, so that they do not land in a test's
        // first frame.
        Pump();
    }

    // One frame of input, as the game loop runs it.
    void Pump() {
        // This has to come before the pump: it ends the last frame's "this frame" flags, and the
        // pumped events then set new ones.
        _input.BeginFrame();
        _platform->PumpEvents(_input);
    }

    static void PushMouseButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        // SDL copies the event into its queue, so a local is enough.
        SDL_PushEvent(&event);
    }
    static void PushMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    }
    static void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }

    InputState& Input() { return _input; }

    testing_support::TempAssets _assets;
    std::unique_ptr<SdlPlatform> _platform;
    InputState _input;
};

TEST_F(WindowPump, LeftMouseButtonIsThePrimaryTouchInCanvasPixels) {
    EXPECT_FALSE(_platform->Headless());
    EXPECT_TRUE(Input().TouchSupported());
    // Window x = 370 less the 270 pixel bar is 100 on the canvas.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 370, 100);
    Pump();
    EXPECT_TRUE(Input().PrimaryTouchPressed());
    EXPECT_TRUE(Input().PrimaryTouchPressedThisFrame());
    EXPECT_EQ(Input().PrimaryTouchPosition(), Vec2(100, 100));

    PushMotion(470, 300);
    Pump();
    EXPECT_TRUE(Input().PrimaryTouchPressed());
    // The touch is still held, but its press belongs to the frame before.
    EXPECT_FALSE(Input().PrimaryTouchPressedThisFrame());
    EXPECT_EQ(Input().PrimaryTouchPosition(), Vec2(200, 300));

    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 470, 300);
    Pump();
    EXPECT_FALSE(Input().PrimaryTouchPressed());
    EXPECT_TRUE(Input().PrimaryTouchReleasedThisFrame());
}

TEST_F(WindowPump, OtherButtonsAndKeysDoNothing) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 370, 100);
    PushKey(SDLK_q);
    PushKey(SDLK_ESCAPE);
    Pump();
    EXPECT_FALSE(Input().PrimaryTouchPressed());
    EXPECT_FALSE(_input.QuitRequested());
    EXPECT_FALSE(_platform->Fullscreen());
}

TEST_F(WindowPump, LosingFocusReleasesAHeldTouch) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 370, 100);
    Pump();
    // No button-up event is pushed: losing the focus must end the touch by itself.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    Pump();
    EXPECT_FALSE(Input().PrimaryTouchPressed());
    EXPECT_TRUE(Input().PrimaryTouchReleasedThisFrame());
}

TEST_F(WindowPump, CtrlQAndClosingTheWindowQuit) {
    struct Case {
        const char* name;
        // A plain function pointer will do, because the push helpers are static and the lambdas
        // capture nothing.
        void (*push)();
    } cases[] = {
        {"Ctrl+Q", [] { PushKey(SDLK_q, KMOD_LCTRL); }},
        {"closing the window",
         [] {
             SDL_Event quit{};
             quit.type = SDL_QUIT;
             SDL_PushEvent(&quit);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts over with a new input state, so the quit request of the case before is gone.
        Open();
        EXPECT_FALSE(_input.QuitRequested());
        c.push();
        Pump();
        EXPECT_TRUE(_input.QuitRequested());
    }
}

TEST_F(WindowPump, F11TogglesFullscreen) {
    PushKey(SDLK_F11);
    Pump();
    EXPECT_TRUE(_platform->Fullscreen());
    // No key-up comes in between: each key-down event toggles by itself.
    PushKey(SDLK_F11);
    Pump();
    EXPECT_FALSE(_platform->Fullscreen());
}

TEST_F(WindowPump, WindowScreenshotReadsTheLastPresentedFrame) {
    IRenderer& renderer = _platform->Renderer();
    DrawList list;
    list.AddRect({0, 0}, {100, 100}, {1, 0, 0, 1});
    renderer.BeginFrame({0, 0, 1, 1});
    renderer.Submit(list);
    renderer.EndFrame();
    const std::string shot = _assets.Dir() + "/window.png";
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    const testing_sdl::PngPixels pixels(shot);
    ASSERT_EQ(pixels.Width(), 1080);
    // x = 300 is 30 on the canvas, inside the rect; 540 is the canvas centre, showing the clear
    // colour; 100 lies on the left bar.
    EXPECT_TRUE(testing_sdl::PngPixels::Near(pixels.At(300, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(testing_sdl::PngPixels::Near(pixels.At(540, 480), {0, 0, 255, 255}));
    EXPECT_TRUE(testing_sdl::PngPixels::Near(pixels.At(100, 480), {0, 0, 0, 255}));
}

} // namespace
} // namespace engine
