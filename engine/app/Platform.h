#pragma once
#include <memory>

namespace engine {

class AdsSdk;
class AnalyticsSdk;
class AssetDatabase;
class DeviceClock;
class ExitRequest;
class ICloudBackend;
class IAudioDevice;
class ILocaleBridge;
class InputState;
class LocalPrefs;
class World;

// The platform's services as game code reaches them, like an engine's static APIs.
// The application installs one set at start-up; tests install their own.
struct PlatformServices {
    World* world = nullptr;
    AssetDatabase* assets = nullptr;
    InputState* input = nullptr;
    DeviceClock* clock = nullptr;
    LocalPrefs* prefs = nullptr;
    ICloudBackend* cloud = nullptr;
    AnalyticsSdk* analytics = nullptr;
    AdsSdk* ads = nullptr;
    IAudioDevice* audio = nullptr;
    ILocaleBridge* locale = nullptr;
    ExitRequest* exit = nullptr;
};

class Platform {
  public:
    // Each throws MissingObjectError naming the service when none is installed.
    static World& GetWorld();
    static AssetDatabase& Assets();
    static InputState& Input();
    static DeviceClock& Clock();
    static LocalPrefs& Prefs();
    static ICloudBackend& Cloud();
    static AnalyticsSdk& Analytics();
    static AdsSdk& Ads();
    static IAudioDevice& Audio();
    static ILocaleBridge& Locale();
    static ExitRequest& Exit();

    static const PlatformServices& Services() { return s_services; }
    static void Install(const PlatformServices& services) { s_services = services; }

  private:
    static inline PlatformServices s_services;
};

// Installs a set of services for a scope (tests) and puts the previous set back after.
class ScopedPlatform {
  public:
    explicit ScopedPlatform(const PlatformServices& services) : _previous(Platform::Services()) {
        Platform::Install(services);
    }
    ~ScopedPlatform() { Platform::Install(_previous); }
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

  private:
    PlatformServices _previous;
};

} // namespace engine
