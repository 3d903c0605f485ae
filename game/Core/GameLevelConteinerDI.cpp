#include "game/Core/GameLevelConteinerDI.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace game {

void GameLevelConteinerDI::InitHot() {
    // The holder of a replaced scene is gone by now, so each level scene's own holder takes over.
    if (s_instance)
        return;
    s_instance = this;
    Initialize();
}

void GameLevelConteinerDI::Initialize() {
    _container = &Owner().GetScene()->GetContainer();
}

void GameLevelConteinerDI::InjectRecursive(engine::GameObject& gameObject) {
    if (_container == nullptr)
        throw engine::MissingObjectError("GameLevelConteinerDI on '" + Owner().Path() +
                                         "' keeps no container");
    engine::World::InjectTree(gameObject, *_container);
}

} // namespace game
