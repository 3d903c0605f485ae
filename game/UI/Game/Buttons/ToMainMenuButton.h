#pragma once
#include "game/UI/Game/Buttons/LeaveLevelButton.h"

namespace game {

class ICurrentLevel;

// Leaves the level for the main menu: reports "LevelProgress" {"ToMainMenu": <level name>},
// then goes through the interstitial gate, whose continuation opens "MainMenu". Costs no life
// and no stars. Without the reporter or a live level the click throws before the gate and
// the level goes on.
// Data fields: those of LeaveLevelButton; injected "_currentLevel".
class ToMainMenuButton : public LeaveLevelButton {
  public:
    void Fields(engine::FieldVisitor& v) override;

  protected:
    ParamLevelProgress Progress() const override { return ParamLevelProgress::ToMainMenu; }
    const ICurrentLevel* CurrentLevel() const override { return _currentLevel; }
    void AfterAd() override;

  private:
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
