/*
 * Hides a hint label on levels other than its own by asking TutorialSteps when the object is
 * created.
 */
#include "game/Tutorial/TutorialHint.h"

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Tutorial/TutorialSteps.h"

namespace game {

void TutorialHint::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levelNumber", _levelNumber);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void TutorialHint::Awake() {
    // A match changes nothing: the object is just left as it is.
    if (!TutorialSteps::IsLevel(_currentLevel, _levelNumber, Owner()))
        Owner().SetActive(false);
}

} // namespace game
