#pragma once
#include "engine/routine/Routine.h"
#include "game/Game/Hepls/HelpSkill.h"

namespace game {

class ICurrentLevel;
class ItemsPlaceConteiner;

// The backlight: lights every empty place of the level for `_duration` seconds. Places
// filled meanwhile are left as they are. Refused (nothing spent) while a use still runs.
// Data fields: those of HelpSkill, "_duration" (5); injected "_currentLevel".
class BacklightHelpSkill : public HelpSkill {
  public:
    void Active() override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Routine Showing();
    game::ItemsPlaceConteiner& Places() const;

    float _duration = 5.0f;
    engine::RoutineHandle _showing;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
