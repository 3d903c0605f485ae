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
    {"expect-text", 1, 99}, {"expect-active", 1, 1}, {"expect-inactive", 1, 1},
    {"expect-interactable", 1, 1}, {"expect-not-interactable", 1, 1}, {"expect-volume", 3, 3},
    {"ad-close", 0, 0}, {"ad-finish", 0, 0}, {"ad-fill", 2, 2}, {"ad-next", 2, 2},
};

constexpr const char* Blanks = " \t\r";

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

void CheckWord(const ScriptCommand& c, const std::string& name, std::size_t at,
               std::initializer_list<const char*> allowed) {
    std::string list;
    for (const char* word : allowed) {
        if (c.args[at] == word) return;
        list += (list.empty() ? "" : "|") + std::string(word);
    }
    throw ScriptError(name + ":" + std::to_string(c.line) + ": '" + c.verb + "' expects " + list + ", got '" +
                      c.args[at] + "'");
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
    if (c.verb == "expect-volume") CheckNumbers(c, name, {2});
    if (c.verb == "press" || c.verb == "move" || c.verb == "release" || c.verb == "tap") CheckNumbers(c, name, {0, 1});
    if (c.verb == "wait-scene") CheckNumbers(c, name, {1});
    if (c.verb == "ad-fill" || c.verb == "ad-next") CheckWord(c, name, 0, {"interstitial", "rewarded"});
    if (c.verb == "ad-fill") CheckWord(c, name, 1, {"yes", "no"});
    if (c.verb == "ad-next") CheckWord(c, name, 1, {"completed", "skipped", "failed"});
}

}  // namespace

std::string ScriptCommand::Rest(std::size_t words) const {
    std::size_t at = 0;
    for (std::size_t i = 0; i <= words && at != std::string::npos; ++i) {  // the verb, then the words
        at = text.find_first_not_of(Blanks, at);
        if (at != std::string::npos) at = text.find_first_of(Blanks, at);
    }
    if (at == std::string::npos) return {};
    const std::size_t first = text.find_first_not_of(Blanks, at);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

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
        c.text = line;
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
