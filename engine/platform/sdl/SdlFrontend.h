#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/app/IFrontend.h"

namespace engine {

class RenderSystem;
class SdlPlatform;

// The application's frontend on SDL. Windowed: pumps the window's events, draws every frame
// and presents it (pacing itself to 60 frames a second when the display does not). Headless:
// no window and no drawing until a screenshot is asked; the frame is then drawn into the
// offscreen target and saved. The draw list comes from a RenderSystem it keeps for the world
// it presents; it must go before that world does. The platform must outlive it.
class SdlFrontend final : public IFrontend {
  public:
    explicit SdlFrontend(SdlPlatform& platform);
    ~SdlFrontend() override;
    SdlFrontend(const SdlFrontend&) = delete;
    SdlFrontend& operator=(const SdlFrontend&) = delete;

    void PumpEvents(InputState& input) override;
    void Present(World& world) override;
    // What the player sees now, as a PNG. Before the first frame it draws the world of the
    // installed platform services. False (and a logged error) when there is nothing to draw
    // or the file cannot be written.
    bool SaveScreenshot(const std::string& path) override;

    // Null before the first frame.
    const RenderSystem* System() const { return _system.get(); }

  private:
    RenderSystem& SystemFor(World& world);
    void Draw(RenderSystem& system);
    void Pace();

    SdlPlatform& _platform;
    std::unique_ptr<RenderSystem> _system;
    bool _drawn = false;
    std::chrono::steady_clock::time_point _nextFrame{};
};

} // namespace engine
