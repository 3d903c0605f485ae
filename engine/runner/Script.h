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
    std::string text; // the line as written, without its comment

    // The line's text after the verb and its first `words` arguments, as written (inner
    // spaces kept), without the blanks around it: the TEXT of "expect-text PATH TEXT".
    std::string Rest(std::size_t words) const;

    // Argument `at` read as the number the parser checked it to be; throws ScriptError
    // naming the line if it is not one (a command built by hand).
    double Number(std::size_t at) const;
    long long WholeNumber(std::size_t at) const;

    // "drag-object OBJECT X Y [SECONDS]" rather than "drag-object OBJECT TARGET [SECONDS]".
    bool DragsToPoint() const;
};

// The line-based script the headless runner plays. '#' starts a comment; blank lines
// are skipped. Parse errors throw ScriptError naming the line; every numeric argument
// is checked to be a decimal number within its range here, so running never meets a bad one.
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

} // namespace engine
