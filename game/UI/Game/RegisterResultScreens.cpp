/*
 * Binds the component classes of the result screens to string names in the engine's component
 * registry. It has to run before a scene that uses these names is loaded.
 */
#include "game/UI/Game/RegisterResultScreens.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Game/ComletedLevelViewState.h"
#include "game/UI/Game/FallenLevelViewState.h"
#include "game/UI/Game/FallenRestartLevelView.h"
#include "game/UI/Game/Gift.h"
#include "game/UI/Game/GiftElementView.h"
#include "game/UI/Game/GiftView.h"
#include "game/UI/Game/RouletteSlot.h"
#include "game/UI/Game/RouletteView.h"

namespace game {

void RegisterResultScreens() {
    using engine::ComponentRegistry;
    // The strings repeat the class names letter for letter, unusual spelling included; changing
    // one side alone breaks data that uses the name. These four are registered together with
    // CanvasGroup.
    ComponentRegistry::Register<ComletedLevelViewState, engine::CanvasGroup>("ComletedLevelViewState");
    ComponentRegistry::Register<FallenLevelViewState, engine::CanvasGroup>("FallenLevelViewState");
    ComponentRegistry::Register<FallenRestartLevelView, engine::CanvasGroup>("FallenRestartLevelView");
    ComponentRegistry::Register<GiftView, engine::CanvasGroup>("GiftView");
    // These four derive directly from engine::Component, RouletteView included despite its name,
    // so no CanvasGroup goes with them.
    ComponentRegistry::Register<Gift>("Gift");
    ComponentRegistry::Register<GiftElementView>("GiftElementView");
    ComponentRegistry::Register<RouletteSlot>("RouletteSlot");
    ComponentRegistry::Register<RouletteView>("RouletteView");
}

} // namespace game
