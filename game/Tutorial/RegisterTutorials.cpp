/*
 * Binds the names of six tutorial components to their C++ classes, so it has to run before a scene
 * using those names is built.
 */
#include "game/Tutorial/RegisterTutorials.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/Button.h"
#include "game/Tutorial/FingerIcon.h"
#include "game/Tutorial/TutorialHint.h"
#include "game/Tutorial/TutorialLevel1.h"
#include "game/Tutorial/TutorialLevel2.h"
#include "game/Tutorial/TutorialLevel3.h"
#include "game/Tutorial/TutorialOnClickButton.h"

namespace game {

void RegisterTutorials() {
    using engine::ComponentRegistry;
    // FingerIcon::MoveToTarget() throws when its object has no RectTransform, so that type is
    // named with it.
    ComponentRegistry::Register<FingerIcon, engine::RectTransform>("FingerIcon");
    ComponentRegistry::Register<TutorialOnClickButton, engine::Button>("TutorialOnClickButton");
    ComponentRegistry::Register<TutorialHint>("TutorialHint");
    // TutorialLevel, the base of TutorialLevel1, is abstract and so has no entry.
    ComponentRegistry::Register<TutorialLevel1>("TutorialLevel1");
    ComponentRegistry::Register<TutorialLevel2>("TutorialLevel2");
    ComponentRegistry::Register<TutorialLevel3>("TutorialLevel3");
}

} // namespace game
