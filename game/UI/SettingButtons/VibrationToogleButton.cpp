/*
 * Passes the mute flag of a click on to the vibration switch.
 */
#include "game/UI/SettingButtons/VibrationToogleButton.h"

#include "game/Sounds/SoundsStorage.h"

namespace game {

void VibrationToogleButton::Apply(SoundsStorage& sounds, bool mute) {
    sounds.MuteVibration(mute);
}

} // namespace game
