/*
 * Activates the platform's analytics SDK with the build's key. The update flag is the negation of
 * IsFirstLaunch, so it is false as long as that returns true.
 */
#include "game/Services/Analytics/QuillonActivator.h"

#include "BuildSettings.h"
#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/sdk/analytics/AnalyticsConfig.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"

namespace game {

void QuillonActivator::Activate() {
    engine::Log::Info("QuillonActivator is Activate");
    engine::AnalyticsConfig config;
    config.firstActivationAsUpdate = !IsFirstLaunch();
    engine::Platform::Analytics().Activate(buildsettings::AnalyticsApiKey, config);
}

} // namespace game
