/*
 * Keeps the registered screens in a list and moves between them, testing the request before
 * touching the current screen.
 */
#include "game/UI/FSM/StateMashineUI.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace game {

void StateMashineUI::AddState(IStateUI* state) {
    _states.emplace_back(state);
}

void StateMashineUI::EnterIn(IStateUI* state) {
    // Identity, not equality: the very object that registered.
    const auto found = std::find_if(_states.begin(), _states.end(),
                                    [state](const engine::Ref<IStateUI>& s) { return s.Get() == state; });
    if (state == nullptr || found == _states.end())
        throw engine::MissingArgumentError("newState");
    // Empty on the first entry. Entering the screen that is already current runs its Exit and then
    // its Enter.
    if (IStateUI* current = _currentState.Get())
        current->Exit();
    _currentState = *found;
    state->Enter();
}

} // namespace game
