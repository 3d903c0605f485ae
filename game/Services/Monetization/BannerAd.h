#pragma once
#include "engine/scene/Component.h"

namespace engine {
struct AdError;
struct AdInfo;
} // namespace engine

namespace game {

// Shows the bottom banner at its first frame and listens to the banner's six events while
// enabled. Only a load is logged; failures are ignored and never retried.
class BannerAd : public engine::Component {
  public:
    void OnBannerLoaded(const engine::AdInfo& info);
    void OnBannerFailedToLoad(const engine::AdError& error);
    void OnBannerShown(const engine::AdInfo& info);
    void OnBannerShowFailed(const engine::AdError& error);
    void OnBannerClicked(const engine::AdInfo& info);
    void OnBannerExpired(const engine::AdInfo& info);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

} // namespace game
