#pragma once
#include <filesystem>

namespace engine {

// Where a damaged store file is kept aside: "<file>.damaged-<UTC time>", with "-2", "-3"...
// added when that name is taken (two damaged files within a second).
std::filesystem::path DamagedFileName(const std::filesystem::path& file);

} // namespace engine
