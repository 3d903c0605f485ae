/*
 * Requests one engine garbage collection per Awake call and keeps no state.
 */
#include "game/Core/GCCleaning.h"

#include "engine/core/GarbageCollector.h"

namespace game {

void GCCleaning::Awake() {
    engine::GarbageCollector::Collect();
}

} // namespace game
