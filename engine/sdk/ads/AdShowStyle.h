#pragma once

namespace engine {

// How Show presents an ad; the mediation SDK's own numbers.
enum class AdShowStyle { Interstitial = 1, BannerBottom = 2, RewardedVideo = 32 };

} // namespace engine
