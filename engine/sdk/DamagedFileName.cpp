/*
 * Picks an unused name beside a damaged file by trying numbered suffixes; it neither creates nor
 * renames anything.
 */
#include "engine/sdk/DamagedFileName.h"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::string StampForFileName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    // Sixteen characters and the terminator, well within the buffer.
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

} // namespace

std::filesystem::path DamagedFileName(const std::filesystem::path& file) {
    const std::string stamp = StampForFileName();
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += ".damaged-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        // With an error code, exists reports false on failure instead of throwing, so the name is
        // then returned.
        if (!std::filesystem::exists(aside, ec))
            return aside;
    }
}

} // namespace engine
