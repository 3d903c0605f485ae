#pragma once
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class GameProcessSettings;
class OnLoadScene;
class SoundsStorage;
class StateMashineUI;

// Fills the scope of the level scene "Game".
class GameDI : public engine::Component, public engine::IInstaller {
  public:
    // OnLoadScene under ICurrentLevel only (nothing receives an OnLoadScene), then
    // StateMashineUI, SoundsStorage, GameProcessSettings under their own classes.
    void InstallBindings(engine::ContainerBuilder& builder) override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<OnLoadScene> _onLoadScene;
    engine::Ref<StateMashineUI> _stateMashineUI;
    engine::Ref<SoundsStorage> _soundsStorage;
    engine::Ref<GameProcessSettings> _gameProcess;
};

} // namespace game
