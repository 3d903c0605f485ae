/*
 * Plays the commands of a script one after another, spread over game frames. The game calls
 * BeforeFrame ahead of each frame; it lets the active command Tick, and when that needs no more
 * frames it starts the next, so several instant commands can run before one frame. StartCommand
 * does instant work at once and gives lasting commands a frame count in _active, which Tick counts
 * down while feeding touches. A log sink collects lines from construction on for "expect-log".
 * Failed checks go through Fail, which throws and so ends the run.
 */
#include "engine/runner/ScriptRunner.h"

#include <cmath>
#include <stdexcept>

#include "engine/app/Platform.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/input/InputState.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/Button.h"

namespace engine {
namespace {

// The nearest object from `object` up whose own switch is off.
const GameObject* SwitchedOff(const GameObject& object) {
    // The walk starts at the object itself, so its own switch is reported ahead of a parent's.
    for (const GameObject* o = &object; o; o = o->Parent())
        if (!o->ActiveSelf())
            return o;
    return nullptr;
}

} // namespace

ScriptRunner::ScriptRunner(Script script, World& world, InputState& input, float stepSeconds,
                           RunnerHooks hooks)
    : _script(std::move(script)), _world(world), _input(input), _step(stepSeconds), _hooks(std::move(hooks)) {
    // The sink holds `this`, so the runner must stay at one address until the destructor removes
    // it. Lines logged before this point are not seen by "expect-log".
    _sink = Log::AddSink([this](LogLevel, std::string_view text) { _log.emplace_back(text); });
}

ScriptRunner::~ScriptRunner() {
    Log::RemoveSink(_sink);
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) const {
    throw ScriptError(_script.Name() + ":" + std::to_string(c.line) + ": " + c.verb + ": " + what);
}

// Rounds to the nearest frame: with a step of 1/60, 0.5 seconds is 30 frames and 0.005 seconds is
// 0.
long long ScriptRunner::FramesFor(const ScriptCommand& c, std::size_t at, double fallback) const {
    // Far past any real run, and low enough that the few frames added on top cannot overflow.
    constexpr double MaxFrames = 4e18;
    const double seconds = at < c.args.size() ? c.Number(at) : fallback;
    const double frames = seconds / _step;
    // Written as a negated <= so that NaN fails too; llround must not be given a value that does
    // not fit a long long.
    if (!(frames <= MaxFrames))
        Fail(c, "'" + (at < c.args.size() ? c.args[at] : std::to_string(fallback)) +
                    "' seconds are more frames than a run can count");
    return std::max<long long>(0, std::llround(frames));
}

// The active scene wins when both scenes have the path. The result is never null, since Fail does
// not return.
GameObject* ScriptRunner::FindObject(const ScriptCommand& c, const std::string& path) const {
    if (GameObject* o = _world.ActiveScene().Find(path))
        return o;
    if (GameObject* o = _world.PersistentScene().Find(path))
        return o;
    Fail(c, "no object at '" + path + "' in scene " + _world.ActiveScene().Name());
}

// Reads the position once, at the moment of the call; a tap or drag keeps that point even if the
// object moves afterwards.
Vec2 ScriptRunner::PointOf(const ScriptCommand& c, const GameObject& object) const {
    if (!_hooks.screenPointOf)
        Fail(c, "this run cannot map objects to the screen");
    std::optional<Vec2> p = _hooks.screenPointOf(object);
    if (!p)
        Fail(c, "'" + object.Path() + "' is not on screen");
    return *p;
}

Vec2 ScriptRunner::ParsePoint(const ScriptCommand& c, std::size_t at) const {
    return {static_cast<float>(c.Number(at)), static_cast<float>(c.Number(at + 1))};
}

// Running means a frame is to be played for the active command. Finished and Quit both end the
// run: the first when no commands are left, the second after "quit", even if more commands follow.
ScriptRunner::State ScriptRunner::BeforeFrame() {
    _input.BeginFrame();
    while (!_quit) {
        // An instant command left here from the last pass has no frames, so Tick returns false and
        // it is cleared.
        if (_active.command && Tick())
            return State::Running;
        _active = {};
        if (!StartNext())
            return State::Finished;
        // The first Tick comes in the same call as the start, so the command's first frame is the
        // one about to run. A "wait-scene" whose scene is already active returns false here and
        // costs no frame.
        if (_active.command && _active.framesLeft > 0) {
            if (Tick())
                return State::Running;
            _active = {};
        }
    }
    return State::Quit;
}

bool ScriptRunner::StartNext() {
    if (_next >= _script.Commands().size())
        return false;
    const ScriptCommand& c = _script.Commands()[_next++];
    // Points into _script, whose command list does not change while it plays. It is set before
    // StartCommand, which fills in the frame counts of the same _active.
    _active.command = &c;
    StartCommand(c);
    return true;
}

void ScriptRunner::StartCommand(const ScriptCommand& c) {
    const std::string& v = c.verb;
    if (v == "wait") {
        _active.framesLeft = FramesFor(c, 0, 0);
    } else if (v == "wait-frames") {
        _active.framesLeft = c.WholeNumber(0);
    } else if (v == "wait-scene") {
        // Tick looks at the scene before it counts down, so the extra one allows a last look after
        // the final frame. With 0 seconds the count is 1: one look, then a timeout.
        _active.framesLeft = FramesFor(c, 1, 30.0) + 1;
        _active.phase = -1; // checked each frame in Tick
    } else if (v == "advance-clock") {
        if (!_hooks.advanceClock)
            Fail(c, "this run has no device clock");
        try {
            _hooks.advanceClock(c.Number(0));
        } catch (const std::out_of_range& e) { // past year 9999 or before year 1
            Fail(c, e.what());
        }
    } else if (v == "screenshot") {
        if (!_hooks.screenshot || !_hooks.screenshot(c.args[0]))
            Fail(c, "could not write " + c.args[0]);
    } else if (v == "quit") {
        _quit = true;
    } else if (v == "set-time-scale") {
        Time::SetTimeScale(static_cast<float>(c.Number(0)));
    } else if (v.starts_with("expect-")) {
        Check(c);
    } else if (v.starts_with("ad-")) {
        DriveAds(c);
    } else {
        StartTouch(c);
    }
}

// The touch verbs differ in when they act: press, move and release feed the input here, while taps
// and drags only store their points and leave the input to Tick.
void ScriptRunner::StartTouch(const ScriptCommand& c) {
    const std::string& v = c.verb;
    if (v == "press" || v == "move" || v == "release") {
        const Vec2 p = ParsePoint(c, 0);
        if (v == "move")
            _input.MovePrimaryTouch(p);
        else
            _input.SetPrimaryTouch(p, v == "press");
        // Holds the script for one frame, so that the game sees this touch before the next command
        // can change it.
        _active.framesLeft = 1;
    } else if (v == "tap" || v == "tap-object") {
        _active.from = v == "tap" ? ParsePoint(c, 0) : PointOf(c, *FindObject(c, c.args[0]));
        // One frame for the press and one for the release.
        _active.framesLeft = 2;
    } else if (v == "drag-object") {
        _active.from = PointOf(c, *FindObject(c, c.args[0]));
        const bool point = c.DragsToPoint();
        _active.to = point ? ParsePoint(c, 1) : PointOf(c, *FindObject(c, c.args[1]));
        // At least two moves, so even a drag of 0 seconds passes through a midpoint before it
        // reaches the target.
        _active.framesTotal = std::max<long long>(2, FramesFor(c, point ? 3 : 2, 0.5));
        _active.framesLeft = _active.framesTotal + 2; // press, moves, release
    }
}

void ScriptRunner::Check(const ScriptCommand& c) const {
    const std::string& v = c.verb;
    if (v == "expect-scene") {
        if (_world.ActiveScene().Name() != c.args[0])
            Fail(c, "the scene is " + _world.ActiveScene().Name());
    } else if (v == "expect-object") {
        FindObject(c, c.args[0]);
    } else if (v == "expect-no-object") {
        if (_world.ActiveScene().Find(c.args[0]))
            Fail(c, "'" + c.args[0] + "' exists");
    } else if (v == "expect-language") {
        const std::string current = LocalizationSettings::CurrentLanguage();
        if (current != c.args[0])
            Fail(c, "the language is '" + current + "'");
    } else if (v == "expect-text" || v == "expect-active" || v == "expect-inactive" ||
               v.ends_with("interactable")) {
        CheckUi(c);
    } else if (v == "expect-volume") {
        CheckVolume(c);
    } else if (v == "expect-log") {
        std::string text;
        // Arguments are joined with single spaces, so a run of blanks in the script matches only
        // one space in the log.
        for (const auto& a : c.args)
            text += (text.empty() ? "" : " ") + a;
        bool seen = false;
        // Searches the whole log kept so far, so a line from long before this command also counts.
        for (const auto& line : _log)
            seen = seen || line.find(text) != std::string::npos;
        if (!seen)
            Fail(c, "no log line contains '" + text + "'");
    }
}

void ScriptRunner::CheckVolume(const ScriptCommand& c) const {
    // The mixer asset is loaded once and shared, so this reads the very mixer the game sets.
    float dB = 0;
    bool exposed = false;
    // Only the load and the read are inside the try. Fail throws a std::exception too, and calling
    // it in there for a parameter that is not exposed would have it caught and wrapped in a second
    // prefix.
    try {
        exposed = Platform::Assets().Load<AudioMixerAsset>(c.args[0])->Mixer().GetFloat(c.args[1], dB);
    } catch (const std::exception& e) {
        Fail(c, e.what());
    }
    if (!exposed)
        Fail(c, "the mixer '" + c.args[0] + "' exposes no '" + c.args[1] + "'");
    const double expected = c.Number(2);
    // The mixer keeps a float and the script gives a decimal, so exact equality would fail for
    // values such as -6.1.
    if (std::abs(dB - expected) > 0.01)
        Fail(c, "'" + c.args[1] + "' is " + std::to_string(dB) + " dB, not " + c.args[2]);
}

void ScriptRunner::CheckUi(const ScriptCommand& c) const {
    const std::string& v = c.verb;
    const GameObject& object = *FindObject(c, c.args[0]);
    const std::string path = "'" + c.args[0] + "'";
    if (v == "expect-text") {
        const Text* text = object.GetComponent<Text>();
        if (!text)
            Fail(c, "no Text on " + path);
        // Taken from the raw line, so spaces inside the expected text are compared as written.
        const std::string expected = c.Rest(1);
        if (text->GetText() != expected)
            Fail(c, "the text of " + path + " is '" + text->GetText() + "', not '" + expected + "'");
    } else if (v == "expect-active" || v == "expect-inactive") {
        const bool active = object.ActiveInHierarchy();
        if (active && v == "expect-inactive")
            Fail(c, path + " is active");
        if (!active && v == "expect-active") {
            // When a parent is the cause, the message names it, since the object's own switch may
            // well be on.
            const GameObject* off = SwitchedOff(object);
            Fail(c, path + " is inactive" +
                        (off && off != &object ? " ('" + off->Path() + "' is switched off)" : ""));
        }
    } else {
        const Button* button = object.GetComponent<Button>();
        if (!button)
            Fail(c, "no Button on " + path);
        const GameObject* locked = CanvasGroup::NotInteractableAt(object);
        // Both must allow it: the button's own flag, and no CanvasGroup reported by
        // NotInteractableAt.
        const bool interactable = button->Interactable() && !locked;
        if (interactable && v == "expect-not-interactable")
            Fail(c, "the Button on " + path + " is interactable");
        if (!interactable && v == "expect-interactable")
            Fail(c,
                 "the Button on " + path + " is not interactable" +
                     (button->Interactable() ? " (the CanvasGroup on '" + locked->Path() + "' is not)" : ""));
    }
}

// The parser has already limited the words, so each last alternative below stands for exactly one:
// "rewarded" for the type, "failed" for the outcome.
void ScriptRunner::DriveAds(const ScriptCommand& c) {
    if (!_hooks.ads)
        Fail(c, "this run has no ads SDK");
    AdsSdk& ads = *_hooks.ads;
    const std::string& v = c.verb;
    if (v == "ad-close" || v == "ad-finish") {
        if (!ads.AdOnScreen())
            Fail(c, "no ad is on screen");
        if (v == "ad-close")
            ads.CloseAd();
        else
            ads.FinishAd();
        return;
    }
    const AdType type = c.args[0] == "interstitial" ? AdType::Interstitial : AdType::Rewarded;
    const std::string& value = c.args[1];
    if (v == "ad-fill") {
        // The script says whether ads fill and the simulation takes the opposite, so "no" turns
        // no-fill on.
        ads.Simulation().SetNoFill(type, value == "no");
        return;
    }
    const AdShowOutcome outcome = value == "completed" ? AdShowOutcome::Completed
                                  : value == "skipped" ? AdShowOutcome::Skipped
                                                       : AdShowOutcome::Failed;
    if (type == AdType::Interstitial)
        ads.SetNextInterstitialOutcome(outcome);
    else
        ads.SetNextRewardedOutcome(outcome);
}

// Returning true uses up one frame; false means the command is over and the next may start before
// the same frame.
bool ScriptRunner::Tick() {
    const ScriptCommand& c = *_active.command;
    if (_active.phase == -1) { // wait-scene
        if (_world.ActiveScene().Name() == c.args[0])
            return false;
        if (--_active.framesLeft <= 0)
            Fail(c, "timed out in scene " + _world.ActiveScene().Name());
        return true;
    }
    if (_active.framesLeft <= 0)
        return false;
    // The value before the decrement, so the last frame of a command sees left == 1.
    const long long left = _active.framesLeft--;
    if (c.verb == "tap" || c.verb == "tap-object") {
        _input.SetPrimaryTouch(_active.from, left == 2); // press this frame, release the next
    } else if (c.verb == "drag-object") {
        // With framesTotal = 30, framesLeft starts at 32: done 0 presses, done 1 to 30 move, done
        // 31 releases.
        const long long done = _active.framesTotal + 2 - left; // 0 = press
        if (done == 0) {
            _input.SetPrimaryTouch(_active.from, true);
        } else if (done <= _active.framesTotal) {
            // Runs from 1/framesTotal to exactly 1, so the last move lands on the target before
            // the release there.
            const float t = static_cast<float>(done) / static_cast<float>(_active.framesTotal);
            _input.MovePrimaryTouch(_active.from + (_active.to - _active.from) * t);
        } else {
            _input.SetPrimaryTouch(_active.to, false);
        }
    }
    return true;
}

} // namespace engine
