/*
 * Switches sound and time scale together between a paused and a running state.
 */
#include "game/Game/GameProcessSettings.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "game/Sounds/SoundsStorage.h"

namespace game {

void GameProcessSettings::Fields(engine::FieldVisitor& v) {
    engine::Inject(v, "_soundsStorage", _soundsStorage);
}

void GameProcessSettings::Methods(engine::MethodList& m) {
    m.Add("Off", [this] { Off(); });
    m.Add("On", [this] { On(); });
}

void GameProcessSettings::Off() {
    // Storage() throws when nothing was injected, and as it runs first, the time scale is then
    // left untouched.
    Storage().SetGlobalMute(true);
    engine::Time::SetTimeScale(0.0f);
}

void GameProcessSettings::On() {
    Storage().SetGlobalMute(false);
    // Sets normal speed whatever scale was in force before the pause.
    engine::Time::SetTimeScale(1.0f);
}

SoundsStorage& GameProcessSettings::Storage() const {
    if (!_soundsStorage)
        throw engine::MissingObjectError("GameProcessSettings: _soundsStorage is not injected");
    return *_soundsStorage;
}

} // namespace game
