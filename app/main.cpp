#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/app/Application.h"
#include "engine/app/ExitRequest.h"
#include "engine/core/Errors.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/sdl/SdlFrontend.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/audio/SdlAudioDevice.h"
#include "game/GameSetup.h"
#include "samples/SampleComponents.h"

namespace {

std::unique_ptr<engine::SdlPlatform> OpenDisplay(const engine::CommandLine& options) {
    engine::SdlPlatform::Options display;
    display.headless = options.headless;
    display.width = options.width;
    display.height = options.height;
    display.logicalSize = engine::Screen::Size();
    display.title = "Marrowby";
    display.assetsDir = options.assetsDir.empty() ? buildsettings::AssetsDir : options.assetsDir;
    return engine::SdlPlatform::Create(display);
}

} // namespace

int main(int argc, char** argv) {
    engine::CommandLine options;
    try {
        options = engine::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const engine::CommandLineError& e) {
        std::cerr << e.what() << "\n";
        return 64;
    }
    if (options.help) {
        std::cout << engine::CommandLine::Usage() << "\n";
        return 0;
    }
    std::unique_ptr<engine::SdlPlatform> display;
    try {
        display = OpenDisplay(options);
    } catch (const engine::DataError& e) {
        std::cerr << "data error: " << e.what() << "\n";
        return engine::ExitRequest::BadData;
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    // Declared before the application so that it goes after the application's world does:
    // the world's sources let go of their channels while the device is still open.
    // A headless run has no audio device: its sources play into the application's recorder.
    std::unique_ptr<engine::SdlAudioDevice> audio;
    if (!options.headless)
        audio = std::make_unique<engine::SdlAudioDevice>();
    engine::Application app(options);
    app.SetAudioDevice(audio.get());
    engine::SdlFrontend frontend(*display);
    // The game, and the sample components that `--project samples/Project.json` opens instead.
    return app.Run(frontend, [](engine::World& world, engine::AssetDatabase& assets) {
        game::Setup(world, assets);
        samples::RegisterSampleComponents();
    });
}
