/*
 * Both questions share one answer path, where a stored failure outranks the country until
 * SetCountry clears it.
 */
#include "engine/platform/locale/FakeLocaleBridge.h"

#include "engine/platform/locale/LocaleBridgeError.h"

namespace engine {

void FakeLocaleBridge::SetCountry(std::string country) {
    _country = std::move(country);
    _failure.reset();
}

void FakeLocaleBridge::FailWith(std::string message) {
    _failure = std::move(message);
}

std::string FakeLocaleBridge::DefaultCountry() {
    return Answer();
}

std::string FakeLocaleBridge::CultureRegion() {
    return Answer();
}

std::string FakeLocaleBridge::Answer() {
    // Counted before the throw, so failed questions show in Calls() too.
    ++_calls;
    if (_failure)
        throw LocaleBridgeError(*_failure);
    return _country;
}

} // namespace engine
