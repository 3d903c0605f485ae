#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

class ICurrentLevel;

// Reports entering (when enabled) and leaving (when disabled) the level scene. Must be
// enabled after the live level exists, since it reads the level's number then.
class AnalyticsSceneLevel : public engine::Component {
  public:
    static constexpr const char* LevelName = "Level";

    // "Level" when no level service was injected, else "Level_<number>" of the live level.
    // Throws MissingObjectError when the service has no live level.
    std::string GetValue() const;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
