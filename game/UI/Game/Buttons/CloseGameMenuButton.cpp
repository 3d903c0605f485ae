/*
 * Turns a click into a bus event, so the button needs no reference to the countdown.
 */
#include "game/UI/Game/Buttons/CloseGameMenuButton.h"

#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/ITimer.h"

namespace game {

void CloseGameMenuButton::OnClick() {
    EventBusSystem::EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnStartTimer(); });
}

} // namespace game
