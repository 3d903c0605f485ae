/*
 * Steps the interface language through a list from data, wrapping at its end; a missing
 * Localization or an empty list is logged and changes nothing.
 */
#include "engine/ui/samples/SampleLanguageSwitch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/localization/Localization.h"

namespace engine {

void SampleLanguageSwitch::Fields(FieldVisitor& v) {
    Field(v, "localization", _localization);
    Field(v, "languages", _languages);
}

void SampleLanguageSwitch::Methods(MethodList& methods) {
    methods.Add("Next", [this] { Next(); });
}

void SampleLanguageSwitch::Next() {
    Localization* localization = _localization.Get();
    if (!localization) {
        Log::Error("SampleLanguageSwitch on '" + Owner().Path() + "', field 'localization': no Localization");
        return;
    }
    // Must come before the search: on an empty list the step below would dereference begin() of an
    // empty vector.
    if (_languages.empty()) {
        Log::Error("SampleLanguageSwitch on '" + Owner().Path() + "', field 'languages': the list is empty");
        return;
    }
    const auto current = std::find(_languages.begin(), _languages.end(), localization->CurrentLanguage());
    // With English and Russian listed, English gives Russian, while Russian or an unlisted
    // language gives English. The end() test comes first because end() + 1 is undefined.
    const auto next =
        current == _languages.end() || current + 1 == _languages.end() ? _languages.begin() : current + 1;
    localization->SetCurrentLanguage(*next);
}

} // namespace engine
