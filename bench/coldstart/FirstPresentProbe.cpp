// Preloaded into a measured program: on its first SDL_RenderPresent it writes the monotonic clock
// (nanoseconds, 8 bytes) to the descriptor named by COLDSTART_PRESENT_FD, then presents as usual.
// The clock is read in the child, so the parent's wake-up latency is not counted.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool reported = false;
    if (!reported) {
        reported = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const std::int64_t ns = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
        if (const char* fd = std::getenv("COLDSTART_PRESENT_FD")) {
            [[maybe_unused]] const ssize_t written = write(std::atoi(fd), &ns, sizeof ns);
        }
    }
    if (real)
        real(renderer);
}
