/*
 * Sends each log line to stderr, then to an optional file, then to the sinks, with all settings in
 * one shared LogState. Info, Error and the exception helpers all end in Write, which does the
 * fan-out.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    std::unique_ptr<std::ofstream> file;
    bool toStderr = true;
};

// Built on first use, so logging also works from the initialisers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

} // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    if (s.toStderr) {
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        *s.file << tag << text << '\n';
        s.file->flush();
    }
    // Copy: a sink may remove itself while we walk.
    auto sinks = s.sinks;
    // A sink removed during the walk still gets this line; one added waits for the next.
    for (auto& [id, sink] : sinks)
        sink(level, text);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    s.sinks.emplace_back(s.nextId, std::move(sink));
    // Ids count up from 1 and removal does not give them back, so an old id does not match a newer
    // sink.
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    s.file.reset();
    if (!path.empty())
        s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}

void Log::SetStderr(bool enabled) {
    State().toStderr = enabled;
}

void LogException(std::string_view where, const std::exception& e) {
    std::string text(where);
    text += ": ";
    text += ErrorTypeName(e);
    text += ": ";
    text += e.what();
    Log::Error(text);
}

void LogUnknownException(std::string_view where) {
    Log::Error(std::string(where) + ": unknown exception");
}

} // namespace engine
