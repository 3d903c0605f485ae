#include "game/UI/Game/Buttons/RestartLevelButton.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AELevelProgress.h"
#include "game/Services/Monetization/InterstitialAd.h"

namespace game {

void RestartLevelButton::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_interstitialAd", _interstitialAd);
    engine::Inject(v, "_levelInfo", _levelInfo);
}

void RestartLevelButton::OnClick() {
    const game::Level* level = _levelInfo ? _levelInfo->Level() : nullptr;
    if (!level)
        throw engine::MissingObjectError("RestartLevelButton on '" + Owner().Path() + "': no live level");
    AnalyticsSystem::Instance().SendEvent(AELevelProgress(ParamLevelProgress::Restart, level->Name()));
    if (!_interstitialAd)
        throw engine::MissingObjectError("RestartLevelButton on '" + Owner().Path() +
                                         "': _interstitialAd is not set");
    // The gate may run the continuation later (after an ad); by then this button may be gone.
    _interstitialAd->LoadAd([self = engine::Ref<RestartLevelButton>(this)] {
        if (self)
            self->RestartGameLevel();
    });
}

void RestartLevelButton::RestartGameLevel() {
    game::Level* prefab = _levelInfo ? _levelInfo->Prefab() : nullptr;
    if (!prefab)
        throw engine::MissingObjectError("RestartLevelButton on '" + Owner().Path() + "': no level template");
    GetWorld().LoadScene<game::Level*>("Game", prefab);
}

} // namespace game
