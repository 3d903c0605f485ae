/*
 * Ties a button to one level and draws it by comparing the level's number with the highest opened
 * one. Awake leads to Initialize, which looks the level up by number, while Init takes the level
 * from its caller; both end in ShowState, which sets the icon and the lock. _currentLevel carries
 * the result to OnClick, which passes it to the "Game" scene.
 */
#include "game/UI/MainMenu/LevelButtonView.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelsFabric.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void LevelButtonView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_levelNumber", _levelNumber);
    engine::Field(v, "_number", _number);
    engine::Field(v, "_icon", _icon);
    engine::Field(v, "_lock", _lock);
    engine::Inject(v, "_levelsFabric", _levelsFabric);
    engine::Inject(v, "_userStorage", _userStorage);
}

void LevelButtonView::Awake() {
    ButtonView::Awake();
    Initialize();
}

void LevelButtonView::Initialize() {
    // A run-time copy is not injected; whoever made it sets it up through Init.
    if (_levelsFabric == nullptr || _userStorage == nullptr)
        return;
    const std::int32_t openedLevels = _userStorage->User().OpenedLevels;
    // A number missing from the catalogue throws here: the button keeps its scene look.
    game::Level* level = _levelsFabric->GetLevelBy(_levelNumber);
    _currentLevel = level;
    ShowNumber(*level);
    ShowLock(false);
    ShowState(*level, openedLevels);
    // An empty _currentLevel is what makes OnClick do nothing: with 3 levels opened, button 4
    // drops its level here and button 3 keeps it.
    if (level->Number() > openedLevels)
        _currentLevel = nullptr;
}

void LevelButtonView::Init(game::Level* level, bool isOpen) {
    if (level == nullptr)
        throw engine::MissingArgumentError("level");
    // Kept for a closed level too, unlike in Initialize; here SetInteractable(isOpen) holds the
    // click back.
    _currentLevel = level;
    ShowNumber(*level);
    SetInteractable(isOpen);
    // Without the profile the open flag decides: open shows as the highest opened level.
    const std::int32_t openedLevels = _userStorage != nullptr && _userStorage->HasUser()
                                          ? _userStorage->User().OpenedLevels
                                          : (isOpen ? level->Number() : level->Number() - 1);
    // Without a profile, level 5 passed as closed gives openedLevels 4 and the closed icon, and
    // passed as open gives 5 and the open icon. With a profile, OpenedLevels decides the look
    // whatever isOpen says.
    ShowState(*level, openedLevels);
}

// Call this before Init, which reads _userStorage to choose the icon; nothing is redrawn here.
void LevelButtonView::SetServices(LevelsFabric* levelsFabric, UserStorage* userStorage) {
    _levelsFabric = levelsFabric;
    _userStorage = userStorage;
}

void LevelButtonView::OnClick() {
    if (!_currentLevel)
        return;
    GetWorld().LoadScene<game::Level*>("Game", _currentLevel.Get());
}

void LevelButtonView::ShowNumber(const game::Level& level) {
    if (!_number)
        throw engine::MissingObjectError("LevelButtonView on '" + Owner().Path() + "': _number is not set");
    _number->SetText(std::to_string(level.Number()));
}

void LevelButtonView::ShowState(const game::Level& level, std::int32_t openedLevels) {
    if (!_icon)
        throw engine::MissingObjectError("LevelButtonView on '" + Owner().Path() + "': _icon is not set");
    // With openedLevels 3, level 2 is completed, level 3 is open and level 4 is closed.
    if (level.Number() < openedLevels) {
        _icon->SetSprite(level.CompletedIcon());
        ShowLock(false);
    } else if (level.Number() == openedLevels) {
        _icon->SetSprite(level.OpenIcon());
        ShowLock(false);
    } else {
        _icon->SetSprite(level.ClosedIcon());
        ShowLock(true);
    }
}

void LevelButtonView::ShowLock(bool shown) {
    if (!_lock)
        throw engine::MissingObjectError("LevelButtonView on '" + Owner().Path() + "': _lock is not set");
    _lock->Owner().SetActive(shown);
}

} // namespace game
