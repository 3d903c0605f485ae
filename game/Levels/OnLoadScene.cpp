#include "game/Levels/OnLoadScene.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"

namespace game {

void OnLoadScene::OnSceneLoaded(game::Level* argument) {
    if (argument == nullptr)
        throw engine::MissingArgumentError("argument");
    _currentLevel = GetWorld().Instantiate(*argument);
    _prefab = argument;
}

// Only the live level is data; the template arrives with the scene's opening.
void OnLoadScene::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_currentLevel", _currentLevel);
}

} // namespace game
