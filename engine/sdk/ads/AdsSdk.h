#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/sdk/ads/AdShowOutcome.h"
#include "engine/sdk/ads/AdShowStyle.h"
#include "engine/sdk/ads/AdType.h"
#include "engine/sdk/ads/AdsCallbackQueue.h"
#include "engine/sdk/ads/AdsInitResult.h"
#include "engine/sdk/ads/AdsSimulation.h"
#include "engine/sdk/ads/BannerEvents.h"
#include "engine/sdk/ads/FullScreenAdEvents.h"
#include "engine/sdk/ads/RewardedEvents.h"
#include "engine/sdk/ads/SimulatedBanner.h"
#include "engine/sdk/ads/SimulatedFullScreenAd.h"

namespace engine {

// The ads mediation SDK: one interstitial, one bottom banner and one rewarded video,
// initialised together, cached by ad type and shown by show style. This build simulates
// the networks (AdsSimulation says how). Every callback is raised on the main thread
// through the queue given at construction, never inside the call that caused it.
// After each full-screen show the next ad of that type loads by itself.
// The app key is checked for presence only; it is never stored or logged. Main thread only.
class AdsSdk {
  public:
    explicit AdsSdk(MainThreadQueue& queue = MainThreadQueue::Main(), AdsSimulation simulation = {});
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    // Once per process. Initialized is raised initDelayFrames later; an empty key makes the
    // result carry an error and leaves the SDK unable to serve ads. A second call logs an error.
    void Init(std::string appKey, std::vector<AdType> adTypes);
    bool IsInitialized() const { return _init == InitState::Ready; }
    int InitializedAdTypes() const { return _adTypes; } // the flags given to Init

    // Loads an ad of the type (a no-op when one is loading, loaded or on screen).
    // Asked before initialisation finished, the load starts when it does.
    void Cache(AdType type);
    bool IsLoaded(AdType type) const;
    // False (and a ShowFailed event) when the ad cannot be shown now. A banner shown before
    // initialisation finished appears once it has, and once loaded.
    bool Show(AdShowStyle style);
    void HideBanner();
    void DestroyBanner();
    bool BannerVisible() const { return _banner.Visible(); }
    // The full-screen ad on screen, if any, for the overlay to draw.
    std::optional<AdType> AdOnScreen() const;

    Event<const AdsInitResult&> Initialized;
    BannerEvents Banner;
    FullScreenAdEvents Interstitial;
    RewardedEvents Rewarded;

    // --- scripting: tests, the headless runner and the windowed overlay
    AdsSimulation& Simulation() { return _simulation; }
    // The outcome of the next show of that type only; later shows use the simulation's.
    void SetNextInterstitialOutcome(AdShowOutcome outcome) { _nextInterstitial = outcome; }
    void SetNextRewardedOutcome(AdShowOutcome outcome) { _nextRewarded = outcome; }
    // The player closes the full-screen ad on screen (a rewarded video then grants nothing).
    void CloseAd();
    // The full-screen ad on screen plays to its end now, as when its time runs out.
    void FinishAd();
    // How much of the full-screen ad on screen has played, 0..1 (0 with none on screen).
    float AdProgress() const;
    // Frames until the player may close the ad on screen (0 once the close button shows).
    int FramesUntilClosable() const;
    // The player taps the ad on screen / the banner.
    void ClickAd();
    void ClickBanner() { _banner.Click(); }

  private:
    enum class InitState { None, Pending, Ready, Failed };

    void FinishInit(bool succeeded);
    bool Initialised(AdType type) const { return (_adTypes & static_cast<int>(type)) != 0; }
    // Why the type cannot be served now, if it cannot.
    std::optional<AdError> Refusal(AdType type) const;
    bool ShowFullScreen(SimulatedFullScreenAd& ad, AdType type, std::optional<AdShowOutcome>& next,
                        AdShowOutcome fallback);
    void PostFailure(Event<const AdError&>& event, AdError error);
    SimulatedFullScreenAd& FullScreen(AdType type); // not for the banner

    AdsSimulation _simulation;
    AdsCallbackQueue _queue;
    SimulatedBanner _banner;
    SimulatedFullScreenAd _interstitial;
    SimulatedFullScreenAd _rewarded;
    InitState _init = InitState::None;
    int _adTypes = 0;
    int _pendingCaches = 0; // flags of Cache calls waiting for initialisation
    bool _bannerPending = false;
    std::optional<AdShowOutcome> _nextInterstitial;
    std::optional<AdShowOutcome> _nextRewarded;
};

} // namespace engine
