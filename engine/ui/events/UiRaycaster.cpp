/*
 * Lets GraphicRaycaster fill a scratch list, then appends that list, so hits already in the
 * caller's vector stay in front.
 */
#include "engine/ui/events/UiRaycaster.h"

#include "engine/ui/GraphicRaycaster.h"

namespace engine {

void UiRaycaster::Raycast(Vec2 screen, std::vector<GameObject*>& hitsTopMostFirst) {
    GraphicRaycaster::Raycast(_world, screen, _found, _layer);
    hitsTopMostFirst.insert(hitsTopMostFirst.end(), _found.begin(), _found.end());
}

} // namespace engine
