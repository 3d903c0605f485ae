/*
 * Opens and closes the pause panel and tells IGameView listeners about it over the event bus. The
 * events are named from the listener's side, so Enter raises OnExit and Exit raises OnEnter; keep
 * them paired, or the overlay stays away after the menu closes.
 */
#include "game/UI/Game/GameMenuViewState.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/IGameView.h"

namespace game {

void GameMenuViewState::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
}

void GameMenuViewState::Start() {
    if (!_stateMashineUI)
        throw engine::MissingObjectError("GameMenuViewState on '" + Owner().Path() +
                                         "': _stateMashineUI is not injected");
    _stateMashineUI->AddState(this);
    Hide();
}

void GameMenuViewState::Enter() {
    Show();
    // The covering screen opens: the overlay hears "exit".
    EventBusSystem::EventBus::RaiseEvent<IGameView>([](IGameView& view) { view.OnExit(); });
}

void GameMenuViewState::Exit() {
    Hide();
    EventBusSystem::EventBus::RaiseEvent<IGameView>([](IGameView& view) { view.OnEnter(); });
}

} // namespace game
