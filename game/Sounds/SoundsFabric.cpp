/*
 * Draws a random clip for a kind by filtering the catalogue first.
 */
#include "game/Sounds/SoundsFabric.h"

#include "game/Core/CollectionExtension.h"

namespace game {

std::shared_ptr<engine::AudioClip> SoundsFabric::GetClip(SoundsType type) const {
    std::vector<const SoundModel*> ofType;
    for (const SoundModel& model : _sounds)
        if (model.Type == type)
            ofType.push_back(&model);
    // An empty `ofType` makes GetRandom throw, so nothing is dereferenced then.
    return CollectionExtension::GetRandom(ofType)->Clip;
}

} // namespace game
