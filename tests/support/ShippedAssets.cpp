/*
 * Takes the assets path from the environment, falling back to the compiled-in one.
 */
#include "support/ShippedAssets.h"

#include <cstdlib>

namespace testing_support {

std::filesystem::path ShippedAssets() {
    const char* dir = std::getenv("MARROWBY_ASSETS");
    return dir ? dir : MARROWBY_TEST_ASSETS;
}

} // namespace testing_support
