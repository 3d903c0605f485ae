#pragma once

namespace game {

// Registers the sound service, the scene music, the leftover placement sound, the
// interface-language start-up and the play pause, and the SoundsFabric asset.
// Needs engine::RegisterAudioComponents() and engine::RegisterLocalizationComponents().
void RegisterAudioAndLanguage();

} // namespace game
