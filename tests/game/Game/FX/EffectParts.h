#pragma once
#include <string>

namespace fx_test {

// The level scene's effect parts, as entries of a scene's object list: a camera, an overlay canvas
// with the effects' container, the HUD's star icon and the two templates (inactive, under a
// holder; a star copy bursts `starParticles`), and StarFX bound to each star copy's start.
inline std::string EffectParts(int starParticles) {
    return R"(
          {"name": "Camera", "transform": {"position": [0, 0, -10]},
           "components": [{"type": "Camera", "fields": {"mainCamera": true}}]},
          {"name": "Hud", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
            {"name": "Fx", "components": [{"type": "RectTransform"}]},
            {"name": "StarIcon", "transform": {"position": [500, 40, 0]}},
            {"name": "Templates", "active": false, "children": [
              {"name": "Burst", "components": [{"type": "UiParticleBurst", "fields": {"count": 12}}]},
              {"name": "Star", "components": [{"type": "UiParticleBurst", "fields": {"count": )" +
           std::to_string(starParticles) + R"(, "duration": 1,
                 "onPlay": [{"target": "Stars", "component": "StarFX", "method": "AddStar"}]}}]}]}]},
          {"name": "Stars", "components": [{"type": "StarFX"}]})";
}

} // namespace fx_test
