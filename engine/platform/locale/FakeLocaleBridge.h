#pragma once
#include <optional>
#include <string>

#include "engine/platform/locale/ILocaleBridge.h"

namespace engine {

// A locale bridge for tests and scripted runs: answers a set country, or throws
// LocaleBridgeError on demand, and counts the questions it was asked.
class FakeLocaleBridge final : public ILocaleBridge {
  public:
    explicit FakeLocaleBridge(std::string country = "") : _country(std::move(country)) {}

    // Answers `country` from now on (and stops failing).
    void SetCountry(std::string country);
    // Every question throws LocaleBridgeError(message) until SetCountry.
    void FailWith(std::string message);
    int Calls() const { return _calls; }

    std::string DefaultCountry() override;
    std::string CultureRegion() override;

  private:
    std::string Answer();

    std::string _country;
    std::optional<std::string> _failure;
    int _calls = 0;
};

} // namespace engine
