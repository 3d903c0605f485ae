/*
 * Passes the mute flag of a click on to the effects switch.
 */
#include "game/UI/SettingButtons/EffectsToogleButton.h"

#include "game/Sounds/SoundsStorage.h"

namespace game {

void EffectsToogleButton::Apply(SoundsStorage& sounds, bool mute) {
    sounds.MuteEffects(mute);
}

} // namespace game
