/*
 * Shows one integer of the profile on a label, while the subclass names the label field and picks
 * the event and the total. Start pushes the stored total through UpdateData and the event later
 * calls the same method, so both paths share its label check.
 */
#include "game/UI/MainMenu/CounterView.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

using ValueHandler = engine::Delegate<void(int)>;

void CounterView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, LabelField(), _label);
    engine::Inject(v, "_userStorage", _userStorage);
}

void CounterView::OnEnable() {
    Notification(Storage()).Subscribe(ValueHandler::Of<&CounterView::UpdateData>(this));
}

void CounterView::OnDisable() {
    // Tested directly because Storage() would throw here; without the service OnEnable throws
    // before it subscribes, so there is nothing to remove.
    if (_userStorage != nullptr)
        Notification(*_userStorage).Unsubscribe(ValueHandler::Of<&CounterView::UpdateData>(this));
}

void CounterView::Start() {
    UpdateData(Total(Storage().User()));
}

void CounterView::UpdateData(int value) {
    if (!_label)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() + "': " + LabelField() +
                                         " is not set");
    _label->SetText(std::to_string(value));
}

UserStorage& CounterView::Storage() const {
    if (_userStorage == nullptr)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': _userStorage is not injected");
    return *_userStorage;
}

} // namespace game
