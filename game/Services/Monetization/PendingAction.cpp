/*
 * Empties the slot before calling the action, which lets a running action store its successor
 * without losing it.
 */
#include "game/Services/Monetization/PendingAction.h"

#include <utility>

namespace game {

void PendingAction::Set(std::function<void()> action) {
    _action = std::move(action);
}

void PendingAction::Run() {
    if (std::function<void()> action = std::exchange(_action, nullptr))
        action();
}

void PendingAction::RunThen(const std::function<void()>& after) {
    try {
        Run();
    } catch (...) {
        // If this call throws too, its error replaces the action's.
        after();
        throw;
    }
    after();
}

} // namespace game
