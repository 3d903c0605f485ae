#pragma once

namespace engine {

// Registers the localization module's components: Localization and LocalizedText.
void RegisterLocalizationComponents();

} // namespace engine
