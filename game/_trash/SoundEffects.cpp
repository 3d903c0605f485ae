/*
 * Looks up the audio source once in Awake and plays it on each bus event; OnEnable and OnDisable
 * open and close the subscription as a pair.
 */
#include "game/_trash/SoundEffects.h"

#include "engine/core/Errors.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"

namespace game {

void SoundEffects::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
}

void SoundEffects::OnEnable() {
    EventBusSystem::EventBus::Subscribe(*this);
}

void SoundEffects::OnDisable() {
    EventBusSystem::EventBus::Unsubscribe(*this);
}

void SoundEffects::PlayItemOnPlace() {
    if (!_audioSource)
        throw engine::MissingObjectError("SoundEffects: no audio source on its object");
    _audioSource->Play();
}

} // namespace game
