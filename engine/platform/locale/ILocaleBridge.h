#pragma once
#include <string>

namespace engine {

// What the device says about where it is. Main thread only. Either call may
// throw (LocaleBridgeError) when the platform cannot answer; callers decide
// whether that is caught.
class ILocaleBridge {
  public:
    virtual ~ILocaleBridge() = default;

    // The country of the device's default locale: normally an upper-case
    // two-letter code ("RU"), possibly empty.
    virtual std::string DefaultCountry() = 0;
    // The two-letter region of the process's own culture settings, possibly empty.
    virtual std::string CultureRegion() = 0;
};

} // namespace engine
