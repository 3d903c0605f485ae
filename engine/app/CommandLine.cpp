#include "engine/app/CommandLine.h"

#include <cstdlib>

namespace engine {

std::string CommandLine::Usage() {
    return "usage: marrowby [--headless] [--script FILE] [--seed N] [--data-dir DIR] [--log FILE]\n"
           "                [--now TIME] [--region XX] [--assets DIR] [--project FILE] [--fps N] [--size WxH]";
}

std::string CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/marrowby";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/marrowby";
    return ".marrowby";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    c.dataDir = DefaultDataDir();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw CommandLineError(a + " needs a value\n" + Usage());
            return args[++i];
        };
        try {
            if (a == "--headless") c.headless = true;
            else if (a == "--script") c.script = value();
            else if (a == "--seed") c.seed = std::stoull(value());
            else if (a == "--data-dir") c.dataDir = value();
            else if (a == "--log") c.logFile = value();
            else if (a == "--now") c.now = value();
            else if (a == "--region") c.region = value();
            else if (a == "--assets") c.assetsDir = value();
            else if (a == "--project") c.project = value();
            else if (a == "--fps") c.fps = std::stod(value());
            else if (a == "--size") {
                const std::string& v = value();
                const auto x = v.find('x');
                if (x == std::string::npos) throw CommandLineError("--size wants WxH, got " + v);
                c.width = std::stoi(v.substr(0, x));
                c.height = std::stoi(v.substr(x + 1));
            } else if (a == "--help" || a == "-h") c.help = true;
            else throw CommandLineError("unknown option " + a + "\n" + Usage());
        } catch (const std::logic_error&) {  // stoi and friends
            throw CommandLineError("bad value for " + a + "\n" + Usage());
        }
    }
    if (c.fps <= 0 || c.fps > 1000) throw CommandLineError("--fps must be between 0 and 1000");
    return c;
}

}  // namespace engine
