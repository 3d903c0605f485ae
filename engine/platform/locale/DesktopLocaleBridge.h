#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/locale/ILocaleBridge.h"

namespace engine {

// The desktop's locale: POSIX environment settings (LC_ALL, then LC_MESSAGES,
// then LANG; the first one set and not empty wins), or a country given on the
// command line (the runner's --region), which is answered as given.
class DesktopLocaleBridge final : public ILocaleBridge {
  public:
    // An environment lookup: the variable's value, or nullopt when it is unset.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    explicit DesktopLocaleBridge(std::optional<std::string> regionOverride = std::nullopt,
                                 Environment environment = SystemEnvironment);

    // The override when there is one, else the active locale's territory.
    std::string DefaultCountry() override;
    // The active locale's territory; the override does not apply.
    std::string CultureRegion() override;

    // "ru_RU.UTF-8" -> "RU", "de_DE@euro" -> "DE"; "C", "POSIX", "C.UTF-8", "ru"
    // and "" (no territory) -> "".
    static std::string CountryOf(std::string_view localeName);
    // The locale name that governs messages, "" when none is set.
    static std::string ActiveLocale(const Environment& environment);
    static std::optional<std::string> SystemEnvironment(const char* name);

  private:
    std::optional<std::string> _override;
    Environment _environment;
};

} // namespace engine
