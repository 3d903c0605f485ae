/*
 * Passes three references from the component's fields to the container builder as raw pointers, so
 * Fields must have filled them before InstallBindings runs.
 */
#include "game/DI/MainMenuDI.h"

#include "engine/data/Fields.h"
#include "game/Game/GameProcessSettings.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace game {

void MainMenuDI::Fields(engine::FieldVisitor& v) {
    // GameDI uses the key _stateMashineUI for the same type.
    engine::Field(v, "_mashineUI", _mashineUI);
    engine::Field(v, "_soundsStorage", _soundsStorage);
    engine::Field(v, "_gameProcess", _gameProcess);
}

void MainMenuDI::InstallBindings(engine::ContainerBuilder& builder) {
    builder.RegisterInstance(_mashineUI.Get());
    builder.RegisterInstance(_soundsStorage.Get());
    builder.RegisterInstance(_gameProcess.Get());
}

} // namespace game
