/*
 * Runs the game as a child process and gives tests its exit code, output and files. The
 * constructor makes a temporary folder for the script, log, data and any copied assets, and the
 * destructor deletes it whole, so a test must read what it wants while the object lives. A
 * repeated Run() replaces the script and the captured output but keeps the data folder.
 */
#include "support/GameRun.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace testing_support {
namespace {

// Makes one shell word. Only a single quote is special inside single quotes, so it closes, escapes
// and reopens them: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable set to an empty value counts as unset.
    return v && *v ? v : fallback;
}

} // namespace

GameRun::GameRun() {
    std::string templ = (std::filesystem::temp_directory_path() / "marrowby-run-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a mutable buffer.
    if (!mkdtemp(templ.data()))
        throw std::runtime_error("mkdtemp failed");
    _dir = templ;
    std::filesystem::create_directories(DataDir());
}

GameRun::~GameRun() {
    std::error_code ignored;
    // The error_code overload reports a failed delete without throwing, as an exception leaving a
    // destructor would end the test process.
    std::filesystem::remove_all(_dir, ignored);
}

int GameRun::Run(const std::string& script, const std::vector<std::string>& args) {
    const auto scriptPath = _dir / "script.txt";
    std::ofstream(scriptPath) << script;
    std::string cmd = Quote(Env("MARROWBY_BIN", "build/marrowby")) + " --headless --data-dir " +
                      Quote(DataDir().string()) + " --script " + Quote(scriptPath.string()) + " --log " +
                      Quote((_dir / "game.log").string()) + " --assets " +
                      Quote(Env("MARROWBY_ASSETS", "assets"));
    for (const auto& a : args)
        cmd += " " + Quote(a);
    cmd += " 2>&1";
    _output.clear();
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return -1;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        _output += buffer.data();
    const int status = pclose(pipe);
    // Exit codes are never negative, so -1 stays distinct from them.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameRun::Log() const {
    std::ifstream in(_dir / "game.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> GameRun::LogLines() const {
    std::vector<std::string> lines;
    std::istringstream in(Log());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> GameRun::LogLinesWith(const std::string& text) const {
    std::vector<std::string> found;
    for (auto& line : LogLines())
        if (line.find(text) != std::string::npos)
            found.push_back(std::move(line));
    return found;
}

std::filesystem::path GameRun::CopyAssets() const {
    const auto assets = _dir / "assets";
    // No overwrite option is given, so a second call in one run throws on meeting a file already
    // copied.
    std::filesystem::copy(Env("MARROWBY_ASSETS", "assets"), assets, std::filesystem::copy_options::recursive);
    return assets;
}

std::string GameRun::ReadFile(const std::string& relative) const {
    std::ifstream in(DataDir() / relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace testing_support
