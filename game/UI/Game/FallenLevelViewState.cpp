/*
 * Handles a lost countdown as a choice between continuing and paying in stars. Enter arms
 * _isRemoveStars, and Exit takes the stars if the flag is still set. Gold and rewarded video both
 * end in ContinueLevel, which clears the flag, adds time and switches to the main screen. Enter
 * and Exit also raise the IGameView events in pairs, so listeners step aside while this screen is
 * up and return afterwards.
 */
#include "game/UI/Game/FallenLevelViewState.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/SerializeInterface.h"
#include "game/Game/GameSession.h"
#include "game/Game/ITimer.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AEAds.h"
#include "game/Services/Analytics/Types/AELevelProgress.h"
#include "game/Services/Monetization/RewardedAds.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/IGameView.h"
#include "game/UI/RequireField.h"
#include "game/UserStorage/UserStorage.h"

namespace game {
namespace {

using Click = engine::Delegate<void()>;

} // namespace

void FallenLevelViewState::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_forGold", _forGold);
    engine::Field(v, "_forReaward", _forReaward);
    engine::Field(v, "_rewardedAds", _rewardedAds);
    engine::Field(v, "_gameSession", _gameSession);
    SerializeInterface<IStateUI>::Field(v, "_mainState", _mainState);
    engine::Inject(v, "_currentLevel", _currentLevel);
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
    engine::Inject(v, "_soundsStorage", _soundsStorage);
    engine::Inject(v, "_userStorage", _userStorage);
    engine::Inject(v, "_dataSettingStorage", _dataSettingStorage);
}

void FallenLevelViewState::OnEnable() {
    RequireField(*this, _forGold, "_forGold")
        .OnClick()
        .Subscribe(Click::Of<&FallenLevelViewState::OnClickForGold>(this));
    RequireField(*this, _forReaward, "_forReaward")
        .OnClick()
        .Subscribe(Click::Of<&FallenLevelViewState::OnClickForReward>(this));
}

// Tests each button instead of requiring it, so an empty reference does not keep the other from
// being unsubscribed.
void FallenLevelViewState::OnDisable() {
    if (_forGold)
        _forGold->OnClick().Unsubscribe(Click::Of<&FallenLevelViewState::OnClickForGold>(this));
    if (_forReaward)
        _forReaward->OnClick().Unsubscribe(Click::Of<&FallenLevelViewState::OnClickForReward>(this));
}

void FallenLevelViewState::Start() {
    RequireField(*this, _stateMashineUI, "_stateMashineUI").AddState(this);
    Hide();
    // The data names an object, while the state machine needs the IStateUI it carries; it is
    // resolved once here and ContinueLevel uses the result.
    _mainStateUI = SerializeInterface<IStateUI>::Resolve(_mainState);
}

void FallenLevelViewState::Enter() {
    // Armed again on each entry, because an earlier continue in the same play left it false.
    _isRemoveStars = true;
    // The time-over sound kind is never used here.
    RequireField(*this, _soundsStorage, "_soundsStorage").PlaySound(SoundsType::Lose);
    EventBusSystem::EventBus::RaiseEvent<IGameView>([](IGameView& view) { view.OnExit(); });
    Show();
    AnalyticsSystem::Instance().SendEvent(AELevelProgress(ParamLevelProgress::TimeIsOver, LevelName()));
}

void FallenLevelViewState::Exit() {
    // The penalty is a negative addition: a StarsForLose of 3 calls AddStars(-3). Before the first
    // Enter the flag is false, so an early Exit takes nothing.
    if (_isRemoveStars)
        RequireField(*this, _userStorage, "_userStorage")
            .AddStars(-RequireField(*this, _dataSettingStorage, "_dataSettingStorage").Game().StarsForLose());
    EventBusSystem::EventBus::RaiseEvent<IGameView>([](IGameView& view) { view.OnEnter(); });
    Hide();
}

void FallenLevelViewState::OnClickForGold() {
    const int price = RequireField(*this, _dataSettingStorage, "_dataSettingStorage").Game().PriceBueSecond();
    // The check and the payment are one call. On failure the screen stays open with the penalty
    // still armed, and the player can choose the video instead.
    if (!RequireField(*this, _userStorage, "_userStorage").TryRemoveGold(price)) {
        engine::Log::Info("Нет бабла");
        return;
    }
    ContinueLevel();
}

void FallenLevelViewState::ContinueLevel() {
    // Must be cleared before EnterIn below, since that call runs Exit, which reads the flag.
    _isRemoveStars = false;
    // The seconds are added before the start event, so the countdown resumes with time left on it.
    RequireField(*this, _gameSession, "_gameSession")
        .AddTimeForTimer(
            RequireField(*this, _dataSettingStorage, "_dataSettingStorage").Game().SecondForBueContinue());
    EventBusSystem::EventBus::RaiseEvent<ITimer>([](ITimer& timer) { timer.OnStartTimer(); });
    // Leaving runs this screen's Exit, which now takes no stars.
    RequireField(*this, _stateMashineUI, "_stateMashineUI").EnterIn(_mainStateUI.Get());
}

void FallenLevelViewState::OnClickForReward() {
    // Only the completion callback continues the level; if this screen has died by then, the
    // callback does nothing.
    RequireField(*this, _rewardedAds, "_rewardedAds")
        .ShowAd([self = engine::Ref<FallenLevelViewState>(this)] {
            if (self)
                self->OnCompletedReward();
        });
    AnalyticsSystem::Instance().SendEvent(AEAds(ParamAEAds::RewardStart, "TimeIsOver: " + LevelName()));
}

void FallenLevelViewState::OnCompletedReward() {
    // Continuing changes the screen but loads no scene, so the level's name can still be read for
    // the event below.
    ContinueLevel();
    AnalyticsSystem::Instance().SendEvent(AEAds(ParamAEAds::RewardFinish, "TimeIsOver: " + LevelName()));
}

// Returns a reference to the live level's own name, so use it at once and do not keep it beyond
// the level.
const std::string& FallenLevelViewState::LevelName() const {
    return LiveLevel(&RequireField(*this, _currentLevel, "_currentLevel"), *this).Name();
}

} // namespace game
