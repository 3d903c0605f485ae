#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

// Reports entering (when enabled) and leaving (when disabled) a scene under the name set in the data.
class AnalyticsSceneMainMenu : public engine::Component {
  public:
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string _nameScene;
};

} // namespace game
