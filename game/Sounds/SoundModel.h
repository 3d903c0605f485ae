#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/data/Fields.h"
#include "game/Sounds/SoundsType.h"

namespace game {

// One catalogue entry: a clip (may be absent) and the kind it plays for.
struct SoundModel {
    std::shared_ptr<engine::AudioClip> Clip;
    SoundsType Type = SoundsType::MainMenuBackground;

    void Fields(engine::FieldVisitor& v) {
        engine::Field(v, "Clip", Clip);
        engine::Field(v, "Type", Type);
    }
};

} // namespace game
