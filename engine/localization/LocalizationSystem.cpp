/*
 * Makes the localization components known to the component registry under the names given here, in
 * a single call.
 */
#include "engine/localization/LocalizationSystem.h"

#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterLocalizationComponents() {
    ComponentRegistry::Register<Localization>("Localization");
    ComponentRegistry::Register<LocalizedText>("LocalizedText");
}

} // namespace engine
