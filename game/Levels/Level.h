#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Levels/LevelConfiguration.h"

namespace game {

class BoxConteiner;
class ItemsPlaceConteiner;

// The root of a level template and of the live level copied from it. When the live level
// is created it injects its whole tree, inactive objects included, with the level scene's
// container (GameLevelConteinerDI::Instance); with no holder alive it throws
// MissingObjectError and nothing in the level is injected.
class Level : public engine::Component {
  public:
    std::int32_t Number() const { return _configuration.Number; }
    std::int32_t Time() const { return _configuration.Time; }
    const std::string& Name() const { return _configuration.Name; }
    const std::shared_ptr<engine::Sprite>& OpenIcon() const { return _configuration.Open; }
    const std::shared_ptr<engine::Sprite>& CompletedIcon() const { return _configuration.Completed; }
    const std::shared_ptr<engine::Sprite>& ClosedIcon() const { return _configuration.Closed; }
    const std::shared_ptr<engine::Sprite>& Background() const { return _configuration.Background; }
    game::BoxConteiner* BoxConteiner() const { return _boxConteiner.Get(); }
    game::ItemsPlaceConteiner* ItemsPlaceConteiner() const { return _itemsPlaceConteiner.Get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    LevelConfiguration _configuration;
    engine::Ref<game::BoxConteiner> _boxConteiner;
    engine::Ref<game::ItemsPlaceConteiner> _itemsPlaceConteiner;
};

} // namespace game
