/*
 * Binds component names to the classes that implement them, so that objects described in data can
 * ask for these components by name.
 */
#include "game/Animations/RegisterAnimations.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/Animations/FloatingAnimation.h"
#include "game/Animations/ImageAdapter.h"
#include "game/Animations/SpriteAnimation.h"
#include "game/Animations/SpriteRendererAdapter.h"
#include "game/Game/FX/SpriteDistorter.h"
#include "game/Game/FX/StarFX.h"
#include "game/Game/FX/VisualEffects.h"

namespace game {

void RegisterAnimations() {
    using engine::ComponentRegistry;
    // The string is the key the registry gets for the class, so renaming a class must leave it
    // alone or data using the old name stops matching.
    ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation");
    // The extra type is the widget this adapter draws through.
    ComponentRegistry::Register<ImageAdapter, engine::Image>("ImageAdapter");
    ComponentRegistry::Register<SpriteRendererAdapter, engine::SpriteRenderer>("SpriteRendererAdapter");
    ComponentRegistry::Register<FloatingAnimation>("FloatingAnimation");
    ComponentRegistry::Register<VisualEffects>("VisualEffects");
    ComponentRegistry::Register<StarFX>("StarFX");
    ComponentRegistry::Register<SpriteDistorter>("SpriteDistorter");
}

} // namespace game
