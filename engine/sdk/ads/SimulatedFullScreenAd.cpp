/*
 * Cycles one ad slot through Empty, Loading, Loaded and OnScreen. A show that reaches the screen
 * ends through End, called from Close, Finish or the timer that Show queues; End queues the
 * closing events and calls Load, so the slot refills itself. A load that gets no fill leaves the
 * slot Empty until Load is called again.
 */
#include "engine/sdk/ads/SimulatedFullScreenAd.h"

#include <algorithm>
#include <string>

namespace engine {

SimulatedFullScreenAd::SimulatedFullScreenAd(AdType type, FullScreenAdEvents& events,
                                             Event<const AdReward&>* finished, AdsCallbackQueue& queue,
                                             const AdsSimulation& simulation)
    : _type(type), _events(events), _finished(finished), _queue(queue), _simulation(simulation) {}

void SimulatedFullScreenAd::Load() {
    if (_state != State::Empty)
        return;
    _state = State::Loading;
    _queue.Post(_simulation.loadDelayFrames, [this] {
        if (_simulation.NoFill(_type)) {
            _state = State::Empty;
            _events.FailedToLoad.Invoke(AdError{_type, AdError::Code::NoFill, "no fill"});
            return;
        }
        _state = State::Loaded;
        _events.Loaded.Invoke(Info());
    });
}

void SimulatedFullScreenAd::Show(AdShowOutcome outcome) {
    if (outcome == AdShowOutcome::Failed) {
        // The loaded ad is spent by a failed show as well; the next one loads at once.
        _state = State::Empty;
        _queue.Post(0, [this] {
            _events.ShowFailed.Invoke(AdError{_type, AdError::Code::ShowFailed, "the ad could not be shown"});
        });
        // The state must already be Empty here, since Load returns early otherwise.
        Load();
        return;
    }
    _state = State::OnScreen;
    _shownAt = _queue.Frame();
    // Ties the timer to this show. If the first show is closed at frame 50 and another ad appears
    // at frame 120, the first timer still runs at frame 300, but it carries generation 1 while
    // _generation is 3, so it does nothing.
    const long long generation = ++_generation;
    _queue.Post(0, [this] { _events.Shown.Invoke(Info()); });
    _queue.Post(_simulation.onScreenFrames, [this, generation, outcome] {
        if (generation == _generation)
            End(outcome);
    });
}

void SimulatedFullScreenAd::Close() {
    if (_state != State::OnScreen)
        return;
    End(AdShowOutcome::Skipped);
}

void SimulatedFullScreenAd::Finish() {
    if (_state != State::OnScreen)
        return;
    End(AdShowOutcome::Completed);
}

float SimulatedFullScreenAd::Progress() const {
    if (_state != State::OnScreen)
        return 0;
    if (_simulation.onScreenFrames <= 0)
        return 1;
    const auto played = static_cast<float>(_queue.Frame() - _shownAt);
    // With onScreenFrames at 300, 75 frames played give 0.25. If the setting is cut to 50 during
    // the show, 75 / 50 is clamped to 1.
    return std::clamp(played / static_cast<float>(_simulation.onScreenFrames), 0.0f, 1.0f);
}

void SimulatedFullScreenAd::Click() {
    if (_state == State::OnScreen)
        _queue.Post(0, [this] { _events.Clicked.Invoke(Info()); });
}

void SimulatedFullScreenAd::End(AdShowOutcome outcome) {
    ++_generation;
    _state = State::Empty;
    const bool finished = _finished && outcome == AdShowOutcome::Completed;
    const bool finishedFirst = _simulation.finishedBeforeClosed;
    // Separate work items in one drain: a throwing handler of one event does not swallow the other.
    if (finished && finishedFirst)
        PostFinished();
    _queue.Post(0, [this] { _events.Closed.Invoke(Info()); });
    if (finished && !finishedFirst)
        PostFinished();
    Load();
}

void SimulatedFullScreenAd::PostFinished() {
    // The reward is copied now, so changing the simulation before the work runs does not alter it.
    _queue.Post(0, [this, reward = _simulation.reward] { _finished->Invoke(reward); });
}

} // namespace engine
