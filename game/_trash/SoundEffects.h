#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/_trash/ISoundEffects.h"

namespace game {

// Leftover: plays the audio source of its own object, with the clip the scene
// data gave it, whenever an item is placed. Listens to the bus while enabled.
class SoundEffects : public engine::Component, public EventBusSystem::GlobalSubscriber<ISoundEffects> {
  public:
    void PlayItemOnPlace() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::AudioSource> _audioSource;
};

} // namespace game
