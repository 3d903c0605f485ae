#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace testing_support {

// A throw-away assets folder for data tests; removed with the object.
class TempAssets {
  public:
    TempAssets() : _dir("marrowby-assets") {}

    void Write(const std::string& relative, const std::string& text) const {
        const auto path = _dir.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::string Dir() const { return _dir.Path().string(); }

  private:
    support::TempDir _dir;
};

} // namespace testing_support
