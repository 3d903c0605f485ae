/*
 * Ties three sample component classes to the names data uses for them; the strings are what data
 * must match, so renaming a class leaves them alone.
 */
#include "engine/ui/samples/SampleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/samples/SampleDraggable.h"
#include "engine/ui/samples/SampleLanguageSwitch.h"
#include "engine/ui/samples/SampleTriggerArea.h"

namespace engine {

void RegisterSampleComponents() {
    ComponentRegistry::Register<SampleDraggable>("SampleDraggable");
    ComponentRegistry::Register<SampleTriggerArea>("SampleTriggerArea");
    ComponentRegistry::Register<SampleLanguageSwitch>("SampleLanguageSwitch");
}

} // namespace engine
