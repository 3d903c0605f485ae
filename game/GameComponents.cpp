/*
 * Enters the game's component and asset classes into the engine's registries under string names.
 * RegisterGameComponents runs straight down the list: components go to ComponentRegistry, the four
 * asset classes to AssetRegistry. Three small templates fix which engine component comes along,
 * either none, a Button or a CanvasGroup, and classes with other needs call the registry directly.
 * Nothing is kept here; the result lives in the registries. Setup calls this before it adds the
 * analytics hook to the world.
 */
#include "game/GameComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRegistry.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/Button.h"
#include "game/Animations/FloatingAnimation.h"
#include "game/Animations/ImageAdapter.h"
#include "game/Animations/SpriteAnimation.h"
#include "game/Animations/SpriteRendererAdapter.h"
#include "game/Core/GCCleaning.h"
#include "game/Core/GameLevelConteinerDI.h"
#include "game/Core/GameStartPoint.h"
#include "game/DI/GameDI.h"
#include "game/DI/GlobalDI.h"
#include "game/DI/MainMenuDI.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/FX/SpriteDistorter.h"
#include "game/Game/FX/StarFX.h"
#include "game/Game/FX/VisualEffects.h"
#include "game/Game/GameProcessSettings.h"
#include "game/Game/GameSession.h"
#include "game/Game/Hepls/BacklightHelpSkill.h"
#include "game/Game/Hepls/CompassHelpSkill.h"
#include "game/Game/Hepls/FreezeHelpSkill.h"
#include "game/Game/Hepls/MagneteHelpSkill.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"
#include "game/Game/ItemsPlaceConteiner.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Levels/OnLoadScene.h"
#include "game/Localization/LocalizationInitialize.h"
#include "game/Services/Analytics/AnalyticsSceneLevel.h"
#include "game/Services/Analytics/AnalyticsSceneMainMenu.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/InterstitialTimer.h"
#include "game/Services/Monetization/AdsInitializer.h"
#include "game/Services/Monetization/BannerAd.h"
#include "game/Services/Monetization/InterstitialAd.h"
#include "game/Services/Monetization/Offers.h"
#include "game/Services/Monetization/RewardedAds.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Settings/DataSettings.h"
#include "game/Settings/HelpsFactory.h"
#include "game/Sounds/OnStartPlaySound.h"
#include "game/Sounds/SoundsFabric.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/Tutorial/FingerIcon.h"
#include "game/Tutorial/TutorialHint.h"
#include "game/Tutorial/TutorialLevel1.h"
#include "game/Tutorial/TutorialLevel2.h"
#include "game/Tutorial/TutorialLevel3.h"
#include "game/Tutorial/TutorialOnClickButton.h"
#include "game/UI/BackgroundUI.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/Buttons/AddTimeButton.h"
#include "game/UI/Game/Buttons/CloseGameMenuButton.h"
#include "game/UI/Game/Buttons/GameMenuButton.h"
#include "game/UI/Game/Buttons/HelpConteinerButtons.h"
#include "game/UI/Game/Buttons/HelpSetButton.h"
#include "game/UI/Game/Buttons/HelpSkillButton.h"
#include "game/UI/Game/Buttons/LoupeButton.h"
#include "game/UI/Game/Buttons/RestartLevelButton.h"
#include "game/UI/Game/Buttons/ToMainMenuButton.h"
#include "game/UI/Game/ComletedLevelViewState.h"
#include "game/UI/Game/FallenLevelViewState.h"
#include "game/UI/Game/FallenRestartLevelView.h"
#include "game/UI/Game/GameMainViewState.h"
#include "game/UI/Game/GameMenuViewState.h"
#include "game/UI/Game/Gift.h"
#include "game/UI/Game/GiftElementView.h"
#include "game/UI/Game/GiftView.h"
#include "game/UI/Game/HelpBueViewState.h"
#include "game/UI/Game/ProgressView.h"
#include "game/UI/Game/RouletteSlot.h"
#include "game/UI/Game/RouletteView.h"
#include "game/UI/Game/StarsGameView.h"
#include "game/UI/Game/TutorialView.h"
#include "game/UI/LoadingView/LoadingView.h"
#include "game/UI/MainMenu/DailyRewardsStateUI.h"
#include "game/UI/MainMenu/GoldView.h"
#include "game/UI/MainMenu/HealthView.h"
#include "game/UI/MainMenu/LevelButtonView.h"
#include "game/UI/MainMenu/LevelsConteiner.h"
#include "game/UI/MainMenu/MainMenuStateButton.h"
#include "game/UI/MainMenu/MainStateUI.h"
#include "game/UI/MainMenu/RemoveAdsStateUI.h"
#include "game/UI/MainMenu/SettingsStateUI.h"
#include "game/UI/MainMenu/ShopStateUI.h"
#include "game/UI/MainMenu/StarsView.h"
#include "game/UI/MainMenu/UnderDevLevel.h"
#include "game/UI/SettingButtons/EffectsToogleButton.h"
#include "game/UI/SettingButtons/SoundsToogleButton.h"
#include "game/UI/SettingButtons/ToogleButtonView.h"
#include "game/UI/SettingButtons/VibrationToogleButton.h"
#include "game/UI/SoundEffectButton.h"
#include "game/UI/StateChangeButton.h"
#include "game/_trash/GameTimeStop_Test.h"
#include "game/_trash/SoundEffects.h"
#include "game/_trash/TestLoadData.h"
#include "game/_trash/Timer_Test.h"
#include "game/_trash/ToDefaultUser_temp.h"

