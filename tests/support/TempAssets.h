#pragma once
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// A throw-away assets folder for data tests; removed with the object.
class TempAssets {
public:
    TempAssets() {
        _dir = std::filesystem::temp_directory_path() /
               ("marrowby-assets-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                std::to_string(++Counter()));
        std::filesystem::create_directories(_dir);
    }
    ~TempAssets() { std::filesystem::remove_all(_dir); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const auto path = _dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::string Dir() const { return _dir.string(); }

private:
    static int& Counter() {
        static int c = 0;
        return c;
    }
    std::filesystem::path _dir;
};

}  // namespace testing_support
