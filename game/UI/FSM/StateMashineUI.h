#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/UI/FSM/IStateUI.h"

namespace game {

// The scene's one screen state machine: at most one registered screen is current, and
// entering another first leaves it. No history, no query, no removal; it owns no screen.
class StateMashineUI : public engine::Component {
  public:
    // Appends the screen; no test for a repeat or for none. Each screen calls it at its first frame.
    void AddState(IStateUI* state);

    // Makes the first registered entry that is this very object current: Exit on the
    // current screen, then Enter on this one. A screen that never registered (or none)
    // throws MissingArgumentError("newState") and changes nothing. A failure in Exit
    // leaves the old screen current; one in Enter comes after the switch.
    void EnterIn(IStateUI* state);

  private:
    std::vector<engine::Ref<IStateUI>> _states;
    engine::Ref<IStateUI> _currentState;
};

} // namespace game
