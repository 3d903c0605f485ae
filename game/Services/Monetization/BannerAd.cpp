/*
 * Asks the ads SDK for the bottom banner and ties six handlers to its events. The subscriptions
 * follow enabling and disabling, while the show request comes from Start, so switching the
 * component off detaches the handlers but sends the SDK no request to hide the banner. The
 * component keeps no state of its own, and its one visible effect after the request is a log line.
 */
#include "game/Services/Monetization/BannerAd.h"

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/sdk/ads/AdsSdk.h"

namespace game {
namespace {

using InfoHandler = engine::Delegate<void(const engine::AdInfo&)>;
using ErrorHandler = engine::Delegate<void(const engine::AdError&)>;

} // namespace

void BannerAd::OnEnable() {
    engine::BannerEvents& banner = engine::Platform::Ads().Banner;
    banner.Loaded.Subscribe(InfoHandler::Of<&BannerAd::OnBannerLoaded>(this));
    banner.FailedToLoad.Subscribe(ErrorHandler::Of<&BannerAd::OnBannerFailedToLoad>(this));
    banner.Shown.Subscribe(InfoHandler::Of<&BannerAd::OnBannerShown>(this));
    banner.ShowFailed.Subscribe(ErrorHandler::Of<&BannerAd::OnBannerShowFailed>(this));
    banner.Clicked.Subscribe(InfoHandler::Of<&BannerAd::OnBannerClicked>(this));
    banner.Expired.Subscribe(InfoHandler::Of<&BannerAd::OnBannerExpired>(this));
}

// Mirrors OnEnable. Each delegate is built anew from the same method and object, so removal
// matches by equality and no handle is stored; an event added there needs its counterpart here.
void BannerAd::OnDisable() {
    engine::BannerEvents& banner = engine::Platform::Ads().Banner;
    banner.Loaded.Unsubscribe(InfoHandler::Of<&BannerAd::OnBannerLoaded>(this));
    banner.FailedToLoad.Unsubscribe(ErrorHandler::Of<&BannerAd::OnBannerFailedToLoad>(this));
    banner.Shown.Unsubscribe(InfoHandler::Of<&BannerAd::OnBannerShown>(this));
    banner.ShowFailed.Unsubscribe(ErrorHandler::Of<&BannerAd::OnBannerShowFailed>(this));
    banner.Clicked.Unsubscribe(InfoHandler::Of<&BannerAd::OnBannerClicked>(this));
    banner.Expired.Unsubscribe(InfoHandler::Of<&BannerAd::OnBannerExpired>(this));
}

// The sole show request: enabling the component again restores the handlers without asking twice.
void BannerAd::Start() {
    engine::Platform::Ads().Show(engine::AdShowStyle::BannerBottom);
}

void BannerAd::OnBannerLoaded(const engine::AdInfo&) {
    engine::Log::Info("Banner loaded");
}

void BannerAd::OnBannerFailedToLoad(const engine::AdError&) {}
void BannerAd::OnBannerShown(const engine::AdInfo&) {}
void BannerAd::OnBannerShowFailed(const engine::AdError&) {}
void BannerAd::OnBannerClicked(const engine::AdInfo&) {}
void BannerAd::OnBannerExpired(const engine::AdInfo&) {}

} // namespace game
