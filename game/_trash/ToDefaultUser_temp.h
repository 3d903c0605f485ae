#pragma once
#include "game/UI/ButtonView.h"

namespace game {

class UserStorage;

// Developer button: a click writes a fresh default profile to the cloud store; the profile in
// memory, and so every counter, stays as it is. "_userStorage" is injected.
class ToDefaultUser_temp : public ButtonView {
  public:
    void OnClick() override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    UserStorage* _userStorage = nullptr;
};

} // namespace game
