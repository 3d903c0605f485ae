/*
 * Runs the level clock and turns its end, or the level's completion, into a screen change. Awake
 * loads the level's seconds into _currentTime; the bus then starts and stops the Timing routine,
 * whose handle in _timing also serves as the "is running" flag. Freezing only sets a flag that
 * Timing reads between steps, so the routine stays alive during a freeze.
 */
#include "game/Game/GameSession.h"

#include <cstdio>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/SerializeInterface.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/UI/FSM/IStateUI.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/IGameProgress.h"

namespace game {

using EventBusSystem::EventBus;

void GameSession::Fields(engine::FieldVisitor& v) {
    SerializeInterface<IStateUI>::Field(v, "_completedLevelView", _completedLevelView);
    SerializeInterface<IStateUI>::Field(v, "_fallenLevelView", _fallenLevelView);
    engine::Inject(v, "_stateMashine", _stateMashine);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void GameSession::Awake() {
    // Resolved once here; the screen changes later use these references.
    _completed = SerializeInterface<IStateUI>::Resolve(_completedLevelView);
    _fallen = SerializeInterface<IStateUI>::Resolve(_fallenLevelView);
    game::Level* level = _currentLevel ? _currentLevel->Level() : nullptr;
    if (level == nullptr)
        throw engine::MissingObjectError("GameSession: no live level; the level's time is not set");
    AddTimeForTimer(level->Time());
}

void GameSession::OnEnable() {
    EventBus::Subscribe(*this);
}

void GameSession::OnDisable() {
    EventBus::Unsubscribe(*this);
}

void GameSession::AddTimeForTimer(int value) {
    // A running countdown picks up the new total at its next step.
    _currentTime += value;
    PublishTime(std::to_string(_currentTime));
}

void GameSession::OnCompleteLevel() {
    StateMashine().EnterIn(_completed.Get());
}

void GameSession::OnAddStar() {
    ++_starsCount;
}

void GameSession::OnFreezeOn() {
    _isFreezeTime = true;
}

void GameSession::OnFreezeOff() {
    _isFreezeTime = false;
}

void GameSession::OnStartTimer() {
    // Without this test a second start would run two routines on one counter, and time would pass
    // twice as fast.
    if (_timing)
        return;
    _timing = StartRoutine(Timing());
}

void GameSession::OnStopTimer() {
    if (_timing)
        StopRoutine(_timing);
    // The handle outlives its routine, so "none runs" has to be said explicitly.
    _timing.Reset();
}

// From 60, the first step shows "00:59" at once, the sixtieth shows "00:00", and the time-over
// screen follows one wait later.
engine::Routine GameSession::Timing() {
    while (true) {
        // Time-out comes before the freeze: a freeze begun while 00:00 shows does not save the level.
        if (_currentTime <= MinTimeValue) {
            // Leaving the main screen stops this very routine from inside its step (OnStopTimer).
            StateMashine().EnterIn(_fallen.Get());
            // Cleared here too, so that a later OnStartTimer is not turned away by the handle of a
            // finished routine.
            _timing.Reset();
            co_return;
        }
        // A freeze that begins during the one-second wait lets that wait finish and holds the
        // countdown here, before the next second is taken.
        if (_isFreezeTime)
            co_await engine::WaitUntil([this] { return !_isFreezeTime; });
        --_currentTime;
        PublishTime(GetTimeToString(_currentTime));
        co_await _waitForSeconds;
    }
}

std::string GameSession::GetTimeToString(int second) {
    // Two ints of up to 11 characters, the colon and the terminator need 24, so the text fits.
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", second / 60, second % 60);
    return text;
}

void GameSession::PublishTime(const std::string& time) {
    EventBus::RaiseEvent<IGameProgress>([&time](IGameProgress& progress) { progress.OnChangeTimer(time); });
}

StateMashineUI& GameSession::StateMashine() const {
    if (_stateMashine == nullptr)
        throw engine::MissingObjectError("GameSession: _stateMashine is not injected");
    return *_stateMashine;
}

} // namespace game
