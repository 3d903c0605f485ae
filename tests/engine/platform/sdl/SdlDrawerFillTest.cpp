/*
 * Draws a sprite whose picture is missing under several fills and counts the errors logged, which
 * shows whether the texture was looked up at all. A fill of zero or less must log nothing, while a
 * part fill or no fill must log one error that names the picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/DrawList.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

// The errors logged while one list is drawn offscreen over an empty assets folder.
std::vector<std::string> ErrorsDrawing(const DrawList& list) {
    testing_support::TempAssets assets;
    SdlPlatform::Options options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    options.assetsDir = assets.Dir();
    const std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(options);
    std::vector<std::string> errors;
    // Registered after Create, so errors from starting the platform are not counted. The sink
    // writes to the local vector by reference, so it has to be removed before the function
    // returns.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    IRenderer& renderer = platform->Renderer();
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.Submit(list);
    renderer.EndFrame();
    Log::RemoveSink(sink);
    return errors;
}

TEST(SdlDrawerFill, AFillThatShowsNothingLooksUpNoTexture) {
    struct Case {
        const char* what;
        ImageFill fill;
        bool drawn;
    } cases[] = {
        {"an empty bar", {FillMethod::Horizontal, FillOrigin::Left, 0}, false},
        {"an empty column", {FillMethod::Vertical, FillOrigin::Top, 0}, false},
        {"an empty ring", {FillMethod::Radial360, FillOrigin::Bottom, 0}, false},
        {"a bar below nothing", {FillMethod::Horizontal, FillOrigin::Right, -1}, false},
        {"half a bar", {FillMethod::Horizontal, FillOrigin::Left, 0.5f}, true},
        {"a part of a ring", {FillMethod::Radial360, FillOrigin::Bottom, 0.25f}, true},
        {"no fill", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        // The picture is missing: looking it up is what logs.
        list.AddSprite(
            {.texture = "sprites/Missing.svg", .position = {100, 100}, .size = {200, 40}, .fill = c.fill});
        // Each case draws on a new platform, because a renderer reports the same missing texture
        // only once.
        const std::vector<std::string> errors = ErrorsDrawing(list);
        // Fatal on a mismatch, since errors[0] is read below.
        ASSERT_EQ(errors.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_NE(errors[0].find("sprites/Missing.svg"), std::string::npos) << errors[0];
        }
    }
}

} // namespace
} // namespace engine
