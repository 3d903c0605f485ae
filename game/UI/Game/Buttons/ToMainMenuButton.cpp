#include "game/UI/Game/Buttons/ToMainMenuButton.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AELevelProgress.h"
#include "game/Services/Monetization/InterstitialAd.h"

namespace game {

void ToMainMenuButton::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_interstitialAd", _interstitialAd);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void ToMainMenuButton::OnClick() {
    const game::Level* level = _currentLevel ? _currentLevel->Level() : nullptr;
    if (!level)
        throw engine::MissingObjectError("ToMainMenuButton on '" + Owner().Path() + "': no live level");
    AnalyticsSystem::Instance().SendEvent(AELevelProgress(ParamLevelProgress::ToMainMenu, level->Name()));
    if (!_interstitialAd)
        throw engine::MissingObjectError("ToMainMenuButton on '" + Owner().Path() +
                                         "': _interstitialAd is not set");
    _interstitialAd->LoadAd([self = engine::Ref<ToMainMenuButton>(this)] {
        if (self)
            self->LoadMainMenu();
    });
}

void ToMainMenuButton::LoadMainMenu() {
    GetWorld().LoadScene("MainMenu");
}

} // namespace game
