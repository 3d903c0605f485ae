#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// The runner's flags. Only the engine and the executable read these; the game never does.
struct CommandLine {
    bool headless = false;
    std::string script;                   // --script FILE
    std::optional<std::uint64_t> seed;    // --seed N
    std::string dataDir;                  // --data-dir DIR (default: the XDG data dir)
    std::string logFile;                  // --log FILE
    std::string now;                      // --now TIME, round-trip format "o"
    std::optional<std::string> region;    // --region XX
    std::string assetsDir;                // --assets DIR (default: the build's assets folder)
    std::string project = "Project.json"; // --project FILE, relative to the assets folder
    double fps = 60;                      // --fps N, the fixed step of headless runs
    int width = 540, height = 960;
    bool help = false;

    // Throws CommandLineError with a usage hint.
    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
    static std::string DefaultDataDir();
};

class CommandLineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
