#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/IGameSession.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// The HUD's count of the stars earned in this play, its own count (nobody reads it). Until the
// first star the label shows what the scene gave it. Listens to the bus while enabled.
class StarsGameView : public engine::Component, public EventBusSystem::GlobalSubscriber<IGameSession> {
  public:
    void OnCompleteLevel() override {}
    // One more star; the label shows the count in decimal digits.
    void OnAddStar() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::Image> _starIcon;
    engine::Ref<engine::Text> _countText;
    int _starsCount = 0;
};

} // namespace game
