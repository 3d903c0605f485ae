/*
 * Plays the sound kind set in the scene data once the component starts, through an injected
 * SoundsStorage that is checked at each use.
 */
#include "game/Sounds/OnStartPlaySound.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Sounds/SoundsStorage.h"

namespace game {

void OnStartPlaySound::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_type", _type);
    engine::Inject(v, "_soundsStorage", _soundsStorage);
}

void OnStartPlaySound::Methods(engine::MethodList& m) {
    m.Add("PlaySound_Test", [this] { PlaySound_Test(); });
}

void OnStartPlaySound::Start() {
    Storage().PlaySound(_type);
}

void OnStartPlaySound::MuteSound_Test(bool mute) {
    Storage().MuteSounds(mute);
}

// Ignores `_type` and plays the menu music, replacing whatever the sounds channel was playing.
void OnStartPlaySound::PlaySound_Test() {
    Storage().PlaySound(SoundsType::MainMenuBackground);
}

SoundsStorage& OnStartPlaySound::Storage() const {
    if (!_soundsStorage)
        throw engine::MissingObjectError("OnStartPlaySound: _soundsStorage is not injected");
    return *_soundsStorage;
}

} // namespace game
