/*
 * Enters the main menu's component types in the engine's registry under fixed names, with a button
 * or canvas group as companion where the type needs one. The two helper templates sit in an
 * unnamed namespace, so helpers of the same name in another source file do not clash with them.
 */
#include "game/UI/RegisterMainMenuUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/Button.h"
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
#include "game/_trash/TestLoadData.h"
#include "game/_trash/Timer_Test.h"
#include "game/_trash/ToDefaultUser_temp.h"

namespace game {

namespace {

// A stand-alone button brings its UI button with it.
template <class T> void RegisterButton(const char* name) {
    engine::ComponentRegistry::Register<T, engine::Button>(name);
}

// A panel screen brings its panel group with it.
template <class T> void RegisterPanel(const char* name) {
    engine::ComponentRegistry::Register<T, engine::CanvasGroup>(name);
}

} // namespace

void RegisterMainMenuUI() {
    // The shared base CounterView has pure virtual methods and cannot be created, so its concrete
    // subclasses are registered instead.
    engine::ComponentRegistry::Register<GoldView>("GoldView");
    engine::ComponentRegistry::Register<StarsView>("StarsView");
    // Derives from Component directly and has no panel to show or hide, hence no canvas group.
    engine::ComponentRegistry::Register<MainStateUI>("MainStateUI");
    // These four screens add no members to MenuPanelStateUI, so it is the type and its name that
    // tell them apart.
    RegisterPanel<DailyRewardsStateUI>("DailyRewardsStateUI");
    RegisterPanel<RemoveAdsStateUI>("RemoveAdsStateUI");
    RegisterPanel<SettingsStateUI>("SettingsStateUI");
    RegisterPanel<ShopStateUI>("ShopStateUI");
    RegisterButton<MainMenuStateButton>("MainMenuStateButton");

    // Registered without a button companion, unlike the three toggles that follow.
    engine::ComponentRegistry::Register<ToogleButtonView>("ToogleButtonView");
    RegisterButton<SoundsToogleButton>("SoundsToogleButton");
    RegisterButton<EffectsToogleButton>("EffectsToogleButton");
    RegisterButton<VibrationToogleButton>("VibrationToogleButton");

    // Stands in the registry for the lives countdown, whose base is abstract because of IdleText.
    engine::ComponentRegistry::Register<HealthView>("HealthView");
    RegisterButton<LevelButtonView>("LevelButtonView");
    engine::ComponentRegistry::Register<LevelsConteiner>("LevelsConteiner");
    engine::ComponentRegistry::Register<UnderDevLevel>("UnderDevLevel");

    engine::ComponentRegistry::Register<TestLoadData>("TestLoadData");
    // Of the three developer components, this one alone is registered with a button.
    RegisterButton<ToDefaultUser_temp>("ToDefaultUser_temp");
    engine::ComponentRegistry::Register<Timer_Test>("Timer_Test");
}

} // namespace game
