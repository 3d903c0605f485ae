#pragma once
#include "game/UI/SettingButtons/ToogleButton.h"

namespace game {

// The settings toggle of the effects channel.
class EffectsToogleButton : public ToogleButton {
  protected:
    void Apply(SoundsStorage& sounds, bool mute) override;
};

} // namespace game
