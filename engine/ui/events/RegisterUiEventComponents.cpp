/*
 * Ties the type name "Button" used in data to the Button class.
 */
#include "engine/ui/events/RegisterUiEventComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/events/Button.h"

namespace engine {

void RegisterUiEventComponents() {
    ComponentRegistry::Register<Button>("Button");
}

} // namespace engine
