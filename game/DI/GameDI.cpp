/*
 * Carries four references from the component's fields into the scene's container: InstallBindings
 * reads what Fields has filled, so the fields must be set first.
 */
#include "game/DI/GameDI.h"

#include "engine/data/Fields.h"
#include "game/Game/GameProcessSettings.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/OnLoadScene.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace game {

void GameDI::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_onLoadScene", _onLoadScene);
    engine::Field(v, "_stateMashineUI", _stateMashineUI);
    engine::Field(v, "_soundsStorage", _soundsStorage);
    engine::Field(v, "_gameProcess", _gameProcess);
}

void GameDI::InstallBindings(engine::ContainerBuilder& builder) {
    // The explicit type makes the interface the key; the calls below name none.
    builder.RegisterInstanceAs<ICurrentLevel>(_onLoadScene.Get());
    builder.RegisterInstance(_stateMashineUI.Get());
    builder.RegisterInstance(_soundsStorage.Get());
    builder.RegisterInstance(_gameProcess.Get());
}

} // namespace game
