#pragma once
#include "engine/scene/Ref.h"
#include "game/UI/ButtonView.h"

namespace game {

class ICurrentLevel;
class InterstitialAd;

// Plays the level again: reports "LevelProgress" {"Restart": <level name>}, then goes through
// the interstitial gate, whose continuation opens "Game" with the template the live level was
// made from. Costs no life and no stars. Without the reporter or a live level the click throws
// before the gate and the level goes on.
class RestartLevelButton : public ButtonView {
  public:
    void OnClick() override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void RestartGameLevel();

    engine::Ref<InterstitialAd> _interstitialAd;
    ICurrentLevel* _levelInfo = nullptr;
};

} // namespace game
