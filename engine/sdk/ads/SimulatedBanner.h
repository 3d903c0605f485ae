#pragma once
#include "engine/sdk/ads/AdsCallbackQueue.h"
#include "engine/sdk/ads/AdsSimulation.h"
#include "engine/sdk/ads/BannerEvents.h"

namespace engine {

// The simulated bottom banner: loads once, then is shown or hidden until destroyed.
// Every event goes through the callback queue. AdsSdk checks initialisation first.
class SimulatedBanner {
  public:
    SimulatedBanner(BannerEvents& events, AdsCallbackQueue& queue, const AdsSimulation& simulation);

    // Starts a load unless one is loading or loaded.
    void Load();
    // Visible at once when loaded, else as soon as the load succeeds.
    void Show();
    void Hide();
    // Drops the banner and any load under way; the next Show loads a new one.
    void Destroy();
    void Click();

    bool IsLoaded() const { return _state == State::Loaded; }
    bool Visible() const { return _state == State::Loaded && _visible; }

  private:
    enum class State { Empty, Loading, Loaded };

    void BecomeVisible();

    BannerEvents& _events;
    AdsCallbackQueue& _queue;
    const AdsSimulation& _simulation;
    State _state = State::Empty;
    bool _wanted = false; // Show was asked for and not undone by Hide or Destroy
    bool _visible = false;
    long long _generation = 0;
};

} // namespace engine
