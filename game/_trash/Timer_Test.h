#pragma once
#include <string>

#include "engine/core/Task.h"
#include "game/UI/MainMenu/LivesCountdownView.h"

namespace game {

// Developer twin of the lives display: at its first frame it signs in, loads the profile and
// fills the lives; then it counts the recovery down like the display ("Время вышло!" logged at
// the end), with the empty text where the display shows its full text. Data fields "_timerText",
// "_healthText", "_saveTime"; "_userStorage" is injected; "AddHealth" and "RemoveHealth" can be
// bound from data.
class Timer_Test : public LivesCountdownView {
  public:
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;
    std::string IdleText() const override { return ""; }
    void OnCountdownEnded() override;

  private:
    engine::Task<void> Starting();

    std::string _saveTime;
};

} // namespace game
