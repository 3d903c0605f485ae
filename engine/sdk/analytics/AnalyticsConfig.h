#pragma once

namespace engine {

// The analytics SDK's start options. Every option not set keeps its default.
struct AnalyticsConfig {
    // Count the first activation on this device as an update of an earlier installation
    // rather than as a new install.
    bool firstActivationAsUpdate = false;
};

} // namespace engine
