/*
 * Picks the interface language in Awake from the country the platform's locale bridge reports, and
 * sets it on the Localization that the data names. Methods exposes the same step by name, so it
 * can be run again later.
 */
#include "game/Localization/LocalizationInitialize.h"

#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/platform/locale/ILocaleBridge.h"

namespace game {

void LocalizationInitialize::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_localization", _localization);
}

void LocalizationInitialize::Methods(engine::MethodList& m) {
    m.Add("ChangeLenguage", [this] { ChangeLenguage(); });
}

void LocalizationInitialize::Awake() {
    ChangeLenguage();
}

void LocalizationInitialize::ChangeLenguage() {
    // The bridge's failure is not caught: Region keeps its value and nothing is set.
    _region = GetAndroidRegion();
    engine::Log::Info("Region: " + _region);
    // The comparison is exact and case-sensitive: "RU" gives "Russian", while "ru" or an empty
    // string gives "English". _region is already stored here, so it keeps the new country even
    // when Package() throws.
    Package().SetCurrentLanguage(_region == "RU" ? RussinCode : EnglishCode);
}

std::string LocalizationInitialize::GetAndroidRegion() {
    return engine::Platform::Locale().DefaultCountry();
}

void LocalizationInitialize::ChangeRegion(const std::string& region) {
    Package().SetCurrentLanguage(region);
}

std::string LocalizationInitialize::GetPCRegion() {
    return engine::Platform::Locale().CultureRegion();
}

engine::Localization& LocalizationInitialize::Package() const {
    if (!_localization)
        throw engine::MissingObjectError("LocalizationInitialize: _localization is not set");
    return *_localization;
}

} // namespace game
