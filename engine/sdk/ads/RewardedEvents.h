#pragma once
#include "engine/core/Event.h"
#include "engine/sdk/ads/AdReward.h"
#include "engine/sdk/ads/FullScreenAdEvents.h"

namespace engine {

// A rewarded video's eight callbacks: the full-screen seven plus Finished, raised only
// when the video played to its end (before or after Closed; handlers must accept both).
struct RewardedEvents : FullScreenAdEvents {
    Event<const AdReward&> Finished;
};

} // namespace engine
