#pragma once
#include <string>

namespace engine {

// A request to end the run because something it cannot go on without has failed. The frame
// loop stops before its next frame; Application::Run prints the message and returns the code.
// The first request wins. Main thread only.
class ExitRequest {
  public:
    // The process exit code for a start-up that could not reach the player's data.
    static constexpr int StartUpFailed = 4;
    // The process exit code for bad data (a DataError at start-up, or one a frame reports).
    static constexpr int BadData = 3;

    void Request(int code, std::string message);
    bool IsRequested() const { return _requested; }
    int Code() const { return _code; }
    const std::string& Message() const { return _message; }

  private:
    bool _requested = false;
    int _code = 0;
    std::string _message;
};

} // namespace engine
