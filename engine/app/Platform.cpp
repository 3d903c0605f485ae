/*
 * Gives game code access to the installed services. The getters read one shared static set and
 * pass their pointer through Need, which turns a null into a MissingObjectError. The set holds
 * plain pointers and owns nothing, so whoever installs it must keep the services alive until
 * another set replaces it.
 */
#include "engine/app/Platform.h"

#include "engine/core/Errors.h"

namespace engine {
namespace {

// The name goes into the error text: with no clock installed, Clock() throws "platform service not
// installed: clock".
template <class T> T& Need(T* service, const char* name) {
    if (!service)
        throw MissingObjectError(std::string("platform service not installed: ") + name);
    return *service;
}

} // namespace

World& Platform::GetWorld() {
    return Need(s_services.world, "world");
}
AssetDatabase& Platform::Assets() {
    return Need(s_services.assets, "assets");
}
InputState& Platform::Input() {
    return Need(s_services.input, "input");
}
DeviceClock& Platform::Clock() {
    return Need(s_services.clock, "clock");
}
LocalPrefs& Platform::Prefs() {
    return Need(s_services.prefs, "prefs");
}
ICloudBackend& Platform::Cloud() {
    return Need(s_services.cloud, "cloud");
}
AnalyticsSdk& Platform::Analytics() {
    return Need(s_services.analytics, "analytics");
}
AdsSdk& Platform::Ads() {
    return Need(s_services.ads, "ads");
}
IAudioDevice& Platform::Audio() {
    return Need(s_services.audio, "audio");
}
ILocaleBridge& Platform::Locale() {
    return Need(s_services.locale, "locale");
}
ExitRequest& Platform::Exit() {
    return Need(s_services.exit, "exit");
}

} // namespace engine
