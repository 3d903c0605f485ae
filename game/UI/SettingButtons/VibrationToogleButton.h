#pragma once
#include "game/UI/SettingButtons/ToogleButton.h"

namespace game {

// The settings toggle of the vibration switch, which only logs.
class VibrationToogleButton : public ToogleButton {
  protected:
    void Apply(SoundsStorage& sounds, bool mute) override;
};

} // namespace game
