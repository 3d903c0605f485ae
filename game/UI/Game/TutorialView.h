#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/UI/Game/IGameView.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ICurrentLevel;

// The tutorial overlay of the first levels: when created it destroys its own object on a level
// numbered above `_lastLevel`; elsewhere it turns transparent while a covering screen is open
// (opacity only). Without a live level its creation throws MissingObjectError and it stays.
class TutorialView : public engine::Component, public EventBusSystem::GlobalSubscriber<IGameView> {
  public:
    void OnEnter() override;
    void OnExit() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetAlpha(float alpha);

    int _lastLevel = 3;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
