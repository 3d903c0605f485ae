/*
 * Turns a placement report into two short-lived UI copies. OnAddItemRoom reads the item's world
 * position and hands it to both Create methods, which differ in template and lifetime and share
 * CopyAt for the checks, the conversion to screen space, the copying and the timed removal. No
 * copy is remembered here, so overlapping placements do not disturb each other.
 */
#include "game/Game/FX/VisualEffects.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/Item.h"

namespace game {

using EventBusSystem::EventBus;

void VisualEffects::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_onItemRoomEffect", _onItemRoomEffect);
    engine::Field(v, "_onSpawnItemEffect", _onSpawnItemEffect);
    engine::Field(v, "_starHUDEffect", _starHUDEffect);
    engine::Field(v, "_conteiner", _conteiner);
    engine::Field(v, "_starCoinPoint", _starCoinPoint);
    engine::Field(v, "_duration", _duration);
}

void VisualEffects::OnEnable() {
    EventBus::Subscribe(*this);
}

void VisualEffects::OnDisable() {
    EventBus::Unsubscribe(*this);
}

void VisualEffects::OnAddItemRoom(Item* item) {
    if (item == nullptr)
        throw engine::MissingArgumentError("item");
    // The item has already been snapped into its place, so this is the place's position.
    const engine::Vec3 position = item->GetTransform().Position();
    // The burst goes first: if its template is missing, the throw leaves the star unmade as well.
    CreateAddItemEffect(position);
    CreateStarHUDEffect(position);
}

void VisualEffects::OnSpawnItem(Item* item) {
    (void)item;
}

void VisualEffects::OnSpawnCompleted(Item* item) {
    (void)item;
}

void VisualEffects::OnTakeItem(Item* item) {
    (void)item;
}

void VisualEffects::CreateAddItemEffect(engine::Vec3 position) {
    CopyAt(_onItemRoomEffect, "_onItemRoomEffect", position, _duration);
}

void VisualEffects::CreateStarHUDEffect(engine::Vec3 position) {
    engine::UiParticleBurst& star = CopyAt(_starHUDEffect, "_starHUDEffect", position, StarLifetime);
    // Set on the copy, so the template keeps its own settings.
    star.SetAttractor(_starCoinPoint.Get());
}

// The name is used only in error texts, to tell which template field is at fault. The returned
// reference is good only until the timed destroy removes the copy.
engine::UiParticleBurst& VisualEffects::CopyAt(const engine::Ref<engine::UiParticleBurst>& effect,
                                               const char* name, engine::Vec3 position, float lifetime) {
    const std::string self = "VisualEffects '" + Owner().Path() + "': ";
    if (!effect)
        throw engine::MissingObjectError(self + name + " is not set");
    if (!_conteiner)
        throw engine::MissingObjectError(self + "_conteiner is not set");
    engine::World& world = GetWorld();
    const engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr)
        throw engine::MissingObjectError(self + "no main camera");
    // In a screen-space overlay world units are pixels, so the screen point is the spot.
    const engine::Vec3 screen = camera->WorldToScreenPoint(position);
    engine::UiParticleBurst* copy = world.Instantiate(*effect, &_conteiner->Owner());
    if (copy == nullptr)
        throw engine::MissingObjectError(self + "the copy of " + name + " has no UiParticleBurst");
    // The z from WorldToScreenPoint is dropped so that the copy lies in the overlay's plane
    // whatever the item's depth.
    copy->GetTransform().SetPosition({screen.x, screen.y, 0.0f});
    // Scheduled at creation, so callers have nothing to clean up.
    world.Destroy(&copy->Owner(), lifetime);
    return *copy;
}

} // namespace game
