#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// One line of an input script: "tap 270 480", "wait-scene Game 10", ...
struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

// The line-based script the headless runner plays. '#' starts a comment; blank lines
// are skipped. Parse errors throw ScriptError naming the line.
class Script {
public:
    static Script Parse(const std::string& text, const std::string& name);
    static Script Load(const std::string& path);

    const std::vector<ScriptCommand>& Commands() const { return _commands; }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::vector<ScriptCommand> _commands;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
