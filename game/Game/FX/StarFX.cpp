/*
 * Passes each AddStar call on to the IGameSession subscribers through the event bus and keeps no
 * count itself.
 */
#include "game/Game/FX/StarFX.h"

#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/IGameSession.h"

namespace game {

void StarFX::AddStar() {
    EventBusSystem::EventBus::RaiseEvent<IGameSession>([](IGameSession& session) { session.OnAddStar(); });
}

void StarFX::Methods(engine::MethodList& methods) {
    methods.Add("AddStar", [this] { AddStar(); });
}

} // namespace game
