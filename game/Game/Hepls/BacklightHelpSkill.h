#pragma once
#include "game/Game/Hepls/ShowingHelpSkill.h"

namespace game {

class ICurrentLevel;
class ItemsPlaceConteiner;

// The backlight: lights every empty place of the level for `_duration` seconds. Places
// filled meanwhile are left as they are. Refused (nothing spent) while a use still runs.
// Data fields: those of HelpSkill, "_duration" (5); injected "_currentLevel".
class BacklightHelpSkill : public ShowingHelpSkill {
  public:
    void Fields(engine::FieldVisitor& v) override;

  protected:
    engine::Routine Showing() override;

  private:
    game::ItemsPlaceConteiner& Places() const;

    float _duration = 5.0f;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