namespace game {
namespace {

using engine::AssetRegistry;
using engine::ComponentRegistry;

// Registers a component that requires no other. The name is a literal of its own, so renaming a
// class leaves the registered name as it was until the string is changed too.
template <class T> void Register(const char* name) {
    ComponentRegistry::Register<T>(name);
}

// A stand-alone button brings its UI button with it.
template <class T> void RegisterButton(const char* name) {
    // The registered class comes first and its requirements follow:
    // RegisterButton<LoupeButton>("LoupeButton") becomes ComponentRegistry::Register<LoupeButton,
    // engine::Button>("LoupeButton").
    ComponentRegistry::Register<T, engine::Button>(name);
}

// A panel screen brings its panel group with it.
template <class T> void RegisterPanel(const char* name) {
    // Same form with CanvasGroup as the requirement. A class needing both a Button and a
    // CanvasGroup fits neither helper and would have to call the registry directly.
    ComponentRegistry::Register<T, engine::CanvasGroup>(name);
}

} // namespace

// There are no branches, so each call goes through the whole list again. A new class needs its
// header included above, an entry in the right registry with the engine components it requires,
// and a name that no other entry uses.
void RegisterGameComponents() {
    // Core: the start of the game, the level's scene container, memory clean-up.
    Register<GameStartPoint>("GameStartPoint");
    // Level::Awake asks this class for its live instance to inject the level's tree and throws
    // MissingObjectError when there is none, so a scene that holds a live level depends on this
    // entry.
    Register<GameLevelConteinerDI>("GameLevelConteinerDI");
    Register<GCCleaning>("GCCleaning");

    // DI: the installers of the project and of each scene.
    Register<GlobalDI>("GlobalDI");
    Register<MainMenuDI>("MainMenuDI");
    Register<GameDI>("GameDI");

    // Levels: the current level, the level catalogue and the scene loader.
    Register<Level>("Level");
    Register<OnLoadScene>("OnLoadScene");
    // An asset, not a component, hence the other registry. Level is the component at the root of a
    // template; LevelsFabric is the catalogue that holds Refs to those templates and has an asset
    // path of its own.
    AssetRegistry::Register<LevelsFabric>("LevelsFabric");

    // Settings: the tuned numbers, the booster catalogue and their holder.
    Register<DataSettingStorage>("DataSettingStorage");
    // The holder above is a component, but this class and the next are assets, so the Register
    // helper, which reaches only ComponentRegistry, does not fit them.
    AssetRegistry::Register<DataSettings>("DataSettings");
    AssetRegistry::Register<HelpsFactory>("HelpsFactory");

    // Localization and sounds.
    Register<LocalizationInitialize>("LocalizationInitialize");
    AssetRegistry::Register<SoundsFabric>("SoundsFabric");
    // The same split as for the settings: the sound catalogue above is an asset, while this class
    // and the next sit on objects as components.
    Register<SoundsStorage>("SoundsStorage");
    Register<OnStartPlaySound>("OnStartPlaySound");

    // Game: level play, the box, the items and their places.
    Register<GameProcessSettings>("GameProcessSettings");
    Register<GameSession>("GameSession");
    // This entry and the three after it are repeated in RegisterLevelPlay. Keep names and
    // requirements alike in both, so that a class is registered the same way whichever function
    // runs.
    Register<BoxConteiner>("BoxConteiner");
    using Collider = engine::Requires<engine::Collider2D, engine::BoxCollider2D>;
    // Item requires three things, a body, a collider and a sprite renderer, which is more than the
    // helpers can pass on, hence the direct call.
    ComponentRegistry::Register<Item, engine::Rigidbody2D, Collider, engine::SpriteRenderer>("Item");
    // A place shares the item's collider and sprite requirements but asks for no Rigidbody2D.
    ComponentRegistry::Register<ItemPlace, Collider, engine::SpriteRenderer>("ItemPlace");
    // Requires nothing on its own object: it works through the ItemPlace components of its
    // children, which bring their own collider and renderer.
    Register<ItemsPlaceConteiner>("ItemsPlaceConteiner");

    // Game/Hepls: the boosters.
    Register<MagneteHelpSkill>("MagneteHelpSkill");
    Register<FreezeHelpSkill>("FreezeHelpSkill");
    Register<CompassHelpSkill>("CompassHelpSkill");
    Register<BacklightHelpSkill>("BacklightHelpSkill");

    // Game/FX and Animations: effects and the sprite animations behind them.
    Register<VisualEffects>("VisualEffects");
    Register<StarFX>("StarFX");
    Register<SpriteDistorter>("SpriteDistorter");
    Register<SpriteAnimation>("SpriteAnimation");
    // Each adapter brings the one engine component it is paired with, Image here and
    // SpriteRenderer on the next line. SpriteAnimation above requires neither, so adding it alone
    // does not bring a picture component through its registration.
    ComponentRegistry::Register<ImageAdapter, engine::Image>("ImageAdapter");
    ComponentRegistry::Register<SpriteRendererAdapter, engine::SpriteRenderer>("SpriteRendererAdapter");
    Register<FloatingAnimation>("FloatingAnimation");

    // Services: analytics, ads and offers.
    Register<AnalyticsSystem>("AnalyticsSystem");
    Register<AnalyticsSceneLevel>("AnalyticsSceneLevel");
    Register<AnalyticsSceneMainMenu>("AnalyticsSceneMainMenu");
    Register<AdsInitializer>("AdsInitializer");
    Register<BannerAd>("BannerAd");
    Register<InterstitialTimer>("InterstitialTimer");
    Register<InterstitialAd>("InterstitialAd");
    Register<RewardedAds>("RewardedAds");
    Register<Offers>("Offers");

    // UI: the screen state machine, shared widgets and the loading screen.
    Register<StateMashineUI>("StateMashineUI");
    Register<BackgroundUI>("BackgroundUI");
    // Of the five classes in this block, only this one and the next bring a Button; the state
    // machine, the background and the loading screen are registered without requirements.
    RegisterButton<StateChangeButton>("StateChangeButton");
    RegisterButton<SoundEffectButton>("SoundEffectButton");
    Register<LoadingView>("LoadingView");

    // UI/Game: the level's screens and HUD.
    RegisterPanel<GameMainViewState>("GameMainViewState");
    RegisterPanel<GameMenuViewState>("GameMenuViewState");
    RegisterPanel<HelpBueViewState>("HelpBueViewState");
    // From here to the end of the block no CanvasGroup comes along, unlike the three screens
    // above. An object with one of these views has a group only if its data or another component
    // adds it.
    Register<ProgressView>("ProgressView");
    Register<StarsGameView>("StarsGameView");
    Register<TutorialView>("TutorialView");

    // UI/Game/Buttons: the level's buttons.
    RegisterButton<HelpSkillButton>("HelpSkillButton");
    RegisterButton<HelpSetButton>("HelpSetButton");
    RegisterButton<LoupeButton>("LoupeButton");
    RegisterButton<RestartLevelButton>("RestartLevelButton");
    RegisterButton<ToMainMenuButton>("ToMainMenuButton");
    RegisterButton<AddTimeButton>("AddTimeButton");
    RegisterButton<GameMenuButton>("GameMenuButton");
    RegisterButton<CloseGameMenuButton>("CloseGameMenuButton");
    // Listed with the buttons but registered without engine::Button, unlike the eight entries
    // above it.
    Register<HelpConteinerButtons>("HelpConteinerButtons");

    // UI/Game: the result screens, the gift and the roulette.
    RegisterPanel<ComletedLevelViewState>("ComletedLevelViewState");
    RegisterPanel<FallenLevelViewState>("FallenLevelViewState");
    RegisterPanel<FallenRestartLevelView>("FallenRestartLevelView");
    RegisterPanel<GiftView>("GiftView");
    // Of the three gift classes only GiftView, above, brings a CanvasGroup. Gift, GiftElementView
    // and both roulette classes have no requirements.
    Register<Gift>("Gift");
    Register<GiftElementView>("GiftElementView");
    Register<RouletteSlot>("RouletteSlot");
    Register<RouletteView>("RouletteView");

    // UI/MainMenu: the menu's screens, counters and level map.
    Register<GoldView>("GoldView");
    Register<StarsView>("StarsView");
    // The main screen brings no CanvasGroup, while the four screens after it do. Code that handles
    // all the menu's screens alike can't count on registration to supply a group here.
    Register<MainStateUI>("MainStateUI");
    RegisterPanel<DailyRewardsStateUI>("DailyRewardsStateUI");
    RegisterPanel<RemoveAdsStateUI>("RemoveAdsStateUI");
    RegisterPanel<SettingsStateUI>("SettingsStateUI");
    RegisterPanel<ShopStateUI>("ShopStateUI");
    RegisterButton<MainMenuStateButton>("MainMenuStateButton");
    Register<HealthView>("HealthView");
    // The level button brings its Button, but the two entries after it do not, so an UnderDevLevel
    // object gets no Button from its registration.
    RegisterButton<LevelButtonView>("LevelButtonView");
    Register<LevelsConteiner>("LevelsConteiner");
    Register<UnderDevLevel>("UnderDevLevel");

    // UI/SettingButtons: the settings toggles.
    Register<ToogleButtonView>("ToogleButtonView");
    // The three concrete toggles bring a Button. ToogleButtonView above does not, so an object
    // carrying only that view gets no Button through it.
    RegisterButton<SoundsToogleButton>("SoundsToogleButton");
    RegisterButton<EffectsToogleButton>("EffectsToogleButton");
    RegisterButton<VibrationToogleButton>("VibrationToogleButton");

    // Tutorial: the first levels' lessons.
    ComponentRegistry::Register<FingerIcon, engine::RectTransform>("FingerIcon");
    // Back to the helper: FingerIcon above needed the direct call because its requirement,
    // RectTransform, has no helper of its own.
    RegisterButton<TutorialOnClickButton>("TutorialOnClickButton");
    Register<TutorialHint>("TutorialHint");
    // Each lesson is a class of its own, and no name is built from a level number, so a lesson for
    // a further level needs its own entry here.
    Register<TutorialLevel1>("TutorialLevel1");
    Register<TutorialLevel2>("TutorialLevel2");
    Register<TutorialLevel3>("TutorialLevel3");

    // _trash: leftovers of earlier work, still known to data.
    Register<GameTimeStop_Test>("GameTimeStop_Test");
    // Requires an AudioSource, which no helper covers, hence the direct call.
    ComponentRegistry::Register<SoundEffects, engine::AudioSource>("SoundEffects");
    Register<TestLoadData>("TestLoadData");
    // The names in this block count as much as the others: before dropping an entry, make sure
    // that no scene or template data still refers to it.
    RegisterButton<ToDefaultUser_temp>("ToDefaultUser_temp");
    Register<Timer_Test>("Timer_Test");
}

} // namespace game
