#pragma once
#include <string>
#include <vector>

#include "engine/sdk/ads/AdReward.h"
#include "engine/sdk/ads/AdShowOutcome.h"
#include "engine/sdk/ads/AdType.h"

namespace engine {

// How the simulated ads SDK behaves; tests and the headless runner script it. Delays are
// frames as MainThreadQueue::PostAfterFrames counts them (the queue drains once a frame).
struct AdsSimulation {
    int initDelayFrames = 30;
    int loadDelayFrames = 60;
    int onScreenFrames = 300;      // a full-screen ad ends by itself after this long
    int closableAfterFrames = 180; // the player's close button appears after this long
    bool finishedBeforeClosed = true;
    std::vector<std::string> initErrors; // carried by the initialised event; ads still work
    bool interstitialNoFill = false;     // loads of that type completing from now on fail
    bool bannerNoFill = false;
    bool rewardedNoFill = false;
    AdShowOutcome interstitialOutcome = AdShowOutcome::Completed; // unless SetNext... says otherwise
    AdShowOutcome rewardedOutcome = AdShowOutcome::Completed;
    AdReward reward;

    void SetNoFill(AdType type, bool noFill) {
        switch (type) {
        case AdType::Interstitial:
            interstitialNoFill = noFill;
            break;
        case AdType::Banner:
            bannerNoFill = noFill;
            break;
        case AdType::Rewarded:
            rewardedNoFill = noFill;
            break;
        }
    }
    bool NoFill(AdType type) const {
        switch (type) {
        case AdType::Interstitial:
            return interstitialNoFill;
        case AdType::Banner:
            return bannerNoFill;
        case AdType::Rewarded:
            return rewardedNoFill;
        }
        return false;
    }
};

} // namespace engine
