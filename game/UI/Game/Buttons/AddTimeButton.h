#pragma once
#include "game/UI/ButtonView.h"

namespace game {

// A button that carries a number of seconds and does nothing when clicked.
class AddTimeButton : public ButtonView {
  public:
    void OnClick() override {}

    int Value() const { return _value; }

    void Fields(engine::FieldVisitor& v) override;

  private:
    int _value = 0;
};

} // namespace game
