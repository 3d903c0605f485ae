#pragma once
#include <filesystem>

namespace testing_support {

// The checkout's assets folder, or the one MARROWBY_ASSETS names.
std::filesystem::path ShippedAssets();

} // namespace testing_support
