/*
 * Runs the banner through Empty, Loading and Loaded, while _wanted and _visible track separately
 * whether it was asked for and whether it is showing. Show on an empty banner starts a load, and
 * the load's completion makes it visible if it is still wanted.
 */
#include "engine/sdk/ads/SimulatedBanner.h"

namespace engine {

SimulatedBanner::SimulatedBanner(BannerEvents& events, AdsCallbackQueue& queue,
                                 const AdsSimulation& simulation)
    : _events(events), _queue(queue), _simulation(simulation) {}

void SimulatedBanner::Load() {
    if (_state != State::Empty)
        return;
    _state = State::Loading;
    const long long generation = _generation;
    _queue.Post(_simulation.loadDelayFrames, [this, generation] {
        // Destroy raises _generation, so a load begun before it finds a mismatch and leaves the
        // newer state alone.
        if (generation != _generation)
            return;
        if (_simulation.NoFill(AdType::Banner)) {
            _state = State::Empty;
            _events.FailedToLoad.Invoke(AdError{AdType::Banner, AdError::Code::NoFill, "no fill"});
            return;
        }
        _state = State::Loaded;
        _events.Loaded.Invoke(AdInfo{AdType::Banner});
        if (_wanted)
            BecomeVisible();
    });
}

void SimulatedBanner::Show() {
    _wanted = true;
    if (_state == State::Loaded) {
        if (!_visible)
            _queue.Post(0, [this, generation = _generation] {
                // Checked again when the work runs: Hide may have come in between, or an earlier
                // queued Show may already have raised Shown.
                if (generation == _generation && _wanted && !_visible)
                    BecomeVisible();
            });
        return;
    }
    Load();
}

void SimulatedBanner::Hide() {
    _wanted = false;
    _visible = false;
}

void SimulatedBanner::Destroy() {
    ++_generation;
    _state = State::Empty;
    _wanted = false;
    _visible = false;
}

void SimulatedBanner::Click() {
    if (Visible())
        _queue.Post(0, [this] { _events.Clicked.Invoke(AdInfo{AdType::Banner}); });
}

void SimulatedBanner::BecomeVisible() {
    _visible = true;
    _events.Shown.Invoke(AdInfo{AdType::Banner});
}

} // namespace engine
