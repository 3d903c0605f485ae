#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "game/UI/MainMenu/LivesCountdownView.h"

namespace engine {
class Localization;
} // namespace engine

namespace game {

// The main menu's lives display, and what brings lives back while the game runs: the lives
// countdown of the 30 recovery minutes, with the full text of the current language on the timer
// label while nothing is counted. Data fields "_healthText", "_timerText", "_emptyTextRU",
// "_emptyTextEN", "_localization"; "_userStorage" is injected.
class HealthView : public LivesCountdownView {
  public:
    std::string GetFullText() const;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;
    std::string IdleText() const override { return GetFullText(); }

  private:
    engine::Routine FirstFrame();

    std::string _emptyTextRU = "Полный";
    std::string _emptyTextEN = "Full";
    engine::Ref<engine::Localization> _localization;
};

} // namespace game
