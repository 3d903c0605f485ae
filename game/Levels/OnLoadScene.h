#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/ISceneArgumentHandler.h"
#include "engine/scene/Ref.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"

namespace game {

// The level scene's holder of its level: takes the template the scene was opened with,
// makes the live level from it and serves both as ICurrentLevel. Must sit on an active
// object; the installer registers it under ICurrentLevel only.
class OnLoadScene : public engine::Component,
                    public ICurrentLevel,
                    public engine::ISceneArgumentHandler<game::Level*> {
  public:
    // Copies the template to the scene root at its stored placement (the copy's Level
    // injects its tree inside this call), then keeps the template as Prefab.
    // Throws MissingArgumentError("argument") for no template.
    void OnSceneLoaded(game::Level* argument) override;

    game::Level* Level() const override { return _currentLevel.Get(); }
    game::Level* Prefab() const override { return _prefab.Get(); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<game::Level> _currentLevel;
    engine::Ref<game::Level> _prefab;
};

} // namespace game
