#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "game/Services/Monetization/PendingAction.h"

namespace engine {
struct AdError;
struct AdInfo;
} // namespace engine

namespace game {

class GameProcessSettings;

// The gate a level is left through: runs the continuation at once, or shows a due interstitial
// and runs it once the ad is gone (closed, or its show failed). Play is paused while the ad is
// on screen. One continuation is pending at most; a new gate call replaces it.
class InterstitialAd : public engine::Component {
  public:
    // With no InterstitialTimer alive it throws MissingObjectError after storing the
    // continuation, which then does not run.
    void LoadAd(std::function<void()> callback);
    // Runs the pending continuation, if any, and clears it: it runs at most once.
    void ActiveCallback();
    // Developer test: shows a loaded interstitial, without continuation or cool-down.
    void ShowAd();

    bool HasPendingCallback() const { return _currentCallback.IsSet(); }

    void OnInterstitialLoaded(const engine::AdInfo& info);
    void OnInterstitialFailedToLoad(const engine::AdError& error);
    void OnInterstitialShown(const engine::AdInfo& info);
    void OnInterstitialShowFailed(const engine::AdError& error);
    void OnInterstitialClosed(const engine::AdInfo& info);
    void OnInterstitialClicked(const engine::AdInfo& info);
    void OnInterstitialExpired(const engine::AdInfo& info);

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameProcessSettings& GameProcess() const;

    PendingAction _currentCallback;
    bool _showRequested = false; // a show of ours is under way, not yet closed or failed
    GameProcessSettings* _gameProcess = nullptr;
};

} // namespace game
