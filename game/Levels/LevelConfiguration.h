#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/data/Fields.h"

namespace game {

// The record of one level, edited as part of its template.
struct LevelConfiguration {
    // The catalogue's key, the number on the level map and in analytics event names.
    std::int32_t Number = 0;
    std::string Name;                           // the value of the level-end analytics events
    std::int32_t Time = 0;                      // the countdown, seconds
    std::shared_ptr<engine::Sprite> Open;       // map icon: the highest opened level
    std::shared_ptr<engine::Sprite> Completed;  // map icon: below the highest opened level
    std::shared_ptr<engine::Sprite> Closed;     // map icon: above it
    std::shared_ptr<engine::Sprite> Background; // may be none

    void Fields(engine::FieldVisitor& v) {
        engine::Field(v, "Number", Number);
        engine::Field(v, "Name", Name);
        engine::Field(v, "Time", Time);
        engine::Field(v, "Open", Open);
        engine::Field(v, "Completed", Completed);
        engine::Field(v, "Closed", Closed);
        engine::Field(v, "Background", Background);
    }
};

} // namespace game
