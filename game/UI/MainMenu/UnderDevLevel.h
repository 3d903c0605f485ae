#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class UserStorage;

// Marks the place of a level still in development: when created with `_levelNumber` equal to
// the profile's OpenedLevels it logs "Open: <n>", hides `_lock` and shows `_dev`; otherwise both
// keep their scene state. Data fields "_levelNumber", "_lock", "_dev"; "_userStorage" injected.
class UnderDevLevel : public engine::Component {
  public:
    void Show();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    int _levelNumber = 1;
    engine::Ref<engine::GameObject> _lock;
    engine::Ref<engine::GameObject> _dev;
    UserStorage* _userStorage = nullptr;
};

} // namespace game
