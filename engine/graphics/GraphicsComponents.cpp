/*
 * Ties the type names used in scene data to component classes; run it before TreeBuilder meets
 * those names.
 */
#include "engine/graphics/GraphicsComponents.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterGraphicsComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
}

} // namespace engine
