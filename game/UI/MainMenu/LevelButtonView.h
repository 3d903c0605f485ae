#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "game/UI/ButtonView.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class Level;
class LevelsFabric;
class UserStorage;

// One level of the main menu's map: its number, an icon for its state against the profile's
// OpenedLevels (below: completed, equal: open, above: closed with the lock shown) and, on a
// click, the level scene with that level. A placed button sets itself up when created from
// `_levelNumber`; a closed placed button keeps taking clicks and does nothing. A copy made at
// run time has no injected services: its own set-up does nothing and Init sets it up.
// Data fields "_levelNumber", "_number", "_icon", "_lock"; "_levelsFabric" and "_userStorage"
// are injected.
class LevelButtonView : public ButtonView {
  public:
    // Set-up from outside: the level a click opens, its number, clickable when open, and the
    // icon and lock by the same rule as a placed button.
    void Init(game::Level* level, bool isOpen);
    // Hands a run-time copy the services a placed button is injected with.
    void SetServices(LevelsFabric* levelsFabric, UserStorage* userStorage);

    void OnClick() override;

    game::Level* CurrentLevel() const { return _currentLevel.Get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void Initialize();
    void ShowNumber(const game::Level& level);
    // The icon and lock for `level` when the highest opened level is `openedLevels`.
    void ShowState(const game::Level& level, std::int32_t openedLevels);
    void ShowLock(bool shown);

    int _levelNumber = 1;
    engine::Ref<engine::Text> _number;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _lock;
    engine::Ref<game::Level> _currentLevel;
    LevelsFabric* _levelsFabric = nullptr;
    UserStorage* _userStorage = nullptr;
};

} // namespace game
