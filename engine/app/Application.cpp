/*
 * Brings the engine up from the command line, runs frames until something ends them, and turns the
 * outcome into an exit code. Run calls Boot, which builds the services, publishes their addresses
 * through Platform, lets the game register its types and loads the first scene; Loop then feeds
 * input, steps the world and presents. The services live in one struct whose member order fixes
 * their construction and destruction. Errors thrown from Boot or Loop end in Run's handlers, while
 * a failure reported through ExitRequest is read by Loop. Teardown is left to the destructor,
 * which also has to cope with a start-up that stopped halfway.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "BuildSettings.h"
#include "engine/app/EngineComponents.h"
#include "engine/app/ExitRequest.h"
#include "engine/app/IFrontend.h"
#include "engine/app/Platform.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/data/AssetDatabase.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/locale/DesktopLocaleBridge.h"
#include "engine/runner/ScriptRunner.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldAccess.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "engine/sdk/cloud/SqliteCloudBackend.h"
#include "engine/sdk/prefs/LocalPrefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/ScreenPoint.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

struct Application::Services {
    // Members are initialised in declaration order, not in the order of this list; assets is built
    // from world, so world has to stay declared above it.
    explicit Services(const CommandLine& o)
        : prefs(o.dataDir), cloud(o.dataDir, CloudOptions{3, !o.headless}), analytics(o.dataDir),
          locale(o.region), assets(world, o.assetsDir) {}

    World world;
    InputState input;
    LocalPrefs prefs;
    SqliteCloudBackend cloud;
    AnalyticsSdk analytics;
    AdsSdk ads;
    RecordingAudioDevice audio;
    DesktopLocaleBridge locale;
    ExitRequest exit;
    AssetDatabase assets;
    // Declared after the world, so they go before it does.
    std::unique_ptr<Physics2D> physics;
    std::unique_ptr<EventSystem> events;
};

// An empty assets folder means --assets was not given, and the folder set at build time is used.
Application::Application(CommandLine options) : _options(std::move(options)) {
    if (_options.assetsDir.empty())
        _options.assetsDir = buildsettings::AssetsDir;
}

Application::~Application() {
    // Null when Run was not called, or when Boot threw before it created the services.
    if (_services)
        _services->world.Shutdown();
    // The cloud lets the work already asked for finish first: a save made before the end lands.
    _services.reset();
    // What is still queued for the main thread waits on services that are gone: dropping it ends
    // the suspended async steps instead of resuming them in a later run of the same process.
    MainThreadQueue::Main().Clear();
    // Platform holds raw pointers into the services just destroyed. Installing an empty set makes
    // a late access throw MissingObjectError instead of following a dangling pointer.
    Platform::Install({});
}

void Application::Boot(const GameSetup& setup) {
    std::filesystem::create_directories(_options.dataDir);
    if (!_options.logFile.empty())
        Log::SetFile(_options.logFile);
    // Without --seed the generator gets a fixed default, so two plain runs start from the same
    // random state.
    Random::Global().SetSeed(_options.seed.value_or(Random::DefaultSeed));
    // An explicit --now wins. A headless run without it starts from the system time and is then
    // moved by the loop's ticks; a windowed run without it leaves the clock as it is.
    if (!_options.now.empty())
        DeviceClock::Main().SetNow(DateTime::ParseRoundTrip(_options.now));
    else if (_options.headless)
        DeviceClock::Main().SetNow(DeviceClock::SystemNow());

    _services = std::make_unique<Services>(_options);
    Services& s = *_services;
    s.assets.Attach(s.world);
    PlatformServices platform;
    platform.world = &s.world;
    platform.assets = &s.assets;
    platform.input = &s.input;
    platform.clock = &DeviceClock::Main();
    platform.prefs = &s.prefs;
    platform.cloud = &s.cloud;
    platform.analytics = &s.analytics;
    platform.ads = &s.ads;
    // A device given through SetAudioDevice is used by pointer and not owned here, so it has to
    // outlive the run.
    platform.audio = _audioDevice ? _audioDevice : &s.audio;
    platform.locale = &s.locale;
    platform.exit = &s.exit;
    // Install copies the struct, so this local may go out of scope. It comes before setup and the
    // scene load, so game code run by those can already reach the services.
    Platform::Install(platform);

    RegisterEngineComponents();
    s.physics = Physics2D::Install(s.world);
    s.events = EventSystem::Install(s.world, s.input);
    if (!_screenPointOf)
        _screenPointOf = &ScreenPoint::Of;
    // The game registers its components and asset classes here, before the project file leads to
    // templates and scenes that may name them.
    setup(s.world, s.assets);

    // The project file says which scene comes first, where scenes live and what lives for the
    // whole process.
    const nlohmann::json project = s.assets.ReadJson(_options.project);
    // Reads a required text field. Without "firstScene" in Project.json this throws "Project.json:
    // field 'firstScene' must be a text", and Run returns 3. The optional fields are tested with
    // contains first, so leaving one out is fine, but a present one of another type still throws.
    auto text = [&](const char* key) {
        if (!project.contains(key) || !project[key].is_string())
            throw DataError(_options.project + ": field '" + key + "' must be a text");
        return project[key].get<std::string>();
    };
    if (project.contains("executionOrder"))
        s.assets.LoadExecutionOrder(text("executionOrder"));
    if (project.contains("scenesFolder"))
        s.assets.SetScenesFolder(text("scenesFolder"));
    // The hooks run before the project-wide scope is built, and both come before the first scene,
    // whose objects may depend on them.
    WorldAccess::RunBeforeFirstSceneHooks(s.world);
    if (project.contains("projectContext"))
        WorldAccess::BuildProjectScope(s.world, *s.assets.LoadTemplate(text("projectContext")));
    s.world.LoadScene(text("firstScene"));
    WorldAccess::FlushSceneLoad(s.world);
}

// Exit codes from exceptions: 2 for a script error, 3 for bad data, 1 for anything else derived
// from std::exception. The general handler has to stay last, or it could catch the specific errors
// first.
int Application::Run(IFrontend& frontend, const GameSetup& setup) {
    try {
        Boot(setup);
        return Loop(frontend);
    } catch (const ScriptError& e) {
        std::cerr << "script error: " << e.what() << "\n";
        return 2;
    } catch (const DataError& e) {
        std::cerr << "data error: " << e.what() << "\n";
        return ExitRequest::BadData;
    } catch (const std::exception& e) {
        std::cerr << "error: " << ErrorTypeName(e) << ": " << e.what() << "\n";
        return 1;
    }
}

int Application::Loop(IFrontend& frontend) {
    Services& s = *_services;
    // At the default 60 fps this is about 0.0167 s. The script runner gets the same step as
    // headless frames.
    const float step = static_cast<float>(1.0 / _options.fps);
    std::unique_ptr<ScriptRunner> runner;
    if (!_options.script.empty()) {
        RunnerHooks hooks;
        hooks.screenPointOf = _screenPointOf;
        hooks.ads = &s.ads;
        // Captures the frontend by reference; that holds because the runner is local to Loop and
        // is gone before the caller's frontend.
        hooks.screenshot = [&frontend](const std::string& path) { return frontend.SaveScreenshot(path); };
        hooks.advanceClock = [](double minutes) {
            DeviceClock::Main().Advance(Duration::FromMinutes(minutes));
        };
        runner = std::make_unique<ScriptRunner>(Script::Load(_options.script), s.world, s.input, step, hooks);
    }
    auto last = std::chrono::steady_clock::now();
    // Tested between frames, so a request made during Step still lets that frame tick the clock
    // and present.
    while (!s.exit.IsRequested()) {
        // With a script, BeforeFrame takes the place of BeginFrame, and any state but Running ends
        // the loop before events are pumped.
        if (runner) {
            const ScriptRunner::State state = runner->BeforeFrame();
            if (state != ScriptRunner::State::Running)
                break;
        } else {
            s.input.BeginFrame();
        }
        frontend.PumpEvents(s.input);
        if (s.input.QuitRequested())
            break;
        float dt = step;
        // Headless frames keep the fixed step however long they take. Windowed frames use measured
        // time capped at 0.1 s: after a 2 s stall the world moves 0.1 s, and since last still
        // takes the real time, the other 1.9 s are dropped rather than caught up.
        if (!_options.headless) {
            const auto now = std::chrono::steady_clock::now();
            dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        // The clock ticks after the step, so code run by the step reads the device time from
        // before this frame's tick. Both get the same dt, which applies the cap to the clock's
        // tick too.
        s.world.Step(dt);
        DeviceClock::Main().Tick(dt);
        frontend.Present(s.world);
    }
    // Leaving unloads the scene as closing the window would.
    s.world.Shutdown();
    // Checked after Shutdown, so a request made while the scene unloads is reported as well.
    if (s.exit.IsRequested()) {
        // Bad data reads the same whether it stopped start-up or a later frame.
        std::cerr << (s.exit.Code() == ExitRequest::BadData ? "data error: " : "error: ") << s.exit.Message()
                  << "\n";
        return s.exit.Code();
    }
    // Reached when the user quit or the script stopped running, with no exit request pending.
    return 0;
}

} // namespace engine
