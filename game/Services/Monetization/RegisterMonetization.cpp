/*
 * Enters five component types in the engine's registry, each under a string equal to its class
 * name; the strings are separate literals, so renaming a class does not change them.
 */
#include "game/Services/Monetization/RegisterMonetization.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Services/InterstitialTimer.h"
#include "game/Services/Monetization/InterstitialAd.h"
#include "game/Services/Monetization/Offers.h"
#include "game/Services/Monetization/RewardedAds.h"
#include "game/UI/Game/HelpBueViewState.h"

namespace game {

void RegisterMonetization() {
    engine::ComponentRegistry::Register<InterstitialTimer>("InterstitialTimer");
    engine::ComponentRegistry::Register<InterstitialAd>("InterstitialAd");
    engine::ComponentRegistry::Register<RewardedAds>("RewardedAds");
    engine::ComponentRegistry::Register<Offers>("Offers");
    // Passes CanvasGroup as a second type; the other entries name their component alone.
    engine::ComponentRegistry::Register<HelpBueViewState, engine::CanvasGroup>("HelpBueViewState");
}

} // namespace game
