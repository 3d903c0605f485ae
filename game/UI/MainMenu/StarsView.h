#pragma once
#include "game/UI/MainMenu/CounterView.h"

namespace game {

// The main menu's stars counter; data field "_starsCount" (the label).
class StarsView : public CounterView {
  protected:
    const char* LabelField() const override { return "_starsCount"; }
    engine::Event<int>& Notification(UserStorage& storage) const override;
    int Total(const UserData& user) const override;
};

} // namespace game
