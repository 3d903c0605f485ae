#include "engine/platform/sdl/SdlFrontend.h"

#include <thread>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::chrono::microseconds FramePeriod{1'000'000 / 60};

} // namespace

SdlFrontend::SdlFrontend(SdlPlatform& platform) : _platform(platform) {}

SdlFrontend::~SdlFrontend() = default;

void SdlFrontend::PumpEvents(InputState& input) {
    _platform.PumpEvents(input);
}

RenderSystem& SdlFrontend::SystemFor(World& world) {
    if (!_system || &_system->GetWorld() != &world) {
        _system.reset();
        // Headless runs draw only for screenshots, so they build no list each frame.
        _system = std::make_unique<RenderSystem>(world, !_platform.Headless());
    }
    return *_system;
}

void SdlFrontend::Present(World& world) {
    RenderSystem& system = SystemFor(world);
    if (_platform.Headless())
        return;
    // The system builds at the frame's draw phase; a frame stepped before it existed has no list yet.
    if (system.BuiltFrame() != world.FrameIndex())
        system.Build();
    Draw(system);
    Pace();
}

bool SdlFrontend::SaveScreenshot(const std::string& path) {
    if (_platform.Headless() || !_drawn) {
        World* world = _system ? &_system->GetWorld() : Platform::Services().world;
        if (!world) {
            Log::Error("screenshot '" + path + "': there is no world to draw");
            return false;
        }
        RenderSystem& system = SystemFor(*world);
        system.Build();
        Draw(system);
    }
    return _platform.Renderer().SaveScreenshot(path);
}

void SdlFrontend::Draw(RenderSystem& system) {
    IRenderer& renderer = _platform.Renderer();
    renderer.BeginFrame(system.ClearColor());
    renderer.Submit(system.List());
    renderer.EndFrame();
    _drawn = true;
}

void SdlFrontend::Pace() {
    if (_platform.VsyncActive())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (_nextFrame > now)
        std::this_thread::sleep_until(_nextFrame);
    // After a long frame the beat starts again from now instead of rushing to catch up.
    _nextFrame = std::max(now, _nextFrame) + FramePeriod;
}

} // namespace engine
