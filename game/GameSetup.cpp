#include "game/GameSetup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/Animations/RegisterAnimations.h"
#include "game/Core/GCCleaning.h"
#include "game/Core/GameStartPoint.h"
#include "game/Core/RegisterComposition.h"
#include "game/Game/Hepls/RegisterBoosters.h"
#include "game/Game/RegisterLevelPlay.h"
#include "game/Services/Analytics/QuillonActivator.h"
#include "game/Services/Monetization/RegisterMonetization.h"
#include "game/Sounds/RegisterAudioAndLanguage.h"
#include "game/Tutorial/RegisterTutorials.h"
#include "game/UI/Game/RegisterResultScreens.h"
#include "game/UI/LoadingView/LoadingView.h"
#include "game/UI/RegisterLevelUI.h"
#include "game/UI/RegisterMainMenuUI.h"
#include "game/_trash/GameTimeStop_Test.h"

namespace game {

void Setup(engine::World& world, engine::AssetDatabase& assets) {
    (void)assets;
    engine::ComponentRegistry::Register<GameStartPoint>("GameStartPoint");
    engine::ComponentRegistry::Register<LoadingView>("LoadingView");
    engine::ComponentRegistry::Register<GCCleaning>("GCCleaning");
    engine::ComponentRegistry::Register<GameTimeStop_Test>("GameTimeStop_Test");
    RegisterComposition();
    RegisterAudioAndLanguage();
    RegisterLevelPlay();
    RegisterBoosters();
    RegisterAnimations();
    RegisterLevelUI();
    RegisterMainMenuUI();
    RegisterResultScreens();
    RegisterMonetization();
    RegisterTutorials();
    // The analytics SDK starts before anything of the first scene exists.
    world.AddBeforeFirstSceneHook(&QuillonActivator::Activate);
}

} // namespace game
