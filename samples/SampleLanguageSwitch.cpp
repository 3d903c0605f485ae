/*
 * Steps through a list of language names as a ring and hands the chosen one to a Localization
 * component. With no component or an empty list, Next logs an error naming the field and changes
 * nothing.
 */
#include "samples/SampleLanguageSwitch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/localization/Localization.h"

namespace samples {

void SampleLanguageSwitch::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "localization", _localization);
    engine::Field(v, "languages", _languages);
}

void SampleLanguageSwitch::Methods(engine::MethodList& methods) {
    methods.Add("Next", [this] { Next(); });
}

void SampleLanguageSwitch::Next() {
    engine::Localization* localization = _localization.Get();
    if (!localization) {
        engine::Log::Error("SampleLanguageSwitch on '" + Owner().Path() +
                           "', field 'localization': no Localization");
        return;
    }
    if (_languages.empty()) {
        engine::Log::Error("SampleLanguageSwitch on '" + Owner().Path() +
                           "', field 'languages': the list is empty");
        return;
    }
    const auto current = std::find(_languages.begin(), _languages.end(), localization->CurrentLanguage());
    // With "English" and "Russian", Russian is the last and leads back to English. The list is
    // known to hold something here, so begin() can be dereferenced below.
    const auto next =
        current == _languages.end() || current + 1 == _languages.end() ? _languages.begin() : current + 1;
    localization->SetCurrentLanguage(*next);
}

} // namespace samples
