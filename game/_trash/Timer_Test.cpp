#include "game/_trash/Timer_Test.h"

#include <cstdio>

#include "engine/app/Platform.h"
#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FormatError.h"
#include "engine/ui/Text.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

using ValueHandler = engine::Delegate<void(int)>;

void Timer_Test::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_timerText", _timerText);
    engine::Field(v, "_healthText", _healthText);
    engine::Field(v, "_saveTime", _saveTime);
    engine::Inject(v, "_userStorage", _userStorage);
}

void Timer_Test::Methods(engine::MethodList& m) {
    m.Add("AddHealth", [this] { AddHealth(); });
    m.Add("RemoveHealth", [this] { RemoveHealth(); });
}

void Timer_Test::OnEnable() {
    Storage().OnHealthChanged.Subscribe(ValueHandler::Of<&Timer_Test::OnUpdateHealth>(this));
}

void Timer_Test::OnDisable() {
    if (_userStorage != nullptr)
        _userStorage->OnHealthChanged.Unsubscribe(ValueHandler::Of<&Timer_Test::OnUpdateHealth>(this));
    if (_timing && !_timing.IsRunning())
        _timing.Reset();
}

void Timer_Test::Start() {
    // Nobody awaits it: a failed step ends it and the task reports the failure to the log.
    Starting();
}

engine::Task<void> Timer_Test::Starting() {
    const engine::Ref<Timer_Test> self = this;
    UserStorage& storage = Storage();
    co_await storage.Autorization();
    co_await storage.Load();
    if (!self)
        co_return;
    storage.AddHealth(5);
}

void Timer_Test::OnUpdateHealth(int value) {
    if (!_healthText)
        throw engine::MissingObjectError("Timer_Test on '" + Owner().Path() + "': _healthText is not set");
    _healthText->SetText(std::to_string(value));
    UserStorage& storage = Storage();
    if (storage.IsFullHealth()) {
        if (_timing)
            StopRoutine(_timing);
        _timing.Reset();
        ShowTimer("");
        return;
    }
    if (!ReadRecoveryTime()) {
        ShowTimer("");
        return;
    }
    if (_timing)
        return;
    _remainingTime = engine::Duration::FromMinutes(storage.GetRecoveryMinute()) -
                     (engine::Platform::Clock().Now() - _startTime);
    if (_remainingTime <= engine::Duration::Zero()) {
        storage.AddHealth(1);
        return;
    }
    engine::RoutineHandle handle = StartRoutine(Timing());
    if (handle)
        _timing = handle;
}

bool Timer_Test::ReadRecoveryTime() {
    try {
        return Storage().TryGetSaveRecoveryTime(_startTime);
    } catch (const engine::FormatError& e) {
        engine::Log::Error(std::string("Timer_Test: the stored recovery time cannot be read: ") + e.what());
        return false;
    }
}

engine::Routine Timer_Test::Timing() {
    while (true) {
        _remainingTime -= engine::Duration::FromSeconds(1);
        if (_remainingTime <= engine::Duration::Zero()) {
            _remainingTime = engine::Duration::Zero();
            engine::Log::Info("Время вышло!");
            // Cleared first, so the notification that follows can start the next countdown.
            _timing.Reset();
            AddHealth();
            co_return;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", _remainingTime.Minutes(), _remainingTime.Seconds());
        ShowTimer(text);
        co_await _step;
    }
}

void Timer_Test::AddHealth() {
    Storage().AddHealth(1);
}

void Timer_Test::RemoveHealth() {
    Storage().AddHealth(-1);
}

void Timer_Test::ShowTimer(const std::string& text) {
    if (!_timerText)
        throw engine::MissingObjectError("Timer_Test on '" + Owner().Path() + "': _timerText is not set");
    _timerText->SetText(text);
}

UserStorage& Timer_Test::Storage() const {
    if (_userStorage == nullptr)
        throw engine::MissingObjectError("Timer_Test on '" + Owner().Path() +
                                         "': _userStorage is not injected");
    return *_userStorage;
}

} // namespace game
