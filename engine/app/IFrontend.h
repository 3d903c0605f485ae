#pragma once
#include <string>

namespace engine {

class InputState;
class World;

// The window side of the application: events in, frames out. The headless frontend
// has no window (it may still render offscreen for screenshots).
class IFrontend {
  public:
    virtual ~IFrontend() = default;
    virtual void PumpEvents(InputState& input) = 0;
    virtual void Present(World& world) = 0;
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

// No window, no drawing: enough for runs that never take screenshots.
class NullFrontend final : public IFrontend {
  public:
    void PumpEvents(InputState&) override {}
    void Present(World&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};

} // namespace engine
