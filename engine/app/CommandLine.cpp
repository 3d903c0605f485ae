/*
 * Turns the argument list into a CommandLine, checking values as it meets them so that a mistake
 * stops the program before the engine starts. Parse walks the arguments once and hands the text to
 * small helpers, which either return a value or end in Bad. Errors found here leave as
 * CommandLineError with the usage text attached. The time, script and log checks only test their
 * value; the text itself is stored and used later.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/time/DateTime.h"
#include "engine/time/FormatError.h"

namespace engine {
namespace {

// Being noreturn, it lets callers carry on after a failed check without a return of their own.
[[noreturn]] void Bad(const std::string& flag, const std::string& value, const std::string& why) {
    throw CommandLineError("bad value for " + flag + " ('" + value + "'): " + why + "\n" +
                           CommandLine::Usage());
}

// Whole-text integer: "12abc", "-1" for an unsigned field, and overflow are refused.
template <class T> T Integer(const std::string& flag, const std::string& text) {
    T v{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // Empty text is caught here, so "--size x720" fails on its missing width with this message.
    if (text.empty() || ec == std::errc::result_out_of_range)
        Bad(flag, text, "not a whole number in range");
    // For "12abc" from_chars reads 12 and stops at the "a", so ptr falls short of end.
    if (ec != std::errc() || ptr != end)
        Bad(flag, text, "not a whole number");
    return v;
}

double Number(const std::string& flag, const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // from_chars accepts "inf" and "nan" as doubles, so the finite test is needed besides the
    // whole-text one.
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        Bad(flag, text, "not a finite number");
    return v;
}

// Splits at the first "x": "1280x720" gives 1280 and 720, while "1x2x3" fails because the height
// text is "2x3".
void Size(const std::string& flag, const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        Bad(flag, text, "wants WxH");
    width = Integer<int>(flag, text.substr(0, x));
    height = Integer<int>(flag, text.substr(x + 1));
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        Bad(flag, text, "each side 1..16384");
}

void CheckNow(const std::string& flag, const std::string& text) {
    try {
        // The result is dropped: this parse exists to fail early, and Application::Boot parses the
        // same text again.
        DateTime::ParseRoundTrip(text);
    } catch (const FormatError& e) {
        Bad(flag, text, e.what());
    } catch (const std::out_of_range& e) {
        Bad(flag, text, e.what());
    }
}

void CheckScript(const std::string& flag, const std::string& path) {
    std::error_code ec;
    // The error_code overload returns false for a missing or unreachable path instead of throwing
    // a filesystem error.
    if (!std::filesystem::is_regular_file(path, ec))
        Bad(flag, path, "not a readable file");
}

// Opening for append creates the file the run would create anyway, and proves it can be written.
void CheckLog(const std::string& flag, const std::string& path) {
    std::error_code ec;
    // Append mode leaves the content of an existing log alone.
    if (std::filesystem::is_directory(path, ec) || !std::ofstream(path, std::ios::app))
        Bad(flag, path, "cannot be written");
}

} // namespace

std::string CommandLine::Usage() {
    return "usage: marrowby [--headless] [--script FILE] [--seed N] [--data-dir DIR] [--log FILE]\n"
           "                [--now TIME] [--region XX] [--assets DIR] [--project FILE] [--fps N] [--size "
           "WxH]";
}

std::string CommandLine::DefaultDataDir() {
    // A variable set to empty text counts as unset. XDG_DATA_HOME goes first, then HOME:
    // "/home/player" gives "/home/player/.local/share/marrowby". With neither, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/marrowby";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/marrowby";
    return ".marrowby";
}

// Expects the arguments without the program name, since the first one is already read as an
// option. A repeated flag overwrites the earlier value. --help does not stop the walk, so a bad
// option after it still throws.
CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    c.dataDir = DefaultDataDir();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop's own increment then skips it. The next argument is
        // taken whatever it looks like: "--log --headless" names a log file "--headless". The
        // reference a still points to the flag afterwards.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw CommandLineError(a + " needs a value\n" + Usage());
            return args[++i];
        };
        if (a == "--headless")
            c.headless = true;
        else if (a == "--script")
            CheckScript(a, c.script = value());
        else if (a == "--seed")
            c.seed = Integer<std::uint64_t>(a, value());
        else if (a == "--data-dir")
            c.dataDir = value();
        else if (a == "--log")
            CheckLog(a, c.logFile = value());
        else if (a == "--now")
            CheckNow(a, c.now = value());
        else if (a == "--region")
            c.region = value();
        else if (a == "--assets")
            c.assetsDir = value();
        else if (a == "--project")
            c.project = value();
        else if (a == "--fps") {
            c.fps = Number(a, value());
            // Loop divides by fps, so zero has to be refused; the upper limit keeps the step at 1
            // ms or more. args[i] is the value here, because value() has advanced i.
            if (c.fps <= 0 || c.fps > 1000)
                Bad(a, args[i], "must be above 0 and at most 1000");
        } else if (a == "--size")
            Size(a, value(), c.width, c.height);
        else if (a == "--help" || a == "-h")
            c.help = true;
        else
            throw CommandLineError("unknown option " + a + "\n" + Usage());
    }
    return c;
}

} // namespace engine
