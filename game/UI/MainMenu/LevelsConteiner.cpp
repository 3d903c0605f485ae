/*
 * Fills the level map by walking the catalogue and cloning the button template once per entry.
 * Each copy gets its services, then its level and open flag, and a reference to it is kept in
 * _levelsView. The services and the template are checked before the loop, so a missing one throws
 * before a button is made.
 */
#include "game/UI/MainMenu/LevelsConteiner.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelsFabric.h"
#include "game/UI/MainMenu/LevelButtonView.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void LevelsConteiner::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levelButtonView", _levelButtonView);
    engine::Inject(v, "_levelsFabric", _levelsFabric);
    engine::Inject(v, "_userStorage", _userStorage);
}

void LevelsConteiner::Start() {
    Initializer();
}

// Meant to run once: it appends without clearing, so another call would add a second set of
// buttons.
void LevelsConteiner::Initializer() {
    engine::Log::Info("TODO: change for Awake");
    if (_levelsFabric == nullptr || _userStorage == nullptr)
        throw engine::MissingObjectError("LevelsConteiner on '" + Owner().Path() +
                                         "': services are not injected");
    if (!_levelButtonView)
        throw engine::MissingObjectError("LevelsConteiner on '" + Owner().Path() +
                                         "': _levelButtonView is not set");
    const std::int32_t openedLevels = _userStorage->User().OpenedLevels;
    for (const engine::Ref<game::Level>& level : _levelsFabric->Levels()) {
        if (!level)
            throw engine::MissingObjectError("LevelsConteiner: the catalogue holds an empty entry");
        LevelButtonView* button = GetWorld().Instantiate(*_levelButtonView, &Owner());
        // Must precede Init, which otherwise finds no profile and judges the icon by the open flag
        // alone.
        button->SetServices(_levelsFabric, _userStorage);
        button->Init(level.Get(), openedLevels >= level->Number());
        _levelsView.emplace_back(button);
    }
}

} // namespace game
