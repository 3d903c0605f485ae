#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class LevelButtonView;
class LevelsFabric;
class UserStorage;

// Builds, at its first frame, one level button per catalogue level, in catalogue order, as
// copies of `_levelButtonView` under its own object (a layout component there places them);
// a button is clickable when its level is opened. Data field "_levelButtonView";
// "_levelsFabric" and "_userStorage" are injected.
class LevelsConteiner : public engine::Component {
  public:
    void Initializer();

    const std::vector<engine::Ref<LevelButtonView>>& LevelsView() const { return _levelsView; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    engine::Ref<LevelButtonView> _levelButtonView;
    std::vector<engine::Ref<LevelButtonView>> _levelsView;
    LevelsFabric* _levelsFabric = nullptr;
    UserStorage* _userStorage = nullptr;
};

} // namespace game
