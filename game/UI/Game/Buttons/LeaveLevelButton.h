#pragma once
#include "engine/scene/Ref.h"
#include "game/Services/Analytics/Types/ParamLevelProgress.h"
#include "game/UI/ButtonView.h"

namespace game {

class ICurrentLevel;
class InterstitialAd;

// A button that leaves the live level: a click reports "LevelProgress" {<Progress()>: <level
// name>}, then goes through the interstitial gate, whose continuation runs AfterAd() if the
// button still exists. Without the live level or the gate the click throws before the gate.
// Data field: "_interstitialAd".
class LeaveLevelButton : public ButtonView {
  public:
    void OnClick() final;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    // Which leave the click reports.
    virtual ParamLevelProgress Progress() const = 0;
    // The level service the button was given.
    virtual const ICurrentLevel* CurrentLevel() const = 0;
    // Where the level is left to, once the gate lets the player through.
    virtual void AfterAd() = 0;

  private:
    engine::Ref<InterstitialAd> _interstitialAd;
};

} // namespace game
