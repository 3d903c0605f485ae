#include "game/Game/Hepls/FreezeHelpSkill.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"

namespace game {

using EventBusSystem::EventBus;

void FreezeHelpSkill::Fields(engine::FieldVisitor& v) {
    HelpSkill::Fields(v);
    engine::Field(v, "_timeFreeze", _timeFreeze);
    engine::Field(v, "_fillingBar", _fillingBar);
    engine::Field(v, "_button", _button);
}

void FreezeHelpSkill::Awake() {
    ShowBar(false);
    if (!_fillingBar)
        throw engine::MissingObjectError("FreezeHelpSkill: _fillingBar is not set");
    if (!_button)
        throw engine::MissingObjectError("FreezeHelpSkill: _button is not set");
}

void FreezeHelpSkill::OnEnable() {
    EventBus::Subscribe(*this);
}

void FreezeHelpSkill::OnDisable() {
    EventBus::Unsubscribe(*this);
}

// No busy test: the button is what keeps a second freeze from being used during one.
void FreezeHelpSkill::Active() {
    if (!TrySpend())
        return;
    EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnFreezeOn(); });
    RaiseUpdateData();
    SendAnalyticLog();
}

void FreezeHelpSkill::OnFreezeOn() {
    _currentTime = 0;
    _isFreeze = true;
    ShowBar(true);
    SetFill(1.0f);
    SetButtonInteractable(false);
    if (!_freezing)
        _freezing = StartRoutine(Freezing());
}

void FreezeHelpSkill::OnFreezeOff() {
    _isFreeze = false;
    ShowBar(false);
    SetButtonInteractable(true);
    if (_freezing) {
        StopRoutine(_freezing);
        _freezing.Reset();
    }
}

void FreezeHelpSkill::OnStopTimer() {
    if (_isFreeze && _freezing) {
        StopRoutine(_freezing);
        _freezing.Reset();
    }
}

void FreezeHelpSkill::OnStartTimer() {
    if (_isFreeze && !_freezing)
        _freezing = StartRoutine(Freezing());
}

engine::Routine FreezeHelpSkill::Freezing() {
    while (_currentTime < _timeFreeze) {
        ++_currentTime;
        SetFill(1.0f - static_cast<float>(_currentTime) / static_cast<float>(_timeFreeze));
        co_await _waitForSecond;
    }
    // Our own handler stops this routine inside the raise; it ends right after.
    EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnFreezeOff(); });
}

// A missing bar or button is reported once, when created; the freeze itself still runs,
// since the countdown waits on it.
void FreezeHelpSkill::ShowBar(bool shown) {
    if (engine::Image* bar = _fillingBar.Get())
        bar->SetEnabled(shown);
}

void FreezeHelpSkill::SetFill(float amount) {
    if (engine::Image* bar = _fillingBar.Get())
        bar->SetFillAmount(amount);
}

void FreezeHelpSkill::SetButtonInteractable(bool interactable) {
    if (engine::Button* button = _button.Get())
        button->SetInteractable(interactable);
}

} // namespace game
