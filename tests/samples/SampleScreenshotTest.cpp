/*
 * Drives the shipped sample scene with a simulated touch, one frame at a time, and checks rendered
 * pixels, object positions, label texts, log lines and recorded sounds. The fixture's members
 * install the platform services, physics and pointer events before SetUp loads the scene, and
 * TearDown releases the latter two before the base class cleans up. The touch helpers write to the
 * shared InputState and then call Frame(), which steps the scene on that input. A log sink sorts
 * messages into infos and errors, which the tests read afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPoint.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "samples/SampleComponents.h"
#include "support/HeadlessScene.h"
#include "support/ShippedAssets.h"

namespace engine {
namespace {

using testing_sdl::PngPixels;
using testing_support::ShippedAssets;

::testing::AssertionResult Near(Color32 actual, Color32 expected) {
    // The tolerance must stay below the gap between colours the tests tell apart: the idle and
    // occupied area differ by 25 in red, 64 in green and 89 in blue.
    return testing_sdl::NearPixel(actual, expected, 16);
}

constexpr Color32 Sky{51, 77, 115, 255};
constexpr Color32 Ball{229, 57, 53, 255};
constexpr Color32 AreaIdle{140, 166, 204, 255};     // the white frame under idleColor
constexpr Color32 AreaOccupied{115, 230, 115, 255}; // ... under occupiedColor
// Inside the drop area's frame but clear of a ball resting on its centre.
constexpr int AreaX = 417;
constexpr int AreaY = 291;

// The sample scene as the game runs it: its platform services, triggers and pointer events,
// with the touch driven frame by frame.
class SampleScreenshot : public testing_support::HeadlessScene {
  protected:
    SampleScreenshot() : HeadlessScene(ShippedAssets()) {}
    void SetUp() override {
        samples::RegisterSampleComponents();
        LocalizationSettings::Reset();
        // The sink goes in before Load, so messages logged while loading are kept too. Levels
        // other than Error land in infos, and each text is copied into a string that outlives the
        // callback.
        _sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            (level == LogLevel::Error ? errors : infos).emplace_back(text);
        });
        Load("Sample", "samples");
        Open();
        Frame();
    }

    // The sink goes after the scene, so messages logged during teardown still have a place to
    // land, yet before the vectors it writes to are destroyed.
    void TearDown() override {
        frontend.reset();
        events.reset();
        physics.reset();
        HeadlessScene::TearDown();
        Log::RemoveSink(_sink);
        LocalizationSettings::Reset();
    }

    PlatformServices Services() {
        PlatformServices services;
        services.world = &world;
        services.assets = &assets;
        services.input = &input;
        services.audio = &audio;
        return services;
    }

    void Frame() override {
        HeadlessScene::Frame();
        // The step must see the input set since the last call, so the next input frame opens only
        // after it.
        input.BeginFrame();
    }
    void Touch(Vec2 at, bool pressed) {
        input.SetPrimaryTouch(at, pressed);
        Frame();
    }
    // Takes steps + 2 frames: the press, the moves and the release. With 20 steps, a drag of {96,
    // 192} moves {4.8, 9.6} a frame, and the last move already reaches the end point before the
    // release.
    void Drag(Vec2 from, Vec2 to, int steps = 20) {
        Touch(from, true);
        for (int i = 1; i <= steps; ++i) {
            input.MovePrimaryTouch(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Touch(to, false);
    }
    void Tap(Vec2 at) {
        Touch(at, true);
        Touch(at, false);
    }

    // A missing object fails the test but still returns {0, 0}, so the caller runs on without a
    // null dereference.
    Vec2 PointOf(const std::string& path) {
        const GameObject* object = world.ActiveScene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? ScreenPoint::Of(*object).value_or(Vec2{}) : Vec2{};
    }
    // The path must name an existing object, since the result of Find is used directly; TextOf
    // also needs a Text on it.
    Vec3 PositionOf(const std::string& path) {
        return world.ActiveScene().Find(path)->GetTransform().Position();
    }
    std::string TextOf(const std::string& path) {
        return world.ActiveScene().Find(path)->GetComponent<Text>()->GetText();
    }

    int Count(const std::vector<std::string>& lines, const std::string& text) const {
        int n = 0;
        for (const auto& line : lines)
            n += line == text;
        return n;
    }

    InputState input;
    RecordingAudioDevice audio;
    // Services() hands out the addresses of input and audio, so this member has to stay declared
    // below them.
    ScopedPlatform installed{Services()};
    // After the world, so they go before it does.
    std::unique_ptr<Physics2D> physics = Physics2D::Install(world);
    std::unique_ptr<EventSystem> events = EventSystem::Install(world, input);
    std::vector<std::string> infos;
    std::vector<std::string> errors;

  private:
    int _sink = 0;
};

TEST_F(SampleScreenshot, TheBallDraggedOntoTheAreaTintsItAndPlaysTheDropSoundUntilItLeaves) {
    const PngPixels before = Shot();
    EXPECT_TRUE(Near(before.At(AreaX, AreaY), AreaIdle));
    const Vec2 ballAt = PointOf("Ball");
    EXPECT_TRUE(Near(before.At(static_cast<int>(ballAt.x), static_cast<int>(ballAt.y)), Ball));

    const Vec2 areaAt = PointOf("DropArea");
    Drag(ballAt, areaAt);
    EXPECT_EQ(Count(infos, "Sample: entered"), 1);
    // Stops the test on a wrong count, because the next line indexes the first play.
    ASSERT_EQ(audio.Plays().size(), 1u);
    EXPECT_EQ(audio.Plays()[0].clip, "sounds/PutOnItem.wav");
    const PngPixels inside = Shot();
    EXPECT_TRUE(Near(inside.At(AreaX, AreaY), AreaOccupied));
    EXPECT_TRUE(Near(inside.At(static_cast<int>(areaAt.x), static_cast<int>(areaAt.y)), Ball))
        << "drawn over the area";
    EXPECT_TRUE(Near(inside.At(static_cast<int>(ballAt.x), static_cast<int>(ballAt.y)), Sky));

    Drag(areaAt, {80, 520});
    EXPECT_EQ(Count(infos, "Sample: left"), 1);
    EXPECT_EQ(audio.Plays().size(), 1u) << "leaving makes no sound";
    EXPECT_TRUE(Near(Shot().At(AreaX, AreaY), AreaIdle));
    // The message is built only on failure, so front() is not reached on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SampleScreenshot, TheBallKeepsThePointWhereItWasGrabbedUnderTheTouch) {
    const Vec3 start = PositionOf("Ball");
    const Vec2 grab = PointOf("Ball") + Vec2{14, -9}; // off the centre, still on the ball
    // At 96 pixels a unit, {96, 192} is one unit across and two down; screen y grows downwards and
    // world y upwards, hence the -2 below.
    Drag(grab, grab + Vec2{96, 192});                 // one world unit right, two down
    const Vec3 end = PositionOf("Ball");
    EXPECT_NEAR(end.x - start.x, 1.0f, 1e-3f);
    EXPECT_NEAR(end.y - start.y, -2.0f, 1e-3f);
    EXPECT_EQ(end.z, start.z);

    // A drag that starts off the ball moves nothing.
    Drag(grab + Vec2{0, -300}, grab + Vec2{200, -300});
    EXPECT_EQ(PositionOf("Ball"), end);
}

TEST_F(SampleScreenshot, TheButtonSwitchesTheLanguageAndTheTextsFollowAtOnce) {
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "English");
    EXPECT_EQ(TextOf("Canvas/Hint"), "Drag the ball into the frame");
    EXPECT_EQ(TextOf("Canvas/LanguageButton/Label"), "Language: English");

    Tap(PointOf("Canvas/LanguageButton"));
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "Russian");
    EXPECT_EQ(TextOf("Canvas/Hint"), "Перетащите шарик в рамку");
    EXPECT_EQ(TextOf("Canvas/LanguageButton/Label"), "Язык: русский");

    Tap(PointOf("Canvas/LanguageButton"));
    EXPECT_EQ(LocalizationSettings::CurrentLanguage(), "English");
    EXPECT_EQ(TextOf("Canvas/Hint"), "Drag the ball into the frame");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace engine
