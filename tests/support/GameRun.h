#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// One run of the real game binary, headless, on a fresh data dir, with a script.
// The binary and assets come from the test's environment (MARROWBY_BIN, MARROWBY_ASSETS).
class GameRun {
  public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Writes the script and runs `marrowby --headless --data-dir D --script S --log L ARGS...`.
    // Returns the exit code; the process's stdout+stderr is in Output().
    int Run(const std::string& script, const std::vector<std::string>& args = {});

    const std::string& Output() const { return _output; }
    std::string Log() const; // the --log file
    std::vector<std::string> LogLines() const;
    std::vector<std::string> LogLinesWith(const std::string& text) const; // the lines containing it
    bool HasLogLine(const std::string& text) const { return !LogLinesWith(text).empty(); }
    std::filesystem::path DataDir() const { return _dir / "data"; }
    std::filesystem::path Dir() const { return _dir; }
    std::string ReadFile(const std::string& relativeToDataDir) const;
    // Copies the shipped assets into Dir()/"assets" for a test to alter; returns that folder.
    std::filesystem::path CopyAssets() const;

  private:
    std::filesystem::path _dir;
    std::string _output;
};

} // namespace testing_support
