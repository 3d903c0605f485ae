#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/IGameSession.h"
#include "game/Game/ITimer.h"

namespace game {

class ICurrentLevel;
class IStateUI;
class StateMashineUI;

// The referee of one play of a level: counts the level's seconds down while the main screen
// runs it (ITimer), publishes the countdown text (IGameProgress.OnChangeTimer), counts the
// stars of this play and enters the completed or the time-over screen. Needs a live level
// when created (MissingObjectError otherwise, and no time is set).
// Data fields: "_completedLevelView", "_fallenLevelView" (objects carrying an IStateUI);
// injected "_stateMashine", "_currentLevel".
class GameSession : public engine::Component, public EventBusSystem::GlobalSubscriber<IGameSession, ITimer> {
  public:
    // The countdown has run out at or below this many seconds.
    static constexpr int MinTimeValue = 0;
    // One countdown step, in seconds of scaled time.
    static constexpr float DelayTimer = 1.0f;

    // Adds seconds (whether or not the countdown runs) and publishes the new total as plain
    // decimal seconds ("60"), not as the countdown's minutes-and-seconds text.
    void AddTimeForTimer(int value);
    // The stars counted in this play; they keep growing after the level is completed.
    int GetStars() const { return _starsCount; }

    void OnCompleteLevel() override;
    void OnAddStar() override;
    void OnFreezeOn() override;
    void OnFreezeOff() override;
    // Starts the countdown when none runs; it counts a second at once.
    void OnStartTimer() override;
    // Stops the countdown; the rest of the second under way is lost.
    void OnStopTimer() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Timing();
    // "{0:D2}:{1:D2}" of whole minutes and remaining seconds: 65 -> "01:05", 6000 -> "100:00".
    static std::string GetTimeToString(int second);
    static void PublishTime(const std::string& time);
    StateMashineUI& StateMashine() const;

    engine::Ref<engine::GameObject> _completedLevelView;
    engine::Ref<engine::GameObject> _fallenLevelView;
    engine::RoutineHandle _timing;
    engine::WaitForSeconds _waitForSeconds{DelayTimer};
    int _currentTime = 0;
    int _starsCount = 0;
    bool _isFreezeTime = false;
    engine::Ref<IStateUI> _completed;
    engine::Ref<IStateUI> _fallen;
    StateMashineUI* _stateMashine = nullptr;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
