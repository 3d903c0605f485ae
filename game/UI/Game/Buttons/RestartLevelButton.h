#pragma once
#include "game/UI/Game/Buttons/LeaveLevelButton.h"

namespace game {

class ICurrentLevel;

// Plays the level again: reports "LevelProgress" {"Restart": <level name>}, then goes through
// the interstitial gate, whose continuation opens "Game" with the template the live level was
// made from. Costs no life and no stars. Without the reporter or a live level the click throws
// before the gate and the level goes on.
// Data fields: those of LeaveLevelButton; injected "_levelInfo".
class RestartLevelButton : public LeaveLevelButton {
  public:
    void Fields(engine::FieldVisitor& v) override;

  protected:
    ParamLevelProgress Progress() const override { return ParamLevelProgress::Restart; }
    const ICurrentLevel* CurrentLevel() const override { return _levelInfo; }
    void AfterAd() override;

  private:
    ICurrentLevel* _levelInfo = nullptr;
};

} // namespace game
