#pragma once
#include "game/UI/SettingButtons/ToogleButton.h"

namespace game {

// The settings toggle of the sounds channel (music).
class SoundsToogleButton : public ToogleButton {
  protected:
    void Apply(SoundsStorage& sounds, bool mute) override;
};

} // namespace game
