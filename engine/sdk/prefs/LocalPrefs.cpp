/*
 * Keeps preferences in a map that is filled once from a JSON file and written back whole after a
 * change. Load fills _values and raises _keepAside when it meets content it cannot take in. The
 * getters read only the map, while the setters and deletions change it and then call Save. Save
 * turns the map into text, calls KeepAside first if the flag is up, then writes a temporary file,
 * renames it into place and flushes the folder. That order matters: each step makes sure the
 * earlier content is still there if the next one fails.
 */
#include "engine/sdk/prefs/LocalPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/sdk/DamagedFileName.h"

namespace engine {
namespace {

// Reads errno, so it has to be called right after the failed system call, before a close or
// another call can change it.
std::string SystemError(const char* what, const std::filesystem::path& path) {
    return std::string("LocalPrefs: ") + what + " " + path.string() + ": " + std::strerror(errno);
}

// write + fsync before the rename: a rename over a file whose data is not on disk yet
// could leave an empty file after a power cut.
bool WriteFileSynced(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(SystemError("cannot create", path));
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take only part of the text, so the loop goes on from what was accepted. A call
        // interrupted by a signal is simply repeated.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure too; otherwise a write that makes no progress would loop
        // forever.
        if (n <= 0) {
            Log::Error(SystemError("cannot write", path));
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced)
        Log::Error(SystemError("cannot flush", path));
    // close can report a late write error. It is logged only when the flush succeeded, so one
    // failure does not give two log lines.
    if (::close(fd) != 0 && synced) {
        Log::Error(SystemError("cannot close", path));
        return false;
    }
    return synced;
}

// After a rename the directory entry must reach the disk too, or a power cut can bring back
// the old file (or none).
bool SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Error(SystemError("cannot open the folder", dir));
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced)
        Log::Error(SystemError("cannot flush the folder", dir));
    ::close(fd);
    return synced;
}

} // namespace

LocalPrefs::LocalPrefs(std::filesystem::path dataDir) : _file(std::move(dataDir) / FileName) {
    Load();
}

std::string LocalPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : defaultValue;
}

int LocalPrefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    const auto* number = std::get_if<int>(&it->second);
    return number ? *number : defaultValue;
}

bool LocalPrefs::HasKey(const std::string& key) const {
    // True for either kind of value, so a key that exists can still read as the default through
    // the getter of the other kind.
    return _values.contains(key);
}

void LocalPrefs::SetString(const std::string& key, std::string value) {
    _values[key] = std::move(value);
    Save();
}

void LocalPrefs::SetInt(const std::string& key, int value) {
    _values[key] = value;
    Save();
}

void LocalPrefs::DeleteKey(const std::string& key) {
    // Removing an absent key changes nothing, so the disk is not touched.
    if (_values.erase(key) > 0)
        Save();
}

void LocalPrefs::DeleteAll() {
    _values.clear();
    Save();
}

bool LocalPrefs::Save() const {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : _values) {
        const std::string& key = entry.first; // a named variable: clang 14 cannot capture a binding
        // Each value is stored with its own JSON type, so the text "5" and the number 5 stay
        // different when they are loaded again.
        std::visit([&document, &key](const auto& v) { document[key] = v; }, entry.second);
    }
    // Replacing bad UTF-8 keeps one broken text from blocking every later save.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    // The error is not checked here: if the folder is still missing, creating the temporary file
    // fails and logs it.
    std::filesystem::create_directories(_file.parent_path(), ec);
    // Has to come before the rename, which would drop the only name of the old content. On failure
    // the flag stays up, so the next save tries again.
    if (_keepAside && !KeepAside())
        return false;
    std::filesystem::path temporary = _file;
    temporary += ".tmp";
    if (!WriteFileSynced(temporary, text)) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, _file, ec);
    if (ec) {
        // The message is built before the cleanup, because remove overwrites ec.
        Log::Error("LocalPrefs: cannot replace " + _file.string() + ": " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // False here does not mean the old file is back: the new one is already in place, but its
    // folder entry may not have reached the disk.
    return SyncDirectory(_file.parent_path());
}

bool LocalPrefs::KeepAside() const {
    std::error_code ec;
    // A missing or empty file has nothing worth keeping. If the size cannot be read, file_size
    // returns the largest value, not 0, so the file is still kept.
    if (!std::filesystem::exists(_file, ec) || std::filesystem::file_size(_file, ec) == 0) {
        _keepAside = false;
        return true;
    }
    const std::filesystem::path aside = DamagedFileName(_file);
    // A second name for the same file: nothing is copied, and the old name is replaced only by
    // the rename that follows.
    std::filesystem::create_hard_link(_file, aside, ec);
    if (ec) {
        ec.clear();
        // Some file systems have no hard links, so a real copy is the fallback. Without an
        // overwrite option it fails when the name is taken, which protects a file kept earlier.
        std::filesystem::copy_file(_file, aside, ec);
    }
    if (ec) {
        Log::Error("LocalPrefs: cannot keep the unreadable " + _file.string() + " as " + aside.string() +
                   ": " + ec.message() + "; it is not overwritten");
        return false;
    }
    Log::Error("LocalPrefs: the unreadable " + _file.string() + " is kept as " + aside.string());
    _keepAside = false;
    return true;
}

void LocalPrefs::Load() {
    std::ifstream in(_file, std::ios::binary);
    if (!in)
        return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The false turns parse exceptions off; bad JSON comes back as a discarded value instead.
    const nlohmann::json document = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error("LocalPrefs: " + _file.string() + " is not a JSON object; starting with no preferences");
        _keepAside = true;
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (int number = 0; JsonFieldReader::ToInt(value, number)) {
            _values[key] = number;
        } else {
            Log::Error("LocalPrefs: " + _file.string() + ": key \"" + key +
                       "\" holds neither a text nor a 32-bit integer; ignored");
            // The entry is not in the map, so the next save would lose it; the flag has the whole
            // original file kept first. The other entries still load.
            _keepAside = true;
        }
    }
}

} // namespace engine
