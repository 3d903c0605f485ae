#pragma once
#include "game/Sounds/SoundsType.h"
#include "game/UI/ButtonView.h"

namespace game {

class SoundsStorage;

// A click sound: each click plays `_soundsType` on the interface channel.
class SoundEffectButton : public ButtonView {
  public:
    void OnClick() override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    SoundsType _soundsType = SoundsType::ButtonUI;
    SoundsStorage* _soundsStorage = nullptr;
};

} // namespace game
