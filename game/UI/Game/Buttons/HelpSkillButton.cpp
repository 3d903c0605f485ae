/*
 * Ties one booster's button to the profile, the event bus and the screen state machine. Start
 * confirms the profile entry and resolves the purchase screen. After that the badge and the click
 * both read ownership afresh through CurrentHelp, so neither works from a stored copy. A click or
 * bus update that comes before Start has succeeded throws.
 */
#include "game/UI/Game/Buttons/HelpSkillButton.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/SerializeInterface.h"
#include "game/Game/Hepls/HelpSkill.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void HelpSkillButton::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_type", _type);
    SerializeInterface<IStateUI>::Field(v, "_state", _state);
    engine::Field(v, "_hasIcon", _hasIcon);
    engine::Field(v, "_iconOne", _iconOne);
    engine::Field(v, "_iconPlus", _iconPlus);
    engine::Field(v, "_helpSkill", _helpSkill);
    engine::Inject(v, "_userStorage", _userStorage);
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
}

void HelpSkillButton::OnEnable() {
    // The base goes first: it attaches the click listener and throws without a Button, in which
    // case the bus subscription is not made.
    ButtonView::OnEnable();
    EventBusSystem::EventBus::Subscribe(*this);
}

void HelpSkillButton::OnDisable() {
    ButtonView::OnDisable();
    EventBusSystem::EventBus::Unsubscribe(*this);
}

void HelpSkillButton::Start() {
    if (!Storage().User().FindHelp(_type))
        throw engine::MissingArgumentError("_currentHelp");
    // Has to be set before OnUpdateData below, because CurrentHelp throws while it is false.
    _currentHelp = true;
    // The data field holds a game object; its IStateUI is resolved once here and reused by the
    // clicks.
    _stateUI = SerializeInterface<IStateUI>::Resolve(_state);
    OnUpdateData();
}

void HelpSkillButton::OnUpdateData() {
    const bool has = CurrentHelp().Has;
    if (!_hasIcon)
        throw engine::MissingObjectError("HelpSkillButton on '" + Owner().Path() + "': _hasIcon is not set");
    _hasIcon->SetSprite(has ? _iconOne : _iconPlus);
}

void HelpSkillButton::OnClick() {
    // Each branch checks only what it needs, so a button without `_helpSkill` can still open the
    // purchase screen while the booster is not owned.
    if (CurrentHelp().Has) {
        if (!_helpSkill)
            throw engine::MissingObjectError("HelpSkillButton on '" + Owner().Path() +
                                             "': _helpSkill is not set");
        _helpSkill->Active();
        return;
    }
    if (!_stateMashineUI)
        throw engine::MissingObjectError("HelpSkillButton on '" + Owner().Path() +
                                         "': _stateMashineUI is not injected");
    _stateMashineUI->EnterIn(_stateUI.Get());
}

const Help& HelpSkillButton::CurrentHelp() const {
    // The flag is tested first, so the profile is not searched until Start has found the entry. A
    // profile that no longer has the entry ends in the same error.
    const Help* help = _currentHelp ? Storage().User().FindHelp(_type) : nullptr;
    if (!help)
        throw engine::MissingObjectError("HelpSkillButton on '" + Owner().Path() +
                                         "': _currentHelp is not found");
    return *help;
}

UserStorage& HelpSkillButton::Storage() const {
    if (!_userStorage)
        throw engine::MissingObjectError("HelpSkillButton on '" + Owner().Path() +
                                         "': _userStorage is not injected");
    return *_userStorage;
}

} // namespace game
