#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/time/Duration.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

class UserStorage;

// A lives label and a timer label kept in step with the profile: with lives below the maximum
// and a recovery stamp stored the timer counts the rest of the recovery time down, one step per
// second of scaled game time ("mm:ss", the minutes part only), and asks the profile for one more
// life at zero, or at once when the stamp is already that old. Otherwise the timer shows
// IdleText(). A stamp that cannot be read is logged and treated as none. "Now" is the platform's
// device clock, the one the profile stamps with. Derived components declare the data fields.
class LivesCountdownView : public engine::Component {
  public:
    // The handler of the profile's lives notification.
    void OnUpdateHealth(int value);

    // Developer operations: one life more, one life less.
    void AddHealth();
    void RemoveHealth();

    bool IsCounting() const { return static_cast<bool>(_timing); }

    void Methods(engine::MethodList& m) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

    // The timer's text while nothing is counted down.
    virtual std::string IdleText() const = 0;
    // Heard as a countdown reaches zero, before the life comes back.
    virtual void OnCountdownEnded() {}

    UserStorage& Storage() const;

    engine::Ref<engine::Text> _healthText;
    engine::Ref<engine::Text> _timerText;
    UserStorage* _userStorage = nullptr;

  private:
    engine::Routine Timing();
    bool ReadRecoveryTime();
    void ShowTimer(const std::string& text);

    engine::RoutineHandle _timing;
    engine::DateTime _startTime;
    engine::Duration _remainingTime;
    engine::WaitForSeconds _step{1.0f};
};

} // namespace game
