#pragma once
#include "engine/core/Event.h"
#include "engine/sdk/ads/AdError.h"
#include "engine/sdk/ads/AdInfo.h"

namespace engine {

// The banner's six callbacks, raised on the main thread.
struct BannerEvents {
    Event<const AdInfo&> Loaded;
    Event<const AdError&> FailedToLoad;
    Event<const AdInfo&> Shown; // the banner became visible
    Event<const AdError&> ShowFailed;
    Event<const AdInfo&> Clicked;
    Event<const AdInfo&> Expired;
};

} // namespace engine
