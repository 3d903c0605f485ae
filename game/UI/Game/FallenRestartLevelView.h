#pragma once
#include <string>

#include "game/UI/CanvasGroupView.h"
#include "game/UI/FSM/IStateUI.h"

namespace game {

class ICurrentLevel;
class SoundsStorage;
class StateMashineUI;
class UserStorage;

// The level-lost screen, reached by giving up on the time-over screen: entering it costs one
// life. Its buttons (restart, main menu) are the level's own buttons in the data.
// Injected "_stateMashineUI", "_soundsStorage", "_userStorage", "_currentLevel".
class FallenRestartLevelView : public CanvasGroupView, public IStateUI {
  public:
    void Enter() override;
    void Exit() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    const std::string& LevelName() const;

    StateMashineUI* _stateMashineUI = nullptr;
    SoundsStorage* _soundsStorage = nullptr;
    UserStorage* _userStorage = nullptr;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
