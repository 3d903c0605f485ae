/*
 * Binds the shared counter to the profile's Stars value and its OnStarChanged event.
 */
#include "game/UI/MainMenu/StarsView.h"

#include "game/UserStorage/UserStorage.h"

namespace game {

engine::Event<int>& StarsView::Notification(UserStorage& storage) const {
    return storage.OnStarChanged;
}

int StarsView::Total(const UserData& user) const {
    return user.Stars;
}

} // namespace game
