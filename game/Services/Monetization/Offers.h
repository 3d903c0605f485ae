#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/ITimer.h"

namespace game {

class HelpBueViewState;
class IStateUI;
class StateMashineUI;
class UserStorage;

// Pushes the freeze booster: while the player owns none, opens the purchase screen on it one
// second (scaled time) into the level and again each time a freeze ends.
class Offers : public engine::Component, public EventBusSystem::GlobalSubscriber<ITimer> {
  public:
    // Selects the freeze on the purchase screen and enters it, even when it is current.
    void ShowFreeze();
    void On() { _isActive = true; }
    void Off() { _isActive = false; }

    void OnFreezeOn() override {}
    void OnFreezeOff() override;
    void OnStartTimer() override {}
    void OnStopTimer() override {}

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    engine::Routine FirstOffer();
    // Offers the freeze when active and none is owned.
    void TryOffer();
    UserStorage& Storage() const;
    StateMashineUI& StateMashine() const;
    HelpBueViewState& BueView() const;

    engine::Ref<HelpBueViewState> _helpBueViewState;
    bool _isActive = true;
    engine::Ref<IStateUI> _bueStateUI;
    StateMashineUI* _stateMashineUI = nullptr;
    UserStorage* _userStorage = nullptr;
};

} // namespace game
