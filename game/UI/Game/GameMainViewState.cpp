/*
 * Ties the countdown to the visibility of the level's main screen, through ITimer events and not a
 * direct timer reference. Start registers the state and enters it at once, so unlike the other
 * screens it does not hide itself first.
 */
#include "game/UI/Game/GameMainViewState.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/ITimer.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace game {

void GameMainViewState::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
}

void GameMainViewState::Start() {
    if (!_stateMashineUI)
        throw engine::MissingObjectError("GameMainViewState on '" + Owner().Path() +
                                         "': _stateMashineUI is not injected");
    // Registered before it is entered, so the machine already knows the state it switches to.
    _stateMashineUI->AddState(this);
    _stateMashineUI->EnterIn(this);
}

void GameMainViewState::Enter() {
    EventBusSystem::EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnStartTimer(); });
    Show();
}

void GameMainViewState::Exit() {
    Hide();
    EventBusSystem::EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnStopTimer(); });
}

} // namespace game
