/*
 * Trades a watched video for a stored completion. ShowAd stores the completion and asks the SDK
 * for the video; from then on the SDK's events drive everything. The shown event pauses play, the
 * finished event runs the completion, and both finished and closed resume play. The handlers are
 * attached only while the component is enabled, so disabling it during a video means that neither
 * the reward nor the resume arrives.
 */
#include "game/Services/Monetization/RewardedAds.h"

#include <utility>

#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "game/Game/GameProcessSettings.h"

namespace game {
namespace {

using InfoHandler = engine::Delegate<void(const engine::AdInfo&)>;
using ErrorHandler = engine::Delegate<void(const engine::AdError&)>;
using RewardHandler = engine::Delegate<void(const engine::AdReward&)>;

} // namespace

void RewardedAds::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_gameProcess", _gameProcess);
}

// Requests a video early, because ShowAd uses only one that is already loaded.
void RewardedAds::Awake() {
    engine::Platform::Ads().Cache(engine::AdType::Rewarded);
}

void RewardedAds::OnEnable() {
    engine::RewardedEvents& ad = engine::Platform::Ads().Rewarded;
    ad.Loaded.Subscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoLoaded>(this));
    ad.FailedToLoad.Subscribe(ErrorHandler::Of<&RewardedAds::OnRewardedVideoFailedToLoad>(this));
    ad.Shown.Subscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoShown>(this));
    ad.ShowFailed.Subscribe(ErrorHandler::Of<&RewardedAds::OnRewardedVideoShowFailed>(this));
    ad.Closed.Subscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoClosed>(this));
    ad.Finished.Subscribe(RewardHandler::Of<&RewardedAds::OnRewardedVideoFinished>(this));
    ad.Clicked.Subscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoClicked>(this));
    ad.Expired.Subscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoExpired>(this));
}

// Removes by equal delegate, built from the same object and method as in OnEnable, so the two
// lists have to stay in step.
void RewardedAds::OnDisable() {
    engine::RewardedEvents& ad = engine::Platform::Ads().Rewarded;
    ad.Loaded.Unsubscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoLoaded>(this));
    ad.FailedToLoad.Unsubscribe(ErrorHandler::Of<&RewardedAds::OnRewardedVideoFailedToLoad>(this));
    ad.Shown.Unsubscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoShown>(this));
    ad.ShowFailed.Unsubscribe(ErrorHandler::Of<&RewardedAds::OnRewardedVideoShowFailed>(this));
    ad.Closed.Unsubscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoClosed>(this));
    ad.Finished.Unsubscribe(RewardHandler::Of<&RewardedAds::OnRewardedVideoFinished>(this));
    ad.Clicked.Unsubscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoClicked>(this));
    ad.Expired.Unsubscribe(InfoHandler::Of<&RewardedAds::OnRewardedVideoExpired>(this));
}

void RewardedAds::ShowAd(std::function<void()> onComplete) {
    // Replaced before the loaded check, so a request that finds no video still drops the earlier
    // completion, and its own stays pending: HasPendingCompletion is then true although nothing is
    // on screen.
    _currentCompleded.Set(std::move(onComplete));
    engine::AdsSdk& ads = engine::Platform::Ads();
    if (ads.IsLoaded(engine::AdType::Rewarded))
        ads.Show(engine::AdShowStyle::RewardedVideo);
}

void RewardedAds::OnRewardedVideoShown(const engine::AdInfo&) {
    GameProcess().Off();
}

// Taken before the call, so a reward is granted once whatever the order of finished and closed;
// play resumes even when the reward fails.
void RewardedAds::OnRewardedVideoFinished(const engine::AdReward&) {
    engine::Log::Info("Velmor Ads Rewarded Ad Completed");
    // The completion runs before this handler resumes play. GameProcess is looked up inside the
    // lambda, so a missing injection throws only after the completion has run.
    _currentCompleded.RunThen([this] { GameProcess().On(); });
}

// Closed before its end grants nothing.
void RewardedAds::OnRewardedVideoClosed(const engine::AdInfo&) {
    // Resumes play without looking at the completion. When a video is watched to its end and then
    // closed, On is called twice, once by each event. After an early close the completion stays
    // stored until the next ShowAd replaces it or a later finished event runs it.
    GameProcess().On();
}

void RewardedAds::OnRewardedVideoLoaded(const engine::AdInfo&) {}
void RewardedAds::OnRewardedVideoFailedToLoad(const engine::AdError&) {}
// Leaves both play and the stored completion as they are.
void RewardedAds::OnRewardedVideoShowFailed(const engine::AdError&) {}
void RewardedAds::OnRewardedVideoClicked(const engine::AdInfo&) {}
void RewardedAds::OnRewardedVideoExpired(const engine::AdInfo&) {}

// Checked at each use, so a missing injection shows up at the first event that pauses or resumes
// play, not at load.
GameProcessSettings& RewardedAds::GameProcess() const {
    if (!_gameProcess)
        throw engine::MissingObjectError("RewardedAds: _gameProcess is not injected");
    return *_gameProcess;
}

} // namespace game
