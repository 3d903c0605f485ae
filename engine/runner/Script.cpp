/*
 * Turns script text into a list of checked commands, so that a bad line is refused before anything
 * is played. Parse cuts each line at '#', splits the rest into a verb and arguments and hands the
 * command to Validate. Validate finds the verb in the Verbs table, checks the argument count, then
 * the numbers and the fixed words. The first failure throws ScriptError, so a partly read script
 * is not returned. Arguments stay strings; Number and WholeNumber convert them again later with
 * the same readers the checks used, so the two must keep accepting the same spellings.
 */
#include "engine/runner/Script.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/time/DateTime.h"
#include "engine/time/Duration.h"

namespace engine {
namespace {

// What a numeric argument stands for, and so which values it may take.
enum class Num { None, Frames, Seconds, Coordinate, TimeScale, Minutes, Decibels };

// The bounds are symmetric when negative is set (-max to max) and 0 to max otherwise. For a whole
// range ReadWhole itself sets the limit, and max takes no part in the check.
struct NumberRange {
    const char* what;
    bool whole;
    bool negative; // may be below 0
    double max;    // largest magnitude
};

// Years 1..9999, the calendar the device clock keeps; a jump longer than that cannot
// land on a date, and bounding it keeps the clock's tick sums from overflowing.
constexpr double MaxClockMinutes = static_cast<double>(DateTime::MaxTicks) / Duration::TicksPerMinute;

NumberRange RangeOf(Num kind) {
    switch (kind) {
    case Num::Frames:
        return {"a whole number of frames", true, false, static_cast<double>(LLONG_MAX)};
    case Num::Seconds:
        return {"a number of seconds", false, false, DBL_MAX};
    case Num::Coordinate:
        return {"a coordinate", false, true, FLT_MAX};
    case Num::TimeScale:
        return {"a time scale", false, false, FLT_MAX};
    case Num::Minutes:
        return {"a number of minutes", false, true, MaxClockMinutes};
    case Num::Decibels:
        return {"a volume in dB", false, true, FLT_MAX};
    case Num::None:
        break;
    }
    // CheckNumber returns before asking for None, so this is only a fallback.
    return {"a number", false, true, DBL_MAX};
}

// Entries left out of numbers become Num::None, the enumerator with value 0, and are not checked
// as numbers. Only the first four arguments have a kind here, so a numeric argument further along
// would need a larger array.
struct VerbShape {
    const char* verb;
    int minArgs;
    int maxArgs;
    Num numbers[4]; // the kind of each argument; drag-object's depend on its form
};

// Every verb with the number of arguments it takes.
constexpr VerbShape Verbs[] = {
    {"wait", 1, 1, {Num::Seconds}},
    {"wait-frames", 1, 1, {Num::Frames}},
    {"wait-scene", 1, 2, {Num::None, Num::Seconds}},
    {"press", 2, 2, {Num::Coordinate, Num::Coordinate}},
    {"move", 2, 2, {Num::Coordinate, Num::Coordinate}},
    {"release", 2, 2, {Num::Coordinate, Num::Coordinate}},
    {"tap", 2, 2, {Num::Coordinate, Num::Coordinate}},
    {"tap-object", 1, 1, {}},
    {"drag-object", 2, 4, {}},
    {"advance-clock", 1, 1, {Num::Minutes}},
    {"screenshot", 1, 1, {}},
    {"quit", 0, 0, {}},
    {"expect-scene", 1, 1, {}},
    {"expect-object", 1, 1, {}},
    {"expect-no-object", 1, 1, {}},
    {"expect-log", 1, 99, {}},
    {"set-time-scale", 1, 1, {Num::TimeScale}},
    {"expect-language", 1, 1, {}},
    {"expect-text", 1, 99, {}},
    {"expect-active", 1, 1, {}},
    {"expect-inactive", 1, 1, {}},
    {"expect-interactable", 1, 1, {}},
    {"expect-not-interactable", 1, 1, {}},
    {"expect-volume", 3, 3, {Num::None, Num::None, Num::Decibels}},
    {"ad-close", 0, 0, {}},
    {"ad-finish", 0, 0, {}},
    {"ad-fill", 2, 2, {}},
    {"ad-next", 2, 2, {}},
};

constexpr const char* Blanks = " \t\r";

// A linear search that returns a pointer into the static table, or nullptr for an unknown verb.
// Case matters.
const VerbShape* FindVerb(const std::string& verb) {
    for (const VerbShape& v : Verbs)
        if (verb == v.verb)
            return &v;
    return nullptr;
}

// `text` in quotes for a message; control characters (a stray NUL...) as \xNN so the
// message shows them and is not cut short.
std::string Quote(const std::string& text) {
    std::string out = "'";
    for (const char ch : text) {
        // A plain char may be signed, and then bytes from 0x80 up would be negative and pass the
        // test below as control characters. As unsigned they are copied as they are, so UTF-8
        // names stay readable.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7f) {
            // Four characters such as \x0a and the terminating NUL.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out + "'";
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// A plain decimal: [+-]digits[.digits][e[+-]digits], either side of the point may be
// empty but not both. No "nan", "inf" or hex, which strtod would take.
bool IsDecimal(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && IsDigit(s[i]); ++i)
            ++digits;
    // Rejects "", "+", "." and "e5", while "5." and ".5" pass.
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            ++exponent;
        if (exponent == 0)
            return false;
    }
    // Whatever is left over makes the text no number, as in "10px" or "1.2.3".
    return i == s.size();
}

// Accepts digits with an optional leading '+', which from_chars would refuse and so is skipped
// first. The digit test turns away "-1", "2.5" and "1e3". A value above LLONG_MAX makes from_chars
// report an error, so the result is false rather than a wrapped number.
bool ReadWhole(const std::string& s, long long& value) {
    const char* first = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
    const char* last = s.data() + s.size();
    if (first == last || !std::all_of(first, last, IsDigit))
        return false;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

// The value of a checked decimal, or HUGE_VAL signed when it overflows a double.
double ReadDecimal(const std::string& s) {
    return std::strtod(s.c_str(), nullptr); // underflow gives a tiny value, which is fine
}

std::string Where(const std::string& name, const ScriptCommand& c) {
    return name + ":" + std::to_string(c.line) + ": ";
}

std::string RangeText(const NumberRange& r) {
    // Printed from the integer because %g keeps six digits and would show a rounded limit.
    if (r.whole)
        return "from 0 to " + std::to_string(LLONG_MAX);
    char max[32];
    std::snprintf(max, sizeof max, "%g", r.max);
    return r.negative ? "from -" + std::string(max) + " to " + max : "from 0 to " + std::string(max);
}

// An index past the last argument is accepted in silence, which is how optional arguments such as
// the seconds of "wait-scene" may be absent; Validate has already settled the count.
void CheckNumber(const ScriptCommand& c, const std::string& name, std::size_t at, Num kind) {
    if (kind == Num::None || at >= c.args.size())
        return;
    const std::string& s = c.args[at];
    const std::string got = ", got " + Quote(s);
    // Two failures get two messages: "abc" is not a number at all, while "2.5" frames or "-1"
    // seconds are numbers outside what the verb takes.
    if (!IsDecimal(s))
        throw ScriptError(Where(name, c) + "'" + c.verb + "' expects a number" + got);
    const NumberRange range = RangeOf(kind);
    bool fits = false;
    if (range.whole) {
        long long value = 0;
        fits = ReadWhole(s, value);
    } else {
        const double value = ReadDecimal(s);
        // "1e999" is a well-formed decimal that overflows to infinity, so it is caught here and
        // not by IsDecimal.
        fits = std::isfinite(value) && std::abs(value) <= range.max && (range.negative || value >= 0);
    }
    if (!fits)
        throw ScriptError(Where(name, c) + "'" + c.verb + "' expects " + range.what + " " + RangeText(range) +
                          got);
}

// Needs `at` to be a valid index, so it may run only after the argument count is checked. The
// words passed over are gathered for the message, as in "interstitial|rewarded".
void CheckWord(const ScriptCommand& c, const std::string& name, std::size_t at,
               std::initializer_list<const char*> allowed) {
    std::string list;
    for (const char* word : allowed) {
        if (c.args[at] == word)
            return;
        list += (list.empty() ? "" : "|") + std::string(word);
    }
    throw ScriptError(Where(name, c) + "'" + c.verb + "' expects " + list + ", got " + Quote(c.args[at]));
}

// The order matters: the count check makes the fixed indexes further down valid, and DragsToPoint
// relies on there being two to four arguments.
void Validate(const ScriptCommand& c, const std::string& name) {
    const VerbShape* shape = FindVerb(c.verb);
    if (!shape)
        throw ScriptError(Where(name, c) + "unknown command " + Quote(c.verb));
    const int n = static_cast<int>(c.args.size());
    if (n < shape->minArgs || n > shape->maxArgs)
        throw ScriptError(Where(name, c) + "'" + c.verb + "' takes " + std::to_string(shape->minArgs) +
                          (shape->maxArgs != shape->minArgs ? " to " + std::to_string(shape->maxArgs) : "") +
                          " argument(s), got " + std::to_string(n));
    for (std::size_t at = 0; at < std::size(shape->numbers); ++at)
        CheckNumber(c, name, at, shape->numbers[at]);
    // The table cannot give kinds for this verb because the third argument is Y in one form and
    // seconds in the other.
    if (c.verb == "drag-object") {
        if (c.DragsToPoint()) {
            CheckNumber(c, name, 1, Num::Coordinate);
            CheckNumber(c, name, 2, Num::Coordinate);
            CheckNumber(c, name, 3, Num::Seconds);
        } else {
            CheckNumber(c, name, 2, Num::Seconds);
        }
    }
    if (c.verb == "ad-fill" || c.verb == "ad-next")
        CheckWord(c, name, 0, {"interstitial", "rewarded"});
    if (c.verb == "ad-fill")
        CheckWord(c, name, 1, {"yes", "no"});
    if (c.verb == "ad-next")
        CheckWord(c, name, 1, {"completed", "skipped", "failed"});
}

} // namespace

// Works on the raw line because args has lost the spacing. For "expect-text Title  Hello  world"
// and words = 1, the loop steps over the verb and "Title", and the result is "Hello  world" with
// both inner spaces. Returns an empty string when nothing follows the counted words.
std::string ScriptCommand::Rest(std::size_t words) const {
    std::size_t at = 0;
    for (std::size_t i = 0; i <= words && at != std::string::npos; ++i) { // the verb, then the words
        at = text.find_first_not_of(Blanks, at);
        if (at != std::string::npos)
            at = text.find_first_of(Blanks, at);
    }
    if (at == std::string::npos)
        return {};
    const std::size_t first = text.find_first_not_of(Blanks, at);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

// Does not apply the range of the verb, only that the text is a finite decimal. The message counts
// arguments from 1, while `at` counts from 0.
double ScriptCommand::Number(std::size_t at) const {
    if (at < args.size() && IsDecimal(args[at])) {
        const double value = ReadDecimal(args[at]);
        if (std::isfinite(value))
            return value;
    }
    throw ScriptError("line " + std::to_string(line) + ": '" + verb + "' argument " + std::to_string(at + 1) +
                      " is not a number");
}

long long ScriptCommand::WholeNumber(std::size_t at) const {
    long long value = 0;
    if (at < args.size() && ReadWhole(args[at], value))
        return value;
    throw ScriptError("line " + std::to_string(line) + ": '" + verb + "' argument " + std::to_string(at + 1) +
                      " is not a whole number");
}

// Validate and the runner both ask this, so they agree on where the seconds are. "drag-object Box
// 100 200" is a point, "drag-object Box Slot 0.5" is a target with seconds; a target whose name is
// itself a decimal is read as X when three arguments are given.
bool ScriptCommand::DragsToPoint() const {
    // Four arguments can only be a point and seconds; with three, a number second means a point.
    return args.size() == 4 || (args.size() == 3 && IsDecimal(args[1]));
}

Script Script::Parse(const std::string& text, const std::string& name) {
    Script script;
    script._name = name;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before any line is skipped, so messages match the line numbers of the source
        // text.
        ++number;
        // A '#' cuts the line wherever it stands, even inside a word, so no argument can contain
        // one.
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        ScriptCommand c;
        c.line = number;
        c.text = line;
        // No verb means a blank line or one that held only a comment.
        if (!(words >> c.verb))
            continue;
        for (std::string w; words >> w;)
            c.args.push_back(w);
        Validate(c, name);
        script._commands.push_back(std::move(c));
    }
    return script;
}

// The path becomes the script's name and so the prefix of its error messages.
Script Script::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw ScriptError(path + ": cannot open the script");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

} // namespace engine
