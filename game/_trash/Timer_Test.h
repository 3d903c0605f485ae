#pragma once
#include <string>

#include "engine/core/Task.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/Duration.h"

namespace engine {
class Text;
}

namespace game {

class UserStorage;

// Developer twin of the lives display: at its first frame it signs in, loads the profile and
// fills the lives; then it counts the recovery down like the display ("Время вышло!" logged at
// the end), with the empty text where the display shows its full text. A stamp that cannot be
// read is logged and treated as none. Data fields "_timerText", "_healthText", "_saveTime";
// "_userStorage" is injected; "AddHealth" and "RemoveHealth" can be bound from data.
class Timer_Test : public engine::Component {
  public:
    void OnUpdateHealth(int value);
    void AddHealth();
    void RemoveHealth();

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Task<void> Starting();
    engine::Routine Timing();
    bool ReadRecoveryTime();
    void ShowTimer(const std::string& text);
    UserStorage& Storage() const;

    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Text> _healthText;
    std::string _saveTime;
    engine::RoutineHandle _timing;
    engine::DateTime _startTime;
    engine::Duration _remainingTime;
    UserStorage* _userStorage = nullptr;
    engine::WaitForSeconds _step{1.0f};
};

} // namespace game
