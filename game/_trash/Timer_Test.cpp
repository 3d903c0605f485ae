#include "game/_trash/Timer_Test.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void Timer_Test::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_timerText", _timerText);
    engine::Field(v, "_healthText", _healthText);
    engine::Field(v, "_saveTime", _saveTime);
    engine::Inject(v, "_userStorage", _userStorage);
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

void Timer_Test::OnCountdownEnded() {
    engine::Log::Info("Время вышло!");
}

} // namespace game
