#include "game/UI/MainMenu/LivesCountdownView.h"

#include <cstdio>

#include "engine/app/Platform.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FormatError.h"
#include "engine/ui/Text.h"
#include "game/UI/RequireField.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

using ValueHandler = engine::Delegate<void(int)>;

void LivesCountdownView::Methods(engine::MethodList& m) {
    m.Add("AddHealth", [this] { AddHealth(); });
    m.Add("RemoveHealth", [this] { RemoveHealth(); });
}

void LivesCountdownView::OnEnable() {
    Storage().OnHealthChanged.Subscribe(ValueHandler::Of<&LivesCountdownView::OnUpdateHealth>(this));
}

void LivesCountdownView::OnDisable() {
    if (_userStorage != nullptr)
        _userStorage->OnHealthChanged.Unsubscribe(
            ValueHandler::Of<&LivesCountdownView::OnUpdateHealth>(this));
    // Deactivating the object ends its routines; a later enabling must be free to count again.
    if (_timing && !_timing.IsRunning())
        _timing.Reset();
}

void LivesCountdownView::OnUpdateHealth(int value) {
    RequireField(*this, _healthText, "_healthText").SetText(std::to_string(value));
    UserStorage& storage = Storage();
    if (storage.IsFullHealth()) {
        if (_timing)
            StopRoutine(_timing);
        _timing.Reset();
        ShowTimer(IdleText());
        return;
    }
    if (!ReadRecoveryTime()) {
        ShowTimer(IdleText());
        return;
    }
    if (_timing)
        return;
    const engine::Duration sinceStamp = engine::Platform::Clock().Now() - _startTime;
    _remainingTime = engine::Duration::FromMinutes(storage.GetRecoveryMinute()) - sinceStamp;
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

bool LivesCountdownView::ReadRecoveryTime() {
    try {
        return Storage().TryGetSaveRecoveryTime(_startTime);
    } catch (const engine::FormatError& e) {
        // A damaged stamp must not stop the display: shown as if none were stored.
        engine::Log::Error(TypeName() + ": the stored recovery time cannot be read: " + e.what());
        return false;
    }
}

engine::Routine LivesCountdownView::Timing() {
    while (true) {
        _remainingTime -= engine::Duration::FromSeconds(1);
        if (_remainingTime <= engine::Duration::Zero()) {
            _remainingTime = engine::Duration::Zero();
            OnCountdownEnded();
            // Cleared first, so the notification that follows can start the next countdown.
            _timing.Reset();
            Storage().AddHealth(1);
            co_return;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", _remainingTime.Minutes(), _remainingTime.Seconds());
        ShowTimer(text);
        co_await _step;
    }
}

void LivesCountdownView::AddHealth() {
    Storage().AddHealth(1);
}

void LivesCountdownView::RemoveHealth() {
    Storage().AddHealth(-1);
}

void LivesCountdownView::ShowTimer(const std::string& text) {
    RequireField(*this, _timerText, "_timerText").SetText(text);
}

UserStorage& LivesCountdownView::Storage() const {
    return RequireField(*this, _userStorage, "_userStorage");
}

} // namespace game
