#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// An assets folder for one fuzzing process: every entry of the real assets/ appears in it
// through a link (nothing is copied, nothing of assets/ is ever written), and the inputs are
// written under fuzz/ of it, so they can refer to the real templates, sprites and sounds.
// The folder goes with the object; a crashed run leaves only links behind.
class FuzzFolder {
  public:
    FuzzFolder() {
        namespace fs = std::filesystem;
        std::string name = (fs::temp_directory_path() / "marrowby-fuzz-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("mkdtemp failed for " + name);
        _dir = name;
        for (const fs::directory_entry& entry : fs::directory_iterator(MARROWBY_FUZZ_ASSETS))
            fs::create_symlink(entry.path(), _dir / entry.path().filename());
        fs::create_directory(_dir / "fuzz");
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored); // removes the links, never what they lead to
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    std::string Dir() const { return _dir.string(); }

    // Writes `bytes` to fuzz/<name> and returns its asset path ("fuzz/<name>").
    std::string Write(const std::string& name, const std::uint8_t* bytes, std::size_t size) const {
        const std::string assetPath = "fuzz/" + name;
        std::ofstream out(_dir / assetPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        if (!out)
            throw std::runtime_error("cannot write " + (_dir / assetPath).string());
        return assetPath;
    }

  private:
    std::filesystem::path _dir;
};
