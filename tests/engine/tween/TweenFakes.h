#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/EngineObject.h"
#include "engine/tween/TweenRunner.h"

namespace tween_test {

// Something tweens can point at and that can die while its memory stays, as a destroyed
// component does until the end of its frame.
class Target : public engine::EngineObject {
  public:
    float value = 0;
    void Destroy() { Kill(); }
};

// A float tween over Target::value, linear unless the test says otherwise.
inline engine::TweenHandle ValueTo(engine::TweenRunner& runner, Target& t, float end, float duration,
                                   engine::Ease ease = engine::Ease::Linear) {
    return runner.To([&t] { return t.value; }, [&t](float v) { t.value = v; }, end, duration, &t)
        .SetEase(ease);
}

// Collects error lines for the duration of a test.
class ErrorLog {
  public:
    ErrorLog() {
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error)
                lines.emplace_back(text);
        });
    }
    ~ErrorLog() { engine::Log::RemoveSink(_sink); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> lines;

  private:
    int _sink = 0;
};

} // namespace tween_test
