/*
 * Passes the mute flag of a click on to the music switch.
 */
#include "game/UI/SettingButtons/SoundsToogleButton.h"

#include "game/Sounds/SoundsStorage.h"

namespace game {

void SoundsToogleButton::Apply(SoundsStorage& sounds, bool mute) {
    sounds.MuteSounds(mute);
}

} // namespace game
