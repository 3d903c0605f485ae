/*
 * Runs two lessons in a row, steered by three separate counts. Clicks pick the step in
 * OnClickBusterButton, releases decide when the box locks again, and placements decide when the
 * backlight part begins. The click count runs on across both buttons, so the backlight steps
 * depend on the compass having used up the first two clicks.
 */
#include "game/Tutorial/TutorialLevel3.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Game/BoxConteiner.h"
#include "game/Tutorial/FingerIcon.h"

namespace game {

namespace {
// The release that locks the box again, and the placement that starts the backlight step.
constexpr int ItemsBeforeBacklight = 3;
} // namespace

TutorialLevel3::TutorialLevel3() : TutorialLevel(ParamAETutorial::Tutorial_3, 3, 3, "taken") {}

void TutorialLevel3::OwnFields(engine::FieldVisitor& v) {
    engine::Field(v, "_compasHelpButton", _compasHelpButton);
    engine::Field(v, "_backlightHelpButton", _backlightHelpButton);
}

void TutorialLevel3::Start() {
    BeginLesson(&FingerIcon::MoveToCompas, _compasHelpButton.Get(), "_compasHelpButton");
    Box().Off();
    Report("Start");
}

// Clicks 0 and 1 belong to the compass, 2 and 3 to the backlight. The first of each pair leads to
// the purchase and the second closes that lesson; later clicks are counted but do nothing.
void TutorialLevel3::OnClickBusterButton() {
    const int click = NextClick();
    switch (click) {
    case 0:
        Report("OnClickBusterButton: 0");
        LeadToPurchase();
        break;
    case 1:
        Report("OnClickBusterButton: 1");
        EndLesson();
        break;
    case 2:
        Report("OnClickBusterButton: 2");
        Box().On();
        LeadToPurchase();
        break;
    case 3:
        ComletedTutorial();
        break;
    default:
        break;
    }
}

// Below two counted clicks the lesson is still about the compass, so the finger goes back there;
// from two on it goes to the backlight.
void TutorialLevel3::OnUpdateData() {
    if (CountSkillClick() < 2)
        Finger().MoveToCompas();
    else
        Finger().MoveToBacklight();
}

void TutorialLevel3::OnSpawnItem(Item* item) {
    (void)item;
    // Equality, not a minimum: releases 1 and 2 pass, the third locks the box, and the fourth and
    // later leave it alone.
    if (++_spawnItemCount == ItemsBeforeBacklight)
        Box().Off();
}

void TutorialLevel3::OnSpawnCompleted(Item* item) {
    (void)item;
    // On every landing, so what the start hid comes back with the first one.
    SetDeactiveObjects(true);
}

void TutorialLevel3::OnAddItemRoom(Item* item) {
    (void)item;
    // Passes on the third placement alone, so the watcher below is added once; a second one would
    // count each click twice.
    if (++_findItemCount != ItemsBeforeBacklight)
        return;
    Box().Off();
    Finger().Show();
    Finger().MoveToBacklight();
    if (!_backlightHelpButton)
        throw engine::MissingObjectError(Describe("_backlightHelpButton is not set"));
    _backlightHelpButton->SetActive(true);
    Watch(_backlightHelpButton.Get(), "_backlightHelpButton");
}

void TutorialLevel3::OnTakeItem(Item* item) {
    (void)item;
}

void TutorialLevel3::ComletedTutorial() {
    EndLesson();
    Report("Comleted");
    GetWorld().Destroy(&Owner());
}

} // namespace game
