#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Sounds/SoundModel.h"

namespace game {

// The sound catalogue asset ("Marrowby/SoundsFabric"); several entries may share a
// kind, and a kind may have none. Read-only at run time.
class SoundsFabric : public engine::Asset {
  public:
    SoundsFabric() = default;
    explicit SoundsFabric(std::vector<SoundModel> sounds) : _sounds(std::move(sounds)) {}

    // A clip of that kind, drawn anew on every call among the kind's entries in list
    // order; empty when the drawn entry has no clip. A kind with no entry throws
    // MissingObjectError("List not found").
    std::shared_ptr<engine::AudioClip> GetClip(SoundsType type) const;

    void Fields(engine::FieldVisitor& v) override { engine::Field(v, "_sounds", _sounds); }

  private:
    std::vector<SoundModel> _sounds;
};

} // namespace game
