/*
 * Registers the four level-play components by name, together with the engine components that Item
 * and ItemPlace require.
 */
#include "game/Game/RegisterLevelPlay.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"
#include "game/Game/ItemsPlaceConteiner.h"

namespace game {

void RegisterLevelPlay() {
    using engine::ComponentRegistry;
    using Collider = engine::Requires<engine::Collider2D, engine::BoxCollider2D>;
    // RegisterGameComponents registers these same four classes with the same names and
    // requirements, so a change to one list belongs in the other too.
    ComponentRegistry::Register<BoxConteiner>("BoxConteiner");
    ComponentRegistry::Register<Item, engine::Rigidbody2D, Collider, engine::SpriteRenderer>("Item");
    ComponentRegistry::Register<ItemPlace, Collider, engine::SpriteRenderer>("ItemPlace");
    ComponentRegistry::Register<ItemsPlaceConteiner>("ItemsPlaceConteiner");
}

} // namespace game
