/*
 * Forwards language reads and changes to the process-wide settings, and supplies a scene's
 * default.
 */
#include "engine/localization/Localization.h"

#include "engine/data/Fields.h"
#include "engine/localization/LocalizationSettings.h"

namespace engine {

const std::string& Localization::CurrentLanguage() const {
    return LocalizationSettings::CurrentLanguage();
}

void Localization::SetCurrentLanguage(const std::string& language) {
    LocalizationSettings::SetCurrentLanguage(language);
}

void Localization::Fields(FieldVisitor& v) {
    Field(v, "defaultLanguage", _defaultLanguage);
}

void Localization::Awake() {
    // With several of these components, the first to wake with a non-empty default sets the
    // language; later ones find it set.
    if (LocalizationSettings::CurrentLanguage().empty())
        LocalizationSettings::SetCurrentLanguage(_defaultLanguage);
}

} // namespace engine
