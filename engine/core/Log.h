#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

// The engine's log: two levels, UTF-8 text, to stderr and optionally a file.
// Sinks let tests and tools watch every line.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink. Sinks are called in the order they were added.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void SetFile(const std::string& path); // empty path closes the file
    static void SetStderr(bool enabled);
};

// Logs an exception caught at a callback boundary: "<where>: <type>: <message>".
void LogException(std::string_view where, const std::exception& e);
void LogUnknownException(std::string_view where);

} // namespace engine
