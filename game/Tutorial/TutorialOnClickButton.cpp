/*
 * Hands each click of the button to the OnClicked listeners.
 */
#include "game/Tutorial/TutorialOnClickButton.h"

namespace game {

void TutorialOnClickButton::OnClick() {
    OnClicked.Invoke();
}

} // namespace game
