#pragma once
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class GameProcessSettings;
class SoundsStorage;
class StateMashineUI;

// Fills the scope of the scene "MainMenu" with the scene's own services.
class MainMenuDI : public engine::Component, public engine::IInstaller {
  public:
    // StateMashineUI, SoundsStorage, GameProcessSettings, each under its own class.
    void InstallBindings(engine::ContainerBuilder& builder) override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<StateMashineUI> _mashineUI;
    engine::Ref<SoundsStorage> _soundsStorage;
    engine::Ref<GameProcessSettings> _gameProcess;
};

} // namespace game
