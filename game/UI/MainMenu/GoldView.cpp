/*
 * Binds the shared counter to the profile's Gold value and its OnGoldChanged event.
 */
#include "game/UI/MainMenu/GoldView.h"

#include "game/UserStorage/UserStorage.h"

namespace game {

engine::Event<int>& GoldView::Notification(UserStorage& storage) const {
    return storage.OnGoldChanged;
}

int GoldView::Total(const UserData& user) const {
    return user.Gold;
}

} // namespace game
