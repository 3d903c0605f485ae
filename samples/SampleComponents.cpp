/*
 * Ties each sample component class to the type name that data uses for it. The strings are the
 * contract with the data: a class can be renamed freely, a string only together with the data.
 */
#include "samples/SampleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "samples/SampleDraggable.h"
#include "samples/SampleLanguageSwitch.h"
#include "samples/SampleTriggerArea.h"
#include "samples/TweenAlphaLoop.h"

namespace samples {

void RegisterSampleComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SampleDraggable>("SampleDraggable");
    ComponentRegistry::Register<SampleTriggerArea>("SampleTriggerArea");
    ComponentRegistry::Register<SampleLanguageSwitch>("SampleLanguageSwitch");
    ComponentRegistry::Register<TweenAlphaLoop>("TweenAlphaLoop");
}

} // namespace samples
