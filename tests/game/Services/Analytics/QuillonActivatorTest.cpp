/*
 * Runs the activator as a before-first-scene hook against an AnalyticsSdk in a temporary
 * directory, then checks its first log line, the activated state and the first-launch setting. The
 * SDK goes into the platform services before the hooks run, since nothing here passes it to the
 * activator directly.
 */
#include "game/Services/Analytics/QuillonActivator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldAccess.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "support/TempAssets.h"

namespace {

TEST(QuillonActivator, RunsAsAStartUpHookLogsFirstAndActivatesWithTheFirstLaunchAsANewInstall) {
    testing_support::TempAssets dir;
    engine::AnalyticsSdk sdk(dir.Dir());
    engine::PlatformServices services;
    services.analytics = &sdk;
    engine::ScopedPlatform platform(services);
    struct Line {
        std::string text;
        bool activatedYet;
    };
    std::vector<Line> lines;
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view text) {
        // The activation state is sampled as each line arrives, which lets the test prove that the
        // first line precedes activation.
        lines.push_back({std::string(text), sdk.IsActivated()});
    });

    engine::World world;
    world.AddBeforeFirstSceneHook(&game::QuillonActivator::Activate);
    engine::WorldAccess::RunBeforeFirstSceneHooks(world);
    // The sink refers to locals of this test, so it is removed before they go away.
    engine::Log::RemoveSink(sink);

    EXPECT_TRUE(sdk.IsActivated());
    EXPECT_FALSE(sdk.Config().firstActivationAsUpdate);
    EXPECT_TRUE(game::QuillonActivator::IsFirstLaunch());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text, "QuillonActivator is Activate");
    EXPECT_FALSE(lines.front().activatedYet);
    for (const Line& line : lines)
        EXPECT_EQ(line.text.find(buildsettings::AnalyticsApiKey), std::string::npos)
            << "the key is never logged";
}

} // namespace
