// Cold start to the first present, side by side with a bare SDL program that only opens a window
// and presents one frame: headless (dummy video driver for the bare one) and windowed (under a
// private Xvfb when DISPLAY is unset). Whole processes are started, so loading and relocating the
// shared libraries counts. Rounds alternate the two programs, so load on the machine hits both alike.
//   ColdStartBench [--rounds N] [--mode headless|windowed|both] [--game PATH]
// --game measures another build of the game (an older one, say) against the same yardstick.
// The audio driver is the environment's: on a box without sound, SDL_AUDIODRIVER=dummy makes the
// windowed game open (and close) a device as it would on a player's machine.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Run {
    double presentMs = 0; // start to the first SDL_RenderPresent
    double exitMs = 0;    // start to the process's end
};

// The environment of this process with some variables replaced or removed (an empty value removes).
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const bool changed = std::any_of(changes.begin(), changes.end(),
                                         [&](const auto& c) { return entry.rfind(c.first + "=", 0) == 0; });
        if (!changed)
            env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty())
            env.push_back(name + "=" + value);
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

Run Measure(std::vector<std::string> args, std::vector<std::pair<std::string, std::string>> env) {
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    env.emplace_back("COLDSTART_PRESENT_FD", std::to_string(fds[1]));
    env.emplace_back("LD_PRELOAD", COLDSTART_PROBE);
    std::vector<std::string> envStrings = Environment(env);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(envStrings);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::int64_t start = NowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + args[0]);
    std::int64_t presented = 0;
    const ssize_t got = read(fds[0], &presented, sizeof presented);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::int64_t ended = NowNs();
    if (got != sizeof presented)
        throw std::runtime_error(args[0] + " never presented a frame");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed (status " + std::to_string(status) + ")");
    return {static_cast<double>(presented - start) / 1e6, static_cast<double>(ended - start) / 1e6};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A private X server for the windowed runs when there is no display; stopped when dropped.
class Xvfb {
  public:
    Xvfb() {
        if (std::getenv("DISPLAY"))
            return;
        std::string display;
        for (int n = 90; n < 100 && display.empty(); ++n)
            if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                display = ":" + std::to_string(n);
        if (display.empty())
            throw std::runtime_error("DISPLAY is unset and displays :90 to :99 are taken");
        std::vector<std::string> args = {"/usr/bin/Xvfb", display, "-nolisten",  "tcp",
                                         "-screen",       "0",     "1280x720x24"};
        std::vector<char*> argv = Pointers(args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            throw std::runtime_error("DISPLAY is unset and Xvfb cannot start (apt-get install xvfb)");
        const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            usleep(50000);
        if (!std::filesystem::exists(socket))
            throw std::runtime_error("Xvfb did not come up on " + display);
        _display = display;
    }
    ~Xvfb() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    // The display to hand to children; empty keeps the inherited one.
    const std::string& Display() const { return _display; }

  private:
    pid_t _pid = -1;
    std::string _display;
};

void Compare(const std::string& gamePath, const std::string& mode, int rounds, const std::string& script,
             const std::string& dataDir) {
    const bool headless = mode == "headless";
    std::unique_ptr<Xvfb> x;
    std::vector<std::pair<std::string, std::string>> env;
    if (headless) {
        env.emplace_back("SDL_VIDEODRIVER", "dummy");
    } else {
        x = std::make_unique<Xvfb>();
        env.emplace_back("SDL_VIDEODRIVER", "");
        if (!x->Display().empty())
            env.emplace_back("DISPLAY", x->Display());
    }
    std::vector<std::string> game = {gamePath, "--script", script, "--data-dir", dataDir};
    if (headless)
        game.push_back("--headless");
    const std::vector<std::string> bare = {COLDSTART_BARE};

    Measure(bare, env); // warms the page cache for both: this measures start-up, not the disk
    Measure(game, env);
    std::vector<double> barePresent, bareExit, gamePresent, gameExit;
    for (int i = 0; i < rounds; ++i) {
        const Run b = Measure(bare, env);
        const Run g = Measure(game, env);
        barePresent.push_back(b.presentMs);
        bareExit.push_back(b.exitMs);
        gamePresent.push_back(g.presentMs);
        gameExit.push_back(g.exitMs);
    }
    const double bp = Median(barePresent), gp = Median(gamePresent);
    const double be = Median(bareExit), ge = Median(gameExit);
    std::printf("%-9s first present: bare %7.2f ms  marrowby %7.2f ms  ratio %.2fx\n", mode.c_str(), bp, gp,
                gp / bp);
    std::printf("%-9s to exit:       bare %7.2f ms  marrowby %7.2f ms  ratio %.2fx\n", mode.c_str(), be, ge,
                ge / be);
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 21;
    std::string mode = "both";
    std::string game = COLDSTART_GAME;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--rounds")
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--mode")
            mode = argv[i + 1];
        else if (flag == "--game")
            game = std::filesystem::absolute(argv[i + 1]).string();
        else {
            std::fprintf(
                stderr, "usage: ColdStartBench [--rounds N] [--mode headless|windowed|both] [--game PATH]\n");
            return 64;
        }
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("coldstart-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "data");
    // A headless game draws only for screenshots: the screenshot is its first present. A window
    // presents every frame, and a screenshot would only add its encoding to the time to exit.
    const std::string headlessScript = (dir / "headless.txt").string();
    std::ofstream(headlessScript) << "wait-frames 1\nscreenshot " << (dir / "first.png").string()
                                  << "\nquit\n";
    const std::string windowedScript = (dir / "windowed.txt").string();
    std::ofstream(windowedScript) << "wait-frames 1\nquit\n";
    int rc = 0;
    try {
        std::printf("medians of %d rounds\n", rounds);
        if (mode != "windowed")
            Compare(game, "headless", rounds, headlessScript, (dir / "data").string());
        if (mode != "headless")
            Compare(game, "windowed", rounds, windowedScript, (dir / "data").string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ColdStartBench: %s\n", e.what());
        rc = 1;
    }
    std::filesystem::remove_all(dir);
    return rc;
}
