#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {
struct AdsInitResult;
}

namespace game {

// Starts the ads SDK for interstitials, banners and rewarded videos when created, then
// survives every scene load. IsInit turns true once the SDK reports that it has finished,
// whatever the result; its handler stays subscribed for the life of the SDK.
class AdsInitializer : public engine::Component {
  public:
    AdsInitializer();

    bool IsInit() const { return _isInit; }

    // The start-up step, run when created.
    void InitializeAds();
    void OnInitializationFinished(const engine::AdsInitResult& result);

    // The key's class default is the build's setting; it is never logged.
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override { InitializeAds(); }

  private:
    std::string _appKey;
    bool _isInit = false;
};

} // namespace game
