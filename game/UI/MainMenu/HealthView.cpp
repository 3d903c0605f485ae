/*
 * Completes the lives countdown by binding the base's labels and service and choosing the idle
 * text by language. Start launches a routine that hands the stored Health to OnUpdateHealth, which
 * fills both labels and may begin a countdown.
 */
#include "game/UI/MainMenu/HealthView.h"

#include "engine/data/Fields.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/UI/RequireField.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void HealthView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_healthText", _healthText);
    engine::Field(v, "_timerText", _timerText);
    engine::Field(v, "_emptyTextRU", _emptyTextRU);
    engine::Field(v, "_emptyTextEN", _emptyTextEN);
    engine::Field(v, "_localization", _localization);
    engine::Inject(v, "_userStorage", _userStorage);
}

void HealthView::Start() {
    StartRoutine(FirstFrame());
}

engine::Routine HealthView::FirstFrame() {
    co_await engine::EndOfFrame{};
    OnUpdateHealth(Storage().User().Health);
}

std::string HealthView::GetFullText() const {
    // The language name is compared exactly, so "German", for example, gets _emptyTextEN.
    const bool russian = RequireField(*this, _localization, "_localization").CurrentLanguage() == "Russian";
    return russian ? _emptyTextRU : _emptyTextEN;
}

} // namespace game
