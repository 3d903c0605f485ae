#pragma once
#include "engine/scene/Component.h"

namespace game {

class ICurrentLevel;

// A tutorial's hint label: stays only on level `_levelNumber`; on any other level its object is
// hidden when created. The text itself is localized scene data.
// Data fields: "_levelNumber"; injected "_currentLevel".
class TutorialHint : public engine::Component {
  public:
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    int _levelNumber = 0;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
