/*
 * Sends the stop over the bus to the ITimer subscribers, the counterpart of CloseGameMenuButton.
 */
#include "game/UI/Game/Buttons/GameMenuButton.h"

#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/ITimer.h"

namespace game {

void GameMenuButton::OnClick() {
    EventBusSystem::EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnStopTimer(); });
}

} // namespace game
