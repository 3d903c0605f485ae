#include "game/UI/MainMenu/HealthView.h"

#include <cstdio>

#include "engine/app/Platform.h"
#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/localization/Localization.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FormatError.h"
#include "engine/ui/Text.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

using ValueHandler = engine::Delegate<void(int)>;

void HealthView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_healthText", _healthText);
    engine::Field(v, "_timerText", _timerText);
    engine::Field(v, "_emptyTextRU", _emptyTextRU);
    engine::Field(v, "_emptyTextEN", _emptyTextEN);
    engine::Field(v, "_localization", _localization);
    engine::Inject(v, "_userStorage", _userStorage);
}

void HealthView::Methods(engine::MethodList& m) {
    m.Add("AddHealth", [this] { AddHealth(); });
    m.Add("RemoveHealth", [this] { RemoveHealth(); });
}

void HealthView::OnEnable() {
    Storage().OnHealthChanged.Subscribe(ValueHandler::Of<&HealthView::OnUpdateHealth>(this));
}

void HealthView::OnDisable() {
    if (_userStorage != nullptr)
        _userStorage->OnHealthChanged.Unsubscribe(ValueHandler::Of<&HealthView::OnUpdateHealth>(this));
    // Deactivating the object ends its routines; a later enabling must be free to count again.
    if (_timing && !_timing.IsRunning())
        _timing.Reset();
}

void HealthView::Start() {
    StartRoutine(FirstFrame());
}

engine::Routine HealthView::FirstFrame() {
    co_await engine::EndOfFrame{};
    OnUpdateHealth(Storage().User().Health);
}

void HealthView::OnUpdateHealth(int value) {
    if (!_healthText)
        throw engine::MissingObjectError("HealthView on '" + Owner().Path() + "': _healthText is not set");
    _healthText->SetText(std::to_string(value));
    UserStorage& storage = Storage();
    if (storage.HasUser() && storage.User().Health == UserStorage::MaxHelth) {
        if (_timing)
            StopRoutine(_timing);
        _timing.Reset();
        ShowTimer(GetFullText());
        return;
    }
    if (!ReadRecoveryTime()) {
        ShowTimer(GetFullText());
        return;
    }
    if (_timing)
        return;
    const engine::Duration sinceStamp = engine::Platform::Clock().Now() - _startTime;
    _remainingTime = engine::Duration::FromMinutes(UserStorage::RecoveryMinute) - sinceStamp;
    if (_remainingTime <= engine::Duration::Zero()) {
        // The call re-enters this handler with the new count, which starts the next countdown.
        storage.AddHealth(1);
        return;
    }
    engine::RoutineHandle handle = StartRoutine(Timing());
    // An empty handle: the countdown ended in its first step, and the handler it re-entered
    // already holds whatever countdown runs now.
    if (handle)
        _timing = handle;
}

bool HealthView::ReadRecoveryTime() {
    try {
        return Storage().TryGetSaveRecoveryTime(_startTime);
    } catch (const engine::FormatError& e) {
        // A damaged stamp must not stop the display: shown as if none were stored.
        engine::Log::Error(std::string("HealthView: the stored recovery time cannot be read: ") + e.what());
        return false;
    }
}

engine::Routine HealthView::Timing() {
    while (true) {
        _remainingTime -= engine::Duration::FromSeconds(1);
        if (_remainingTime <= engine::Duration::Zero()) {
            // Cleared first, so the notification that follows can start the next countdown.
            _timing.Reset();
            _remainingTime = engine::Duration::Zero();
            Storage().AddHealth(1);
            co_return;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", _remainingTime.Minutes(), _remainingTime.Seconds());
        ShowTimer(text);
        co_await _step;
    }
}

std::string HealthView::GetFullText() const {
    if (!_localization)
        throw engine::MissingObjectError("HealthView on '" + Owner().Path() + "': _localization is not set");
    return _localization->CurrentLanguage() == "Russian" ? _emptyTextRU : _emptyTextEN;
}

void HealthView::AddHealth() {
    Storage().AddHealth(1);
}

void HealthView::RemoveHealth() {
    Storage().AddHealth(-1);
}

void HealthView::ShowTimer(const std::string& text) {
    if (!_timerText)
        throw engine::MissingObjectError("HealthView on '" + Owner().Path() + "': _timerText is not set");
    _timerText->SetText(text);
}

UserStorage& HealthView::Storage() const {
    if (_userStorage == nullptr)
        throw engine::MissingObjectError("HealthView on '" + Owner().Path() +
                                         "': _userStorage is not injected");
    return *_userStorage;
}

} // namespace game
