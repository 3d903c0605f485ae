#pragma once
#include "engine/routine/Routine.h"
#include "game/Game/Hepls/HelpSkill.h"

namespace game {

// A booster whose use is a routine that runs a while: a use is refused (nothing spent) while
// the previous one still runs; otherwise it spends, tells the booster views, starts Showing()
// and reports the use. Showing() ends with ShowingEnded().
class ShowingHelpSkill : public HelpSkill {
  public:
    void Active() final;

  protected:
    // What one use shows; its last step is ShowingEnded().
    virtual engine::Routine Showing() = 0;
    // Frees the booster for the next use.
    void ShowingEnded();

  private:
    engine::RoutineHandle _showing;
};

} // namespace game
