#include "engine/runner/Script.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

struct VerbShape {
    const char* verb;
    int minArgs;
    int maxArgs;
};

// Every verb with the number of arguments it takes.
constexpr VerbShape Verbs[] = {
    {"wait", 1, 1},       {"wait-frames", 1, 1}, {"wait-scene", 1, 2},   {"press", 2, 2},
    {"move", 2, 2},       {"release", 2, 2},     {"tap", 2, 2},          {"tap-object", 1, 1},
    {"drag-object", 2, 4}, {"advance-clock", 1, 1}, {"screenshot", 1, 1}, {"quit", 0, 0},
    {"expect-scene", 1, 1}, {"expect-object", 1, 1}, {"expect-no-object", 1, 1}, {"expect-log", 1, 99},
    {"set-time-scale", 1, 1}, {"expect-language", 1, 1},
};

const VerbShape* FindVerb(const std::string& verb) {
    for (const VerbShape& v : Verbs)
        if (verb == v.verb) return &v;
    return nullptr;
}

bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

void CheckNumbers(const ScriptCommand& c, const std::string& name, std::initializer_list<std::size_t> positions) {
    for (std::size_t p : positions)
        if (p < c.args.size() && !IsNumber(c.args[p]))
            throw ScriptError(name + ":" + std::to_string(c.line) + ": '" + c.verb + "' expects a number, got '" +
                              c.args[p] + "'");
}

void Validate(const ScriptCommand& c, const std::string& name) {
    const VerbShape* shape = FindVerb(c.verb);
    const std::string where = name + ":" + std::to_string(c.line) + ": ";
    if (!shape) throw ScriptError(where + "unknown command '" + c.verb + "'");
    const int n = static_cast<int>(c.args.size());
    if (n < shape->minArgs || n > shape->maxArgs)
        throw ScriptError(where + "'" + c.verb + "' takes " + std::to_string(shape->minArgs) +
                          (shape->maxArgs != shape->minArgs ? " to " + std::to_string(shape->maxArgs) : "") +
                          " argument(s), got " + std::to_string(n));
    if (c.verb == "wait" || c.verb == "wait-frames" || c.verb == "advance-clock" || c.verb == "set-time-scale")
        CheckNumbers(c, name, {0});
    if (c.verb == "press" || c.verb == "move" || c.verb == "release" || c.verb == "tap") CheckNumbers(c, name, {0, 1});
    if (c.verb == "wait-scene") CheckNumbers(c, name, {1});
}

}  // namespace

Script Script::Parse(const std::string& text, const std::string& name) {
    Script script;
    script._name = name;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        ScriptCommand c;
        c.line = number;
        if (!(words >> c.verb)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        Validate(c, name);
        script._commands.push_back(std::move(c));
    }
    return script;
}

Script Script::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScriptError(path + ": cannot open the script");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

}  // namespace engine
