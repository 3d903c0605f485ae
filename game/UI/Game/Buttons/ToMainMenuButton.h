#pragma once
#include "engine/scene/Ref.h"
#include "game/UI/ButtonView.h"

namespace game {

class ICurrentLevel;
class InterstitialAd;

// Leaves the level for the main menu: reports "LevelProgress" {"ToMainMenu": <level name>},
// then goes through the interstitial gate, whose continuation opens "MainMenu". Costs no life
// and no stars. Without the reporter or a live level the click throws before the gate and
// the level goes on.
class ToMainMenuButton : public ButtonView {
  public:
    void OnClick() override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void LoadMainMenu();

    engine::Ref<InterstitialAd> _interstitialAd;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
