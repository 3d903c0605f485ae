#pragma once
#include "game/UI/MainMenu/CounterView.h"

namespace game {

// The main menu's gold counter; data field "_goldCount" (the label).
class GoldView : public CounterView {
  protected:
    const char* LabelField() const override { return "_goldCount"; }
    engine::Event<int>& Notification(UserStorage& storage) const override;
    int Total(const UserData& user) const override;
};

} // namespace game
