#include "game/Services/Monetization/AdsInitializer.h"

#include "BuildSettings.h"
#include "engine/app/Platform.h"
#include "engine/data/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/sdk/ads/AdsSdk.h"

namespace game {

AdsInitializer::AdsInitializer() : _appKey(buildsettings::AdsAppKey) {}

void AdsInitializer::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_appKey", _appKey);
}

void AdsInitializer::InitializeAds() {
    engine::AdsSdk& ads = engine::Platform::Ads();
    // Never removed; the handle keeps a late event from reaching a destroyed initializer.
    ads.Initialized.Subscribe(engine::Delegate<void(const engine::AdsInitResult&)>::Of(
        this, [self = engine::Ref<AdsInitializer>(this)](const engine::AdsInitResult& result) {
            if (AdsInitializer* initializer = self.Get())
                initializer->OnInitializationFinished(result);
        }));
    ads.Init(_appKey, {engine::AdType::Interstitial, engine::AdType::Banner, engine::AdType::Rewarded});
    GetWorld().DontDestroyOnLoad(&Owner());
}

// Errors included: the game goes on with whatever ads the SDK can deliver.
void AdsInitializer::OnInitializationFinished(const engine::AdsInitResult&) {
    _isInit = true;
}

} // namespace game
