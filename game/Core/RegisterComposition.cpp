/*
 * Fills two engine registries with pairs of a name and a class: component classes go to
 * ComponentRegistry, asset classes to AssetRegistry. The function keeps no state of its own.
 */
#include "game/Core/RegisterComposition.h"

#include "engine/data/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Core/GameLevelConteinerDI.h"
#include "game/DI/GameDI.h"
#include "game/DI/GlobalDI.h"
#include "game/DI/MainMenuDI.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Levels/OnLoadScene.h"
#include "game/Services/Analytics/AnalyticsSceneLevel.h"
#include "game/Services/Analytics/AnalyticsSceneMainMenu.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Monetization/AdsInitializer.h"
#include "game/Services/Monetization/BannerAd.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Settings/DataSettings.h"
#include "game/Settings/HelpsFactory.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace game {

void RegisterComposition() {
    using engine::ComponentRegistry;
    // The string is independent of the type argument: renaming a class leaves its registered name
    // as it was, and the compiler does not notice a mismatch. Each name here matches its class
    // letter for letter, unusual spellings included.
    ComponentRegistry::Register<GameLevelConteinerDI>("GameLevelConteinerDI");
    ComponentRegistry::Register<DataSettingStorage>("DataSettingStorage");
    ComponentRegistry::Register<Level>("Level");
    ComponentRegistry::Register<OnLoadScene>("OnLoadScene");
    ComponentRegistry::Register<StateMashineUI>("StateMashineUI");
    // The three installers are components too. Registering them binds no services; that happens in
    // their InstallBindings.
    ComponentRegistry::Register<GlobalDI>("GlobalDI");
    ComponentRegistry::Register<MainMenuDI>("MainMenuDI");
    ComponentRegistry::Register<GameDI>("GameDI");
    ComponentRegistry::Register<AnalyticsSystem>("AnalyticsSystem");
    ComponentRegistry::Register<AnalyticsSceneLevel>("AnalyticsSceneLevel");
    ComponentRegistry::Register<AnalyticsSceneMainMenu>("AnalyticsSceneMainMenu");
    ComponentRegistry::Register<AdsInitializer>("AdsInitializer");
    ComponentRegistry::Register<BannerAd>("BannerAd");

    // DataSettings is an asset, while the similarly named DataSettingStorage above is a component;
    // GlobalDI holds the first by shared_ptr and the second by Ref.
    engine::AssetRegistry::Register<DataSettings>("DataSettings");
    engine::AssetRegistry::Register<HelpsFactory>("HelpsFactory");
    engine::AssetRegistry::Register<LevelsFabric>("LevelsFabric");
}

} // namespace game
