#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/Button.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/Hepls/HelpSkill.h"
#include "game/Game/ITimer.h"

namespace game {

// The freeze: holds the level's countdown for `_timeFreeze` seconds while a bar empties.
// It counts only while the countdown may run (between OnStartTimer and OnStopTimer); there
// is no busy test, so a use during a freeze spends another one and counts again from 0.
// A bar or button missing from the data is reported when created (MissingObjectError); the
// freeze still holds and releases the countdown without them.
// Data fields: those of HelpSkill, "_timeFreeze" (60), "_fillingBar" (Image), "_button" (Button).
class FreezeHelpSkill : public HelpSkill, public EventBusSystem::GlobalSubscriber<ITimer> {
  public:
    void Active() override;

    void OnFreezeOn() override;
    void OnFreezeOff() override;
    void OnStartTimer() override;
    void OnStopTimer() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Freezing();
    void ShowBar(bool shown);
    void SetFill(float amount);
    void SetButtonInteractable(bool interactable);

    int _timeFreeze = 60;
    engine::Ref<engine::Image> _fillingBar;
    engine::Ref<engine::Button> _button;
    engine::RoutineHandle _freezing;
    engine::WaitForSeconds _waitForSecond{1.0f};
    int _currentTime = 0;
    bool _isFreeze = false;
};

} // namespace game
