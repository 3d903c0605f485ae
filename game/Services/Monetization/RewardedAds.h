#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "game/Services/Monetization/PendingAction.h"

namespace engine {
struct AdError;
struct AdInfo;
struct AdReward;
} // namespace engine

namespace game {

class GameProcessSettings;

// Shows a rewarded video when one is loaded and runs the request's completion only when the
// video was watched to its end, at most once per request. Only the latest request can complete.
// Play is paused while the video is on screen. Keep one runner per scene: every enabled runner
// hears every rewarded event.
class RewardedAds : public engine::Component {
  public:
    // Stores the completion (replacing any earlier one), then shows a loaded video; with none
    // loaded nothing more happens and the caller is not told.
    void ShowAd(std::function<void()> onComplete);

    bool HasPendingCompletion() const { return _currentCompleded.IsSet(); }

    void OnRewardedVideoLoaded(const engine::AdInfo& info);
    void OnRewardedVideoFailedToLoad(const engine::AdError& error);
    void OnRewardedVideoShown(const engine::AdInfo& info);
    void OnRewardedVideoShowFailed(const engine::AdError& error);
    void OnRewardedVideoClosed(const engine::AdInfo& info);
    // Logs, runs and clears the pending completion, then resumes play even when it throws
    // (the error goes on to the caller, which logs it).
    void OnRewardedVideoFinished(const engine::AdReward& reward);
    void OnRewardedVideoClicked(const engine::AdInfo& info);
    void OnRewardedVideoExpired(const engine::AdInfo& info);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameProcessSettings& GameProcess() const;

    PendingAction _currentCompleded;
    GameProcessSettings* _gameProcess = nullptr;
};

} // namespace game
