/*
 * Counts the colliders inside the trigger and colors the sprite by whether that count is above
 * zero. Enter and exit both change the count first and then call Tint, which reads it.
 */
#include "samples/SampleTriggerArea.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/graphics/SpriteRenderer.h"

namespace samples {

void SampleTriggerArea::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "idleColor", _idleColor);
    engine::Field(v, "occupiedColor", _occupiedColor);
}

void SampleTriggerArea::Awake() {
    Tint();
}

void SampleTriggerArea::Tint() const {
    // The sprite is optional: without one the count still runs.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(_occupants > 0 ? _occupiedColor : _idleColor);
}

// With two colliders inside, the first to leave brings the count to 1 and the occupied color
// stays.
void SampleTriggerArea::OnTriggerEnter2D(engine::Collider2D&) {
    ++_occupants;
    Tint();
    if (auto* audio = GetComponent<engine::AudioSource>())
        audio->Play();
    engine::Log::Info("Sample: entered");
}

void SampleTriggerArea::OnTriggerExit2D(engine::Collider2D&) {
    // Added while something was inside, this hears that exit without its enter.
    if (_occupants > 0)
        --_occupants;
    Tint();
    engine::Log::Info("Sample: left");
}

} // namespace samples
