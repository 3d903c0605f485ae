#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/runner/Script.h"

namespace engine {

class AdsSdk;
class GameObject;
class InputState;
class World;

// What the runner needs from the presentation side; each may be empty.
struct RunnerHooks {
    // The canvas-pixel point under which an object is seen (its collider's centre, or its position).
    std::function<std::optional<Vec2>(const GameObject&)> screenPointOf;
    std::function<bool(const std::string& path)> screenshot;
    std::function<void(double minutes)> advanceClock;
    // The ads SDK the ad- verbs drive.
    AdsSdk* ads = nullptr;
};

// Plays a script against the live game: before each frame it feeds the input state
// and decides whether the run goes on. Failures throw ScriptError naming the line.
class ScriptRunner {
  public:
    enum class State { Running, Finished, Quit };

    ScriptRunner(Script script, World& world, InputState& input, float stepSeconds, RunnerHooks hooks);
    ~ScriptRunner();

    State BeforeFrame();

  private:
    struct Active {
        const ScriptCommand* command = nullptr;
        long long framesLeft = 0;
        long long framesTotal = 0;
        Vec2 from, to;
        int phase = 0;
    };

    bool StartNext(); // false when the script is done
    bool Tick();      // true while the active command still needs frames
    void StartCommand(const ScriptCommand& c);
    void StartTouch(const ScriptCommand& c);        // press, move, release, tap, drag
    void Check(const ScriptCommand& c) const;       // the expect- verbs
    void CheckUi(const ScriptCommand& c) const;     // text, activity, interactable
    void CheckVolume(const ScriptCommand& c) const; // an exposed mixer parameter, in dB
    void DriveAds(const ScriptCommand& c);          // the ad- verbs
    [[noreturn]] void Fail(const ScriptCommand& c, const std::string& what) const;
    GameObject* FindObject(const ScriptCommand& c, const std::string& path) const;
    Vec2 PointOf(const ScriptCommand& c, const GameObject& object) const;
    Vec2 ParsePoint(const ScriptCommand& c, std::size_t at) const;
    // The frames argument `at` (seconds; `fallback` when absent) lasts at this run's step.
    long long FramesFor(const ScriptCommand& c, std::size_t at, double fallback) const;

    Script _script;
    World& _world;
    InputState& _input;
    float _step;
    RunnerHooks _hooks;
    std::size_t _next = 0;
    Active _active;
    bool _quit = false;
    std::vector<std::string> _log;
    int _sink = 0;
};

} // namespace engine
