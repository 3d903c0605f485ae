#include "GameSetup.h"

namespace game {

void Setup(engine::World& world, engine::AssetDatabase& assets) {
    (void)world;
    (void)assets;
}

}  // namespace game
