#include "game/Game/Hepls/ShowingHelpSkill.h"

namespace game {

void ShowingHelpSkill::Active() {
    if (_showing)
        return;
    if (!TrySpend())
        return;
    RaiseUpdateData();
    _showing = StartRoutine(Showing());
    SendAnalyticLog();
}

// The handle outlives its routine, so "free again" has to be said explicitly.
void ShowingHelpSkill::ShowingEnded() {
    _showing.Reset();
}

} // namespace game
