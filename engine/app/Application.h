#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/math/Vec.h"

namespace engine {

class AssetDatabase;
class GameObject;
class IAudioDevice;
class IFrontend;
class World;

// Boots the engine (its components, physics, the UI event system), the platform
// services and the game, then runs the frame loop:
// windowed on real time, or headless on a fixed step, as fast as the machine allows,
// driven by a script. Returns the process exit code.
class Application {
  public:
    // Registers the game's components and asset classes and its before-first-scene hooks.
    using GameSetup = std::function<void(World& world, AssetDatabase& assets)>;
    // Maps an object to a screen point for tap-object (default: engine::ScreenPoint::Of).
    using ScreenPointOf = std::function<std::optional<Vec2>(const GameObject&)>;

    explicit Application(CommandLine options);
    ~Application();

    int Run(IFrontend& frontend, const GameSetup& setup);
    void SetScreenPointOf(ScreenPointOf f) { _screenPointOf = std::move(f); }
    // The sound output; without one (headless runs) sources play into a recording device.
    void SetAudioDevice(IAudioDevice* device) { _audioDevice = device; }

  private:
    struct Services;
    void Boot(const GameSetup& setup);
    int Loop(IFrontend& frontend);

    CommandLine _options;
    std::unique_ptr<Services> _services;
    ScreenPointOf _screenPointOf;
    IAudioDevice* _audioDevice = nullptr;
};

} // namespace engine
