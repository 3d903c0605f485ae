/*
 * Forwards events straight to the platform's analytics SDK as a name and a JSON text. Awake fills
 * the shared s_instance that senders reach through Instance, so a sender running before the first
 * Awake gets MissingObjectError.
 */
#include "game/Services/Analytics/AnalyticsSystem.h"

#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/scene/World.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "game/Services/Analytics/AnalyticsEvent.h"

namespace game {

AnalyticsSystem& AnalyticsSystem::Instance() {
    AnalyticsSystem* instance = s_instance.Get();
    if (instance == nullptr)
        throw engine::MissingObjectError(
            "AnalyticsSystem: no reporter exists; the start-up scene must hold one");
    return *instance;
}

void AnalyticsSystem::Awake() {
    // Only an empty s_instance is filled, so a later copy does not displace the reporter in use.
    if (!s_instance)
        s_instance = this;
    // A later copy survives as well; it is simply never used.
    GetWorld().DontDestroyOnLoad(&Owner());
}

void AnalyticsSystem::SendEvent(const AnalyticsEvent& data) {
    // The name comes from the non-virtual EventName, so overriding GetEventName does not change
    // what is reported, while overriding ToString does.
    std::string name = data.EventName();
    engine::Platform::Analytics().ReportEvent(std::move(name), data.ToString());
}

void AnalyticsSystem::SendEvent(AnalyticEventType type, const std::string& json) {
    engine::Platform::Analytics().ReportEvent(ToString(type), json);
}

void AnalyticsSystem::SendEvent(AnalyticEventType type, const std::string& parametr,
                                const std::string& value) {
    engine::Platform::Analytics().ReportEvent(ToString(type), ConvertToJson(parametr, value));
}

std::string AnalyticsSystem::ConvertToJson(const std::string& key, const std::string& value) {
    return AnalyticsEvent::ConvertToJson(key, value);
}

} // namespace game
