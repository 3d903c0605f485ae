/*
 * A country comes either from the override or from a locale name found through the environment
 * lookup and cut down to its territory. Nothing is cached: each question without an override reads
 * the environment again.
 */
#include "engine/platform/locale/DesktopLocaleBridge.h"

#include <cstdlib>

namespace engine {

DesktopLocaleBridge::DesktopLocaleBridge(std::optional<std::string> regionOverride, Environment environment)
    : _override(std::move(regionOverride)), _environment(std::move(environment)) {}

std::string DesktopLocaleBridge::DefaultCountry() {
    if (_override)
        return *_override;
    return CultureRegion();
}

std::string DesktopLocaleBridge::CultureRegion() {
    return CountryOf(ActiveLocale(_environment));
}

std::string DesktopLocaleBridge::CountryOf(std::string_view localeName) {
    // language[_territory][.codeset][@modifier]; "C" and "POSIX" have no territory.
    const std::size_t end = localeName.find_first_of(".@");
    // With neither mark present, end is npos and the whole name stays. Cutting first keeps an
    // underscore in a modifier from passing for a territory: "de@x_y" becomes "de" and gives "".
    const std::string_view base = localeName.substr(0, end);
    const std::size_t underscore = base.find('_');
    if (underscore == std::string_view::npos)
        return "";
    return std::string(base.substr(underscore + 1));
}

std::string DesktopLocaleBridge::ActiveLocale(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Calling an empty std::function would throw, so a missing lookup counts as every variable
        // unset.
        const std::optional<std::string> value = environment ? environment(name) : std::nullopt;
        if (value && !value->empty())
            return *value;
    }
    return "";
}

std::optional<std::string> DesktopLocaleBridge::SystemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

} // namespace engine
