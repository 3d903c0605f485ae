/*
 * Decides whether an ad request may go ahead and passes accepted ones to one banner and two
 * full-screen slots, which do the loading and showing. Init moves _init from None to Pending and
 * queues FinishInit, which settles it as Ready or Failed. Until then Cache calls and banner shows
 * are parked in _pendingCaches and _bannerPending, and FinishInit replays them. Refused requests
 * are reported through the matching event by PostFailure, which queues the event instead of
 * raising it inside the call.
 */
#include "engine/sdk/ads/AdsSdk.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// The slots keep references to the events, _queue and _simulation, so a change made through
// Simulation() reaches them without being passed on.
AdsSdk::AdsSdk(MainThreadQueue& queue, AdsSimulation simulation)
    : _simulation(std::move(simulation)), _queue(queue), _banner(Banner, _queue, _simulation),
      _interstitial(AdType::Interstitial, Interstitial, nullptr, _queue, _simulation),
      _rewarded(AdType::Rewarded, Rewarded, &Rewarded.Finished, _queue, _simulation) {}

void AdsSdk::Init(std::string appKey, std::vector<AdType> adTypes) {
    if (_init != InitState::None) {
        Log::Error("AdsSdk: Init called again; ignored");
        return;
    }
    _init = InitState::Pending;
    for (AdType type : adTypes)
        _adTypes |= static_cast<int>(type);
    const bool hasKey = !appKey.empty();
    _queue.Post(_simulation.initDelayFrames, [this, hasKey] { FinishInit(hasKey); });
}

void AdsSdk::FinishInit(bool succeeded) {
    // The state must leave Pending before the replay below, or Show and Cache would park the same
    // requests again.
    _init = succeeded ? InitState::Ready : InitState::Failed;
    // Requests made while starting go out now (or fail, as they would have after a failed start).
    const bool bannerPending = std::exchange(_bannerPending, false);
    const int pendingCaches = std::exchange(_pendingCaches, 0);
    if (bannerPending)
        Show(AdShowStyle::BannerBottom);
    // After a good start, a banner that was both shown and cached is already loading here, so its
    // Cache adds nothing.
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded})
        if (pendingCaches & static_cast<int>(type))
            Cache(type);

    // Scripted initErrors reach the handlers without changing _init, so Succeeded() can be false
    // while ads are served.
    AdsInitResult result;
    result.errors = _simulation.initErrors;
    if (!succeeded)
        result.errors.emplace_back("the application key is empty");
    Initialized.Invoke(result);
}

std::optional<AdError> AdsSdk::Refusal(AdType type) const {
    if (_init != InitState::Ready)
        return AdError{type, AdError::Code::NotInitialised, "the ads SDK is not initialised"};
    if (!Initialised(type))
        return AdError{type, AdError::Code::TypeNotInitialised,
                       std::string("the ") + AdTypeName(type) + " was not given to Init"};
    return std::nullopt;
}

void AdsSdk::Cache(AdType type) {
    if (_init == InitState::Pending) {
        _pendingCaches |= static_cast<int>(type);
        return;
    }
    if (auto refusal = Refusal(type)) {
        PostFailure(type == AdType::Banner ? Banner.FailedToLoad : FullScreen(type).Events().FailedToLoad,
                    *refusal);
        return;
    }
    if (type == AdType::Banner)
        _banner.Load();
    else
        FullScreen(type).Load();
}

bool AdsSdk::IsLoaded(AdType type) const {
    if (type == AdType::Banner)
        return _banner.IsLoaded();
    return type == AdType::Interstitial ? _interstitial.IsLoaded() : _rewarded.IsLoaded();
}

bool AdsSdk::Show(AdShowStyle style) {
    switch (style) {
    case AdShowStyle::BannerBottom:
        if (_init == InitState::Pending) {
            _bannerPending = true;
            return true;
        }
        if (auto refusal = Refusal(AdType::Banner)) {
            PostFailure(Banner.ShowFailed, *refusal);
            return false;
        }
        _banner.Show();
        return true;
    // Unlike the banner, a full-screen show is not parked while starting: Refusal turns it down
    // with NotInitialised.
    case AdShowStyle::Interstitial:
        return ShowFullScreen(_interstitial, AdType::Interstitial, _nextInterstitial,
                              _simulation.interstitialOutcome);
    case AdShowStyle::RewardedVideo:
        return ShowFullScreen(_rewarded, AdType::Rewarded, _nextRewarded, _simulation.rewardedOutcome);
    }
    Log::Error("AdsSdk: unknown show style " + std::to_string(static_cast<int>(style)));
    return false;
}

bool AdsSdk::ShowFullScreen(SimulatedFullScreenAd& ad, AdType type, std::optional<AdShowOutcome>& next,
                            AdShowOutcome fallback) {
    // The first reason found wins: start-up state, then type, then an ad already on screen, then
    // nothing loaded.
    std::optional<AdError> refusal = Refusal(type);
    if (!refusal && AdOnScreen())
        refusal = AdError{type, AdError::Code::AdOnScreen, "another ad is on screen"};
    if (!refusal && !ad.IsLoaded())
        refusal =
            AdError{type, AdError::Code::NotLoaded, std::string("no ") + AdTypeName(type) + " is loaded"};
    if (refusal) {
        PostFailure(ad.Events().ShowFailed, *refusal);
        return false;
    }
    ad.Show(next.value_or(fallback));
    // Only an accepted show uses up the scripted outcome; a refused one returns earlier and leaves
    // it for the next try.
    next.reset();
    return true;
}

void AdsSdk::HideBanner() {
    _bannerPending = false;
    _banner.Hide();
}

void AdsSdk::DestroyBanner() {
    _bannerPending = false;
    _banner.Destroy();
}

std::optional<AdType> AdsSdk::AdOnScreen() const {
    if (_interstitial.OnScreen())
        return AdType::Interstitial;
    if (_rewarded.OnScreen())
        return AdType::Rewarded;
    return std::nullopt;
}

void AdsSdk::CloseAd() {
    _interstitial.Close();
    _rewarded.Close();
}

void AdsSdk::FinishAd() {
    _interstitial.Finish();
    _rewarded.Finish();
}

float AdsSdk::AdProgress() const {
    if (_interstitial.OnScreen())
        return _interstitial.Progress();
    return _rewarded.Progress();
}

int AdsSdk::FramesUntilClosable() const {
    const float progress = AdProgress();
    // Turns progress back into whole frames, the 0.5 rounding away float error: 100 of 300 frames
    // played gives 100, and with closableAfterFrames at 180 the result is 80.
    const int played = static_cast<int>(progress * static_cast<float>(_simulation.onScreenFrames) + 0.5f);
    return std::max(0, _simulation.closableAfterFrames - played);
}

void AdsSdk::ClickAd() {
    _interstitial.Click();
    _rewarded.Click();
}

void AdsSdk::PostFailure(Event<const AdError&>& event, AdError error) {
    // The event is captured by reference, which holds because _queue drops its work once this
    // object is gone; the error is moved in so that it outlives the call.
    _queue.Post(0, [&event, error = std::move(error)] { event.Invoke(error); });
}

SimulatedFullScreenAd& AdsSdk::FullScreen(AdType type) {
    return type == AdType::Interstitial ? _interstitial : _rewarded;
}

} // namespace engine
