#pragma once
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/Hepls/ShowingHelpSkill.h"
#include "game/Game/IBoxItem.h"

namespace game {

class BoxConteiner;
class ICurrentLevel;
class ItemPlace;
class ItemsPlaceConteiner;
class Level;

// The compass: lights the places of the next `_count` items one after another, each for
// `_delay` seconds, round and round until every place of that list is filled. Refused
// (nothing spent) while a use still runs. A lit place that its item fills is dimmed as the
// item lands, since an ended place can no longer be reached when the wait is over.
// Data fields: those of HelpSkill, "_count", "_delay" (both scene data, no defaults of
// their own); injected "_currentLevel".
class CompassHelpSkill : public ShowingHelpSkill, public EventBusSystem::GlobalSubscriber<IBoxItem> {
  public:
    void OnAddItemRoom(Item* item) override;
    void OnSpawnItem(Item*) override {}
    void OnSpawnCompleted(Item*) override {}
    void OnTakeItem(Item*) override {}

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Showing() override;

  private:
    static game::BoxConteiner& Box(game::Level& level);
    static game::ItemsPlaceConteiner& Places(game::Level& level);

    int _count = 0;
    float _delay = 0.0f;
    // The place lit now; empty between two lights.
    engine::Ref<ItemPlace> _lit;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
