/*
 * Counts the colliders inside a trigger and colours the sprite by whether that count is above
 * zero. Enter and exit change the count before calling Tint, which reads it; the sprite and the
 * sound are both optional.
 */
#include "engine/ui/samples/SampleTriggerArea.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

void SampleTriggerArea::Fields(FieldVisitor& v) {
    Field(v, "idleColor", _idleColor);
    Field(v, "occupiedColor", _occupiedColor);
}

// Without this the sprite would keep its own colour until the first enter or exit.
void SampleTriggerArea::Awake() {
    Tint();
}

void SampleTriggerArea::Tint() const {
    if (auto* sprite = GetComponent<SpriteRenderer>())
        sprite->SetColor(_occupants > 0 ? _occupiedColor : _idleColor);
}

// Counted rather than flagged: after two enters and one exit the count is 1, so the occupied
// colour stays.
void SampleTriggerArea::OnTriggerEnter2D(Collider2D&) {
    ++_occupants;
    Tint();
    if (auto* audio = GetComponent<AudioSource>())
        audio->Play();
    Log::Info("Sample: entered");
}

void SampleTriggerArea::OnTriggerExit2D(Collider2D&) {
    // Added while something was inside, this hears that exit without its enter.
    if (_occupants > 0)
        --_occupants;
    Tint();
    Log::Info("Sample: left");
}

} // namespace engine
