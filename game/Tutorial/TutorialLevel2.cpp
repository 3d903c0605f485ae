/*
 * Teaches the freeze booster with the steps inherited from TutorialLevel. Start opens the lesson
 * and locks the box, each watched click goes to PurchaseThenComplete, and ComletedTutorial closes
 * the lesson.
 */
#include "game/Tutorial/TutorialLevel2.h"

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "game/Game/BoxConteiner.h"
#include "game/Tutorial/FingerIcon.h"

namespace game {

TutorialLevel2::TutorialLevel2() : TutorialLevel(ParamAETutorial::Tutorial_2, 0, 2, "on the freeze button") {}

void TutorialLevel2::OwnFields(engine::FieldVisitor& v) {
    engine::Field(v, "_currentHelpButton", _currentHelpButton);
}

void TutorialLevel2::Start() {
    BeginLesson(&FingerIcon::MoveToFreeze, _currentHelpButton.Get(), "_currentHelpButton");
    Box().Off();
    Report("Start");
}

void TutorialLevel2::OnClickMagneteButton() {
    PurchaseThenComplete();
}

// A change in the owned boosters re-aims the finger at the freeze button, even after a click has
// sent it elsewhere.
void TutorialLevel2::OnUpdateData() {
    Finger().MoveToFreeze();
}

void TutorialLevel2::ComletedTutorial() {
    EndLesson();
    Report("Comleted");
    SetDeactiveObjects(true);
    Owner().SetActive(false);
}

} // namespace game
