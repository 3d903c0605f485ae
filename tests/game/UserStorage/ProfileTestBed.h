#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Task.h"
#include "game/UserStorage/UserData.h"
#include "support/PumpMainThread.h"
#include "support/TempDir.h"

namespace profiletest {

using TempDir = support::TempDir;

// Every log line written while it lives, "I: text" or "E: text".
class LogRecorder {
  public:
    LogRecorder() {
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            _lines.push_back((level == engine::LogLevel::Error ? "E: " : "I: ") + std::string(text));
        });
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() { engine::Log::RemoveSink(_sink); }

    const std::vector<std::string>& Lines() const { return _lines; }
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }
    // The lines that start with `prefix`.
    std::vector<std::string> Starting(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : _lines)
            if (line.starts_with(prefix))
                found.push_back(line);
        return found;
    }

  private:
    int _sink = 0;
    std::vector<std::string> _lines;
};

// Drains frames until nothing is queued, so no continuation outlives the test that made it.
inline void Settle(int maxDrains = 200) {
    for (int i = 0; i < maxDrains && !engine::MainThreadQueue::Main().Empty(); ++i)
        support::PumpMainThread();
}

// Frames until the task completes, then its result (or its failure, rethrown).
template <class T> T Await(const engine::Task<T>& task, int maxDrains = 100) {
    support::PumpMainThreadUntil([&] { return task.IsCompleted(); }, maxDrains);
    EXPECT_TRUE(task.IsCompleted()) << "task still pending after " << maxDrains << " frames";
    if constexpr (std::is_void_v<T>)
        task.Result();
    else
        return task.Result();
}

// The text of a failed task's error, or "" (and a test failure) when it did not fail with E.
template <class E, class T> std::string FailureOf(const engine::Task<T>& task) {
    try {
        Await(task);
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "the task did not fail with the expected error";
    return {};
}

inline constexpr const char* DefaultProfileJson =
    R"({"Gold":0,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[{"Type":0,"Has":false},)"
    R"({"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})";

inline game::UserData DefaultProfile() {
    return game::UserData::FromJson(DefaultProfileJson);
}

// A player some way into the game: 120 gold, 7 stars, 3 lives, 4 levels, the freeze owned.
inline game::UserData FreezeOwned() {
    game::UserData user = DefaultProfile();
    user.Gold = 120;
    user.Stars = 7;
    user.Health = 3;
    user.OpenedLevels = 4;
    (*user.Helps)[1].Has = true;
    return user;
}

inline std::string SavedLine(const std::string& json) {
    return "I: Saved data [user, " + json + "]";
}

} // namespace profiletest
