#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The device's local key-value preferences: texts and integers by key, kept in
// <dataDir>/prefs.json. Every Set* and DeleteKey saves at once (write-through), so a value
// survives a crash right after it was set. A save writes a temporary file in the same
// folder and renames it over the old one, so the file is always either old or new.
// A missing file starts empty; an unreadable or corrupt one logs an error and starts empty, and
// an entry of another kind is logged and ignored. Such a file is kept, as
// prefs.json.damaged-<UTC time>, before the first save replaces it. The rename into place is
// flushed with the folder, so a save that returned true survives a power cut.
// A failed save logs an error and keeps the values in memory. Main thread only.
class LocalPrefs {
  public:
    static constexpr const char* FileName = "prefs.json";

    explicit LocalPrefs(std::filesystem::path dataDir);

    // An absent key, or one holding an integer, reads as defaultValue.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // An absent key, or one holding a text, reads as defaultValue.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    bool HasKey(const std::string& key) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every value; false (and an error in the log) when the file could not be written.
    bool Save() const;

    const std::filesystem::path& FilePath() const { return _file; }

  private:
    using Value = std::variant<std::string, int>;

    void Load();
    // Gives the unreadable file a second name; false (and an error) when that fails.
    bool KeepAside() const;

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    // The file on disk holds something this object could not read and would not write back.
    mutable bool _keepAside = false;
};

} // namespace engine
