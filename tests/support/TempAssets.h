#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testing_support {

// A throw-away assets folder for data tests; removed with the object.
class TempAssets {
public:
    TempAssets() {
        // mkdtemp keeps parallel test processes apart.
        std::string templ = (std::filesystem::temp_directory_path() / "marrowby-assets-XXXXXX").string();
        if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
        _dir = templ;
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const auto path = _dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::string Dir() const { return _dir.string(); }

private:
    std::filesystem::path _dir;
};

}  // namespace testing_support
