/*
 * Decides when the freeze offer appears. Two triggers, the routine begun in Start and the end of a
 * freeze announced on the event bus, meet in TryOffer, which asks the storage afresh each time, so
 * a player who has gained a freeze in the meantime is not interrupted. ShowFreeze itself checks
 * neither the active flag nor the storage.
 */
#include "game/Services/Monetization/Offers.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/HelpBueViewState.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void Offers::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_helpBueViewState", _helpBueViewState);
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
    engine::Inject(v, "_userStorage", _userStorage);
}

// Whichever component of the screen's object is a screen; none leaves EnterIn to refuse it.
void Offers::Awake() {
    if (HelpBueViewState* view = _helpBueViewState.Get())
        _bueStateUI = view->Owner().GetComponent<IStateUI>();
}

// A freeze that ends while this component is disabled goes unheard and is not made up for later.
void Offers::OnEnable() {
    EventBusSystem::EventBus::Subscribe(*this);
}

void Offers::OnDisable() {
    EventBusSystem::EventBus::Unsubscribe(*this);
}

void Offers::Start() {
    StartRoutine(FirstOffer());
}

// Scaled time: the first offer waits while play is paused.
engine::Routine Offers::FirstOffer() {
    co_await engine::WaitForSeconds(1.0f);
    TryOffer();
}

void Offers::OnFreezeOff() {
    TryOffer();
}

void Offers::TryOffer() {
    if (_isActive && !Storage().HasHelp(HelpType::Freeze))
        ShowFreeze();
}

// The booster is selected before the screen is entered. A missing screen throws in BueView, before
// the state machine is touched.
void Offers::ShowFreeze() {
    BueView().SetHelp(HelpType::Freeze);
    StateMashine().EnterIn(_bueStateUI.Get());
}

HelpBueViewState& Offers::BueView() const {
    if (!_helpBueViewState)
        throw engine::MissingObjectError("Offers on '" + Owner().Path() + "': _helpBueViewState is not set");
    return *_helpBueViewState;
}

UserStorage& Offers::Storage() const {
    if (!_userStorage)
        throw engine::MissingObjectError("Offers: _userStorage is not injected");
    return *_userStorage;
}

StateMashineUI& Offers::StateMashine() const {
    if (!_stateMashineUI)
        throw engine::MissingObjectError("Offers: _stateMashineUI is not injected");
    return *_stateMashineUI;
}

} // namespace game
