/*
 * Opens a gift with an animation and grants its contents exactly when it ends, or earlier if the
 * component is disabled first. _isPending links the two paths: Open sets it, Grant clears it, and
 * whichever path comes first does the granting. Only the animation path goes on to show the result
 * in the view.
 */
#include "game/UI/Game/Gift.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Animations/SpriteAnimation.h"
#include "game/Core/CollectionExtension.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Settings/HelpsFactory.h"
#include "game/UI/Game/GiftView.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void Gift::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_icon", _icon);
    engine::Field(v, "_animation", _animation);
    engine::Field(v, "_view", _view);
    engine::Field(v, "_helpsFactory", _helpsFactory);
    engine::Inject(v, "_userStorage", _userStorage);
    engine::Inject(v, "_dataSettingStorage", _dataSettingStorage);
}

void Gift::Methods(engine::MethodList& m) {
    m.Add("Open", [this] { Open(); });
}

void Gift::Open() {
    // Both references are checked before anything changes, so a throw here leaves the icon visible
    // and no gift pending.
    if (!_icon || !_animation)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': " + (_icon ? "_animation" : "_icon") + " is not set");
    _icon->SetEnabled(false);
    // Set before Play, so the completion callback finds the gift pending even if it comes at once.
    _isPending = true;
    // The animation may outlive this component; a dead gift hears nothing.
    _animation->Play([self = engine::Ref<Gift>(this)] {
        if (self)
            self->OnOpened();
    });
}

void Gift::OnOpened() {
    // Already granted when the gift was disabled before the animation ended.
    if (_isPending)
        AddGift();
}

void Gift::AddGift() {
    // Granted before the view is checked, so the reward is already stored when a missing view
    // throws.
    Granted granted = Grant();
    if (!_view)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() + "': _view is not set");
    _view->Open(std::move(granted.icon), granted.gold);
}

// Leaving the screen before the animation ends must not lose the gift.
void Gift::OnDisable() {
    // Stores the reward without opening the view, as the screen is going away.
    if (_isPending)
        Grant();
}

Gift::Granted Gift::Grant() {
    // Cleared first, so a disable or a late animation callback during or after the grant cannot
    // give a second gift.
    _isPending = false;
    if (!_dataSettingStorage)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': _dataSettingStorage is not injected");
    if (!_helpsFactory)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': _helpsFactory is not set");
    UserStorage& storage = Storage();
    const auto& helps = storage.User().Helps;
    if (!helps)
        throw engine::MissingObjectError("Helps");
    std::vector<Help> candidates;
    for (const Help& help : *helps)
        if (!help.Has)
            candidates.push_back(help);

    Granted granted{nullptr, _dataSettingStorage->Game().GoldGift()};
    if (candidates.empty()) {
        // With no booster left to give, the gold doubles, so a GoldGift of 100 pays 200, and the
        // icon stays null.
        granted.gold *= 2;
    } else {
        // The type is copied out of the candidate list, which is not empty here, so the random
        // pick has something to choose from.
        const HelpType type = CollectionExtension::GetRandom(candidates).Type;
        // Looked up first, so a catalogue without the booster changes nothing.
        granted.icon = _helpsFactory->GetHelp(type).Icon;
        storage.AddHelp(type);
    }
    storage.AddGold(granted.gold);
    return granted;
}

UserStorage& Gift::Storage() const {
    if (!_userStorage)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': _userStorage is not injected");
    return *_userStorage;
}

} // namespace game
