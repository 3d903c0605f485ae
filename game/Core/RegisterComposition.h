#pragma once

namespace game {

// Registers the composition's component and asset classes: scopes and installers, tuning
// data, the level catalogue and holder, the screen state machine, the analytics reporter
// and the ads start-up. The level scene's execution orders are data (ExecutionOrder.json).
void RegisterComposition();

} // namespace game
