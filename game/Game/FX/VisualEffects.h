#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiParticleBurst.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/IBoxItem.h"

namespace game {

// Answers each placement with a burst at the place and a star flying to the HUD's star
// counter: UI particle copies made under _conteiner (a screen-space overlay, where world
// units are pixels) at the place's screen point. Counts nothing. Listens while enabled.
// A missing template, container or camera throws MissingObjectError from the placement.
// Stars count only if the star template's "onPlay" calls StarFX.AddStar and this component
// subscribes before the box does (its execution order comes before the level holder's).
// Data fields: "_onItemRoomEffect", "_onSpawnItemEffect" (unused), "_starHUDEffect" (the
// templates), "_conteiner", "_starCoinPoint", "_duration" (seconds a burst copy lives).
class VisualEffects : public engine::Component, public EventBusSystem::GlobalSubscriber<IBoxItem> {
  public:
    static constexpr float StarLifetime = 3.0f;

    void OnAddItemRoom(Item* item) override;
    void OnSpawnItem(Item* item) override;
    void OnSpawnCompleted(Item* item) override;
    void OnTakeItem(Item* item) override;

    // World positions; each copy is destroyed on its own after its lifetime.
    void CreateAddItemEffect(engine::Vec3 position);
    void CreateStarHUDEffect(engine::Vec3 position);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::UiParticleBurst& CopyAt(const engine::Ref<engine::UiParticleBurst>& effect, const char* name,
                                    engine::Vec3 position, float lifetime);

    engine::Ref<engine::UiParticleBurst> _onItemRoomEffect;
    engine::Ref<engine::UiParticleBurst> _onSpawnItemEffect;
    engine::Ref<engine::UiParticleBurst> _starHUDEffect;
    engine::Ref<engine::Transform> _conteiner;
    engine::Ref<engine::Transform> _starCoinPoint;
    float _duration = 2.0f;
};

} // namespace game
