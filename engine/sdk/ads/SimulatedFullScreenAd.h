#pragma once
#include "engine/core/Event.h"
#include "engine/sdk/ads/AdReward.h"
#include "engine/sdk/ads/AdShowOutcome.h"
#include "engine/sdk/ads/AdType.h"
#include "engine/sdk/ads/AdsCallbackQueue.h"
#include "engine/sdk/ads/AdsSimulation.h"
#include "engine/sdk/ads/FullScreenAdEvents.h"

namespace engine {

// One simulated full-screen ad slot (interstitial or rewarded video): load, show for a
// number of frames, end as scripted, then load the next one by itself (automatic caching).
// Every event goes through the callback queue. AdsSdk checks initialisation first. Whether a
// load fills is read from the simulation when the load completes.
class SimulatedFullScreenAd {
  public:
    // `finished` is the rewarded video's Finished event; none for an interstitial.
    SimulatedFullScreenAd(AdType type, FullScreenAdEvents& events, Event<const AdReward&>* finished,
                          AdsCallbackQueue& queue, const AdsSimulation& simulation);

    // Starts a load unless one is loading, loaded or on screen.
    void Load();
    bool IsLoaded() const { return _state == State::Loaded; }
    bool OnScreen() const { return _state == State::OnScreen; }
    // The caller has checked IsLoaded().
    void Show(AdShowOutcome outcome);
    // The player closes the ad on screen now: Closed, and no Finished.
    void Close();
    // The ad on screen plays to its end now, as if its time were up: Finished (rewarded) and Closed.
    void Finish();
    // How much of the ad on screen has played, 0..1 (0 when none is on screen).
    float Progress() const;
    void Click();
    FullScreenAdEvents& Events() { return _events; }

  private:
    enum class State { Empty, Loading, Loaded, OnScreen };

    void End(AdShowOutcome outcome);
    void PostFinished();
    AdInfo Info() const { return AdInfo{_type}; }

    AdType _type;
    FullScreenAdEvents& _events;
    Event<const AdReward&>* _finished;
    AdsCallbackQueue& _queue;
    const AdsSimulation& _simulation;
    State _state = State::Empty;
    long long _generation = 0; // bumped to cancel work already queued for a show
    long long _shownAt = 0;    // the frame the ad came on screen
};

} // namespace engine
