/*
 * Ties name strings to component types in the engine's registry for the level's interface. Two
 * local templates pass engine::Button or engine::CanvasGroup as a second type, and the remaining
 * components are registered with their own type alone. RegisterLevelUI is a flat run of these
 * calls and keeps no state of its own.
 */
#include "game/UI/RegisterLevelUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/Button.h"
#include "game/UI/BackgroundUI.h"
#include "game/UI/Game/Buttons/AddTimeButton.h"
#include "game/UI/Game/Buttons/CloseGameMenuButton.h"
#include "game/UI/Game/Buttons/GameMenuButton.h"
#include "game/UI/Game/Buttons/HelpConteinerButtons.h"
#include "game/UI/Game/Buttons/HelpSetButton.h"
#include "game/UI/Game/Buttons/HelpSkillButton.h"
#include "game/UI/Game/Buttons/LoupeButton.h"
#include "game/UI/Game/Buttons/RestartLevelButton.h"
#include "game/UI/Game/Buttons/ToMainMenuButton.h"
#include "game/UI/Game/GameMainViewState.h"
#include "game/UI/Game/GameMenuViewState.h"
#include "game/UI/Game/ProgressView.h"
#include "game/UI/Game/StarsGameView.h"
#include "game/UI/Game/TutorialView.h"
#include "game/UI/SoundEffectButton.h"
#include "game/UI/StateChangeButton.h"

namespace game {

namespace {

// A stand-alone button brings its UI button with it.
template <class T> void RegisterButton(const char* name) {
    // The name is a separate argument from T, so renaming a class leaves its registered string
    // unchanged until that is edited too.
    engine::ComponentRegistry::Register<T, engine::Button>(name);
}

// A panel screen brings its panel group with it.
template <class T> void RegisterPanel(const char* name) {
    engine::ComponentRegistry::Register<T, engine::CanvasGroup>(name);
}

} // namespace

void RegisterLevelUI() {
    engine::ComponentRegistry::Register<BackgroundUI>("BackgroundUI");
    RegisterButton<StateChangeButton>("StateChangeButton");
    RegisterButton<SoundEffectButton>("SoundEffectButton");

    RegisterPanel<GameMainViewState>("GameMainViewState");
    RegisterPanel<GameMenuViewState>("GameMenuViewState");
    // These three have no companion type, so their registration brings neither a button nor a
    // canvas group.
    engine::ComponentRegistry::Register<ProgressView>("ProgressView");
    engine::ComponentRegistry::Register<StarsGameView>("StarsGameView");
    engine::ComponentRegistry::Register<TutorialView>("TutorialView");

    RegisterButton<HelpSkillButton>("HelpSkillButton");
    RegisterButton<HelpSetButton>("HelpSetButton");
    RegisterButton<LoupeButton>("LoupeButton");
    RegisterButton<RestartLevelButton>("RestartLevelButton");
    RegisterButton<ToMainMenuButton>("ToMainMenuButton");
    RegisterButton<AddTimeButton>("AddTimeButton");
    RegisterButton<GameMenuButton>("GameMenuButton");
    RegisterButton<CloseGameMenuButton>("CloseGameMenuButton");
    // Registered plainly, unlike the entries above it: it holds no place as a button itself, so no
    // engine::Button comes with it.
    engine::ComponentRegistry::Register<HelpConteinerButtons>("HelpConteinerButtons");
}

} // namespace game
