#include <iostream>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "engine/app/Application.h"
#include "engine/app/IFrontend.h"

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
    engine::Application app(options);
    engine::NullFrontend frontend;
    return app.Run(frontend, game::Setup);
}
