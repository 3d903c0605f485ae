/*
 * Binds six string names to C++ classes in the engine's registries, one asset type and five
 * components.
 */
#include "game/Sounds/RegisterAudioAndLanguage.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Game/GameProcessSettings.h"
#include "game/Localization/LocalizationInitialize.h"
#include "game/Sounds/OnStartPlaySound.h"
#include "game/Sounds/SoundsFabric.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/_trash/SoundEffects.h"

namespace game {

void RegisterAudioAndLanguage() {
    // The catalogue is an asset, not a component, so it goes to the asset registry; SoundsStorage
    // refers to it through its `_soundsFabric` field.
    engine::AssetRegistry::Register<SoundsFabric>("SoundsFabric");
    engine::ComponentRegistry::Register<SoundsStorage>("SoundsStorage");
    engine::ComponentRegistry::Register<OnStartPlaySound>("OnStartPlaySound");
    engine::ComponentRegistry::Register<SoundEffects, engine::AudioSource>("SoundEffects");
    engine::ComponentRegistry::Register<LocalizationInitialize>("LocalizationInitialize");
    engine::ComponentRegistry::Register<GameProcessSettings>("GameProcessSettings");
}

} // namespace game
