#include "game/UI/Game/Buttons/LeaveLevelButton.h"

#include "engine/data/Fields.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AELevelProgress.h"
#include "game/Services/Monetization/InterstitialAd.h"
#include "game/UI/RequireField.h"

namespace game {

void LeaveLevelButton::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_interstitialAd", _interstitialAd);
}

void LeaveLevelButton::OnClick() {
    const game::Level& level = LiveLevel(CurrentLevel(), *this);
    AnalyticsSystem::Instance().SendEvent(AELevelProgress(Progress(), level.Name()));
    // The gate may run the continuation later (after an ad); by then this button may be gone.
    RequireField(*this, _interstitialAd, "_interstitialAd")
        .LoadAd([self = engine::Ref<LeaveLevelButton>(this)] {
            if (self)
                self->AfterAd();
        });
}

} // namespace game
