#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/ITimer.h"
#include "game/UI/Game/IGameProgress.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// The HUD's countdown text, progress bar (a filled image) and freeze icon. Listens to the bus
// while enabled. The icon's image is switched off when created and shown only during a freeze.
// A missing reference is a MissingObjectError of the handler that needs it.
class ProgressView : public engine::Component,
                     public EventBusSystem::GlobalSubscriber<IGameProgress, ITimer> {
  public:
    void OnChangeTimer(const std::string& time) override;
    void OnChangeProgress(float value) override;
    void OnFreezeOn() override;
    void OnFreezeOff() override;
    void OnStartTimer() override {}
    void OnStopTimer() override {}

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Image& FreezeIcon() const;

    engine::Ref<engine::Image> _freezeIcon;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Image> _slider;
};

} // namespace game
