#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/Duration.h"

namespace engine {
class Localization;
class Text;
} // namespace engine

namespace game {

class UserStorage;

// The main menu's lives display, and what brings lives back while the game runs: with lives
// below the maximum and a recovery stamp stored it counts the rest of the 30 minutes down, one
// step per second of scaled game time ("mm:ss", the minutes part only), and asks the profile
// for one more life at zero, or at once when the stamp is already that old. Otherwise the timer
// label shows the full text of the current language. A stamp that cannot be read is logged
// and treated as none. "Now" is the platform's device clock, the one the profile stamps with.
// Data fields "_healthText", "_timerText", "_emptyTextRU", "_emptyTextEN",
// "_localization"; "_userStorage" is injected.
class HealthView : public engine::Component {
  public:
    // The handler of the profile's lives notification.
    void OnUpdateHealth(int value);
    std::string GetFullText() const;

    // Developer operations: one life more, one life less.
    void AddHealth();
    void RemoveHealth();

    bool IsCounting() const { return static_cast<bool>(_timing); }

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine FirstFrame();
    engine::Routine Timing();
    bool ReadRecoveryTime();
    void ShowTimer(const std::string& text);
    UserStorage& Storage() const;

    engine::Ref<engine::Text> _healthText;
    engine::Ref<engine::Text> _timerText;
    std::string _emptyTextRU = "Полный";
    std::string _emptyTextEN = "Full";
    engine::Ref<engine::Localization> _localization;
    engine::RoutineHandle _timing;
    engine::DateTime _startTime;
    engine::Duration _remainingTime;
    UserStorage* _userStorage = nullptr;
    engine::WaitForSeconds _step{1.0f};
};

} // namespace game
