/*
 * Holds back a continuation while an interstitial plays. LoadAd stores it, asks the shared
 * cool-down timer whether an ad is due, and either runs it at once or leaves it to the SDK's
 * closed or show-failed event. The shown and closed events also switch the game process off and
 * on. The events reach this object only while it is enabled, so it has to stay enabled from the
 * show until the ad has gone.
 */
#include "game/Services/Monetization/InterstitialAd.h"

#include <utility>

#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "game/Game/GameProcessSettings.h"
#include "game/Services/InterstitialTimer.h"

namespace game {
namespace {

using InfoHandler = engine::Delegate<void(const engine::AdInfo&)>;
using ErrorHandler = engine::Delegate<void(const engine::AdError&)>;

} // namespace

void InterstitialAd::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_gameProcess", _gameProcess);
}

void InterstitialAd::Methods(engine::MethodList& m) {
    m.Add("ShowAd", [this] { ShowAd(); });
}

// Requests an ad ahead of time, since LoadAd shows only what is already loaded and never waits for
// a download.
void InterstitialAd::Awake() {
    engine::Platform::Ads().Cache(engine::AdType::Interstitial);
}

void InterstitialAd::OnEnable() {
    engine::FullScreenAdEvents& ad = engine::Platform::Ads().Interstitial;
    ad.Loaded.Subscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialLoaded>(this));
    ad.FailedToLoad.Subscribe(ErrorHandler::Of<&InterstitialAd::OnInterstitialFailedToLoad>(this));
    ad.Shown.Subscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialShown>(this));
    ad.ShowFailed.Subscribe(ErrorHandler::Of<&InterstitialAd::OnInterstitialShowFailed>(this));
    ad.Closed.Subscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialClosed>(this));
    ad.Clicked.Subscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialClicked>(this));
    ad.Expired.Subscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialExpired>(this));
}

void InterstitialAd::OnDisable() {
    engine::FullScreenAdEvents& ad = engine::Platform::Ads().Interstitial;
    ad.Loaded.Unsubscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialLoaded>(this));
    ad.FailedToLoad.Unsubscribe(ErrorHandler::Of<&InterstitialAd::OnInterstitialFailedToLoad>(this));
    ad.Shown.Unsubscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialShown>(this));
    ad.ShowFailed.Unsubscribe(ErrorHandler::Of<&InterstitialAd::OnInterstitialShowFailed>(this));
    ad.Closed.Unsubscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialClosed>(this));
    ad.Clicked.Unsubscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialClicked>(this));
    ad.Expired.Unsubscribe(InfoHandler::Of<&InterstitialAd::OnInterstitialExpired>(this));
}

void InterstitialAd::LoadAd(std::function<void()> callback) {
    // Stored before any check, so the immediate paths and the event handlers all release it
    // through ActiveCallback.
    _currentCallback.Set(std::move(callback));
    InterstitialTimer* timer = InterstitialTimer::Instance.Get();
    if (!timer)
        throw engine::MissingObjectError("InterstitialAd on '" + Owner().Path() +
                                         "': no InterstitialTimer exists");
    // With a delay of 180 seconds and the last reset 100 seconds ago, 80 seconds remain: CanShow
    // is false and the continuation runs without an ad.
    if (!timer->CanShow()) {
        ActiveCallback();
        return;
    }
    // The cool-down restarts for the attempt, not for the display: with no ad loaded, the next one
    // is still due only after the full delay.
    timer->ResetTimer();
    engine::AdsSdk& ads = engine::Platform::Ads();
    if (ads.IsLoaded(engine::AdType::Interstitial) && ads.Show(engine::AdShowStyle::Interstitial)) {
        // Set only once Show has accepted, which is how OnInterstitialShowFailed tells a pending
        // gate show from a refused one or from ShowAd.
        _showRequested = true;
        return;
    }
    // No fill, or the SDK refused the show: leaving must not wait for an ad that never comes.
    ActiveCallback();
}

void InterstitialAd::ActiveCallback() {
    _currentCallback.Run();
}

// Leaves _showRequested alone, so a failure of this show releases nothing unless a gate show is
// also under way.
void InterstitialAd::ShowAd() {
    engine::AdsSdk& ads = engine::Platform::Ads();
    if (ads.IsLoaded(engine::AdType::Interstitial))
        ads.Show(engine::AdShowStyle::Interstitial);
}

void InterstitialAd::OnInterstitialShown(const engine::AdInfo&) {
    GameProcess().Off();
}

// Only a show this gate asked for releases the continuation; a refused show already did.
void InterstitialAd::OnInterstitialShowFailed(const engine::AdError&) {
    // Reads and clears the flag in one step, so a repeated failure event finds it false and
    // returns. Play is not touched, because pausing is left to the shown event.
    if (!std::exchange(_showRequested, false))
        return;
    ActiveCallback();
}

// Play resumes before the continuation runs, so the continuation may change the game state again.
// The flag is not tested: closing an ad opened by ShowAd comes here too, and with nothing pending
// the last call does nothing.
void InterstitialAd::OnInterstitialClosed(const engine::AdInfo&) {
    _showRequested = false;
    GameProcess().On();
    ActiveCallback();
}

void InterstitialAd::OnInterstitialLoaded(const engine::AdInfo&) {}
void InterstitialAd::OnInterstitialFailedToLoad(const engine::AdError&) {}
void InterstitialAd::OnInterstitialClicked(const engine::AdInfo&) {}
void InterstitialAd::OnInterstitialExpired(const engine::AdInfo&) {}

GameProcessSettings& InterstitialAd::GameProcess() const {
    if (!_gameProcess)
        throw engine::MissingObjectError("InterstitialAd: _gameProcess is not injected");
    return *_gameProcess;
}

} // namespace game
