/*
 * Registers the journal's probe components by name, with EarlyProbe given an explicit order of
 * -100.
 */
#include "support/Journal.h"

#include "engine/scene/ComponentRegistry.h"

namespace testing_support {

void RegisterTestComponents() {
    engine::ComponentRegistry::Register<Probe>("Probe");
    engine::ComponentRegistry::Register<EarlyProbe>("EarlyProbe", -100);
}

} // namespace testing_support
