/*
 * Runs the win screen from payout to departure. Enter stores the stars and the level progress
 * first, because the gift, the roulette and the progress bar all depend on the result. While the
 * roulette runs, its ChangeValue event feeds UpdateRewardGold, and the amount kept there waits for
 * ComletedReward. Both buttons add their gold just before ToNextLevel asks for another scene, so
 * gold is paid on the way out and not on entry.
 */
#include "game/UI/Game/ComletedLevelViewState.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "game/Game/GameSession.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Levels/LiveLevel.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AEAds.h"
#include "game/Services/Analytics/Types/AELevelProgress.h"
#include "game/Services/Monetization/InterstitialAd.h"
#include "game/Services/Monetization/RewardedAds.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/Gift.h"
#include "game/UI/Game/RouletteView.h"
#include "game/UI/RequireField.h"
#include "game/UserStorage/UserStorage.h"

namespace game {
namespace {

using Click = engine::Delegate<void()>;
using ValueHandler = engine::Delegate<void(int)>;

// Opened levels from one gift to the next. The 0.2 step in UpdateProgressBar is one fifth, so the
// two values must change together.
constexpr int LevelsPerGift = 5;

} // namespace

void ComletedLevelViewState::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_nextLevel", _nextLevel);
    engine::Field(v, "_rewardNextLevel", _rewardNextLevel);
    engine::Field(v, "_originGoldText", _originGoldText);
    engine::Field(v, "_rewardGoldText", _rewardGoldText);
    engine::Field(v, "_levelProgessBar", _levelProgessBar);
    engine::Field(v, "_particle", _particle);
    engine::Field(v, "_giftView", _giftView);
    engine::Field(v, "_rouletteView", _rouletteView);
    engine::Field(v, "_rewardAds", _rewardAds);
    engine::Field(v, "_interstitialAd", _interstitialAd);
    engine::Field(v, "_gameSession", _gameSession);
    engine::Inject(v, "_userStorage", _userStorage);
    engine::Inject(v, "_levelsFabric", _levelsFabric);
    engine::Inject(v, "_levelInfo", _levelInfo);
    engine::Inject(v, "_soundsStorage", _soundsStorage);
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
    engine::Inject(v, "_dataSettingStorage", _dataSettingStorage);
}

void ComletedLevelViewState::Methods(engine::MethodList& m) {
    m.Add("Enter", [this] { Enter(); });
}

// Subscriptions last from enable to disable; OnDisable builds the same object-and-method delegates
// to take them off again.
void ComletedLevelViewState::OnEnable() {
    RequireField(*this, _nextLevel, "_nextLevel")
        .OnClick()
        .Subscribe(Click::Of<&ComletedLevelViewState::OnClickNext>(this));
    RequireField(*this, _rewardNextLevel, "_rewardNextLevel")
        .OnClick()
        .Subscribe(Click::Of<&ComletedLevelViewState::OnClickRewardNext>(this));
    RequireField(*this, _rouletteView, "_rouletteView")
        .ChangeValue.Subscribe(ValueHandler::Of<&ComletedLevelViewState::UpdateRewardGold>(this));
}

// The references are tested here instead of required, so an empty one is skipped and the others
// are still unsubscribed.
void ComletedLevelViewState::OnDisable() {
    if (_nextLevel)
        _nextLevel->OnClick().Unsubscribe(Click::Of<&ComletedLevelViewState::OnClickNext>(this));
    if (_rewardNextLevel)
        _rewardNextLevel->OnClick().Unsubscribe(Click::Of<&ComletedLevelViewState::OnClickRewardNext>(this));
    if (_rouletteView)
        _rouletteView->ChangeValue.Unsubscribe(
            ValueHandler::Of<&ComletedLevelViewState::UpdateRewardGold>(this));
}

void ComletedLevelViewState::Start() {
    RequireField(*this, _stateMashineUI, "_stateMashineUI").AddState(this);
    // The roulette stays inactive until Enter records a first win.
    RequireField(*this, _rouletteView, "_rouletteView").Owner().SetActive(false);
    RequireField(*this, _originGoldText, "_originGoldText").SetText(std::to_string(WinGold()));
    Hide();
}

void ComletedLevelViewState::Enter() {
    RequireField(*this, _soundsStorage, "_soundsStorage").PlaySound(SoundsType::Win);
    UserStorage& storage = RequireField(*this, _userStorage, "_userStorage");
    const game::Level& level = CurrentLevel();
    storage.AddStars(RequireField(*this, _gameSession, "_gameSession").GetStars());
    // False when a level below the highest opened one is replayed: no gift opens and the roulette
    // stays hidden, so the reward button pays the plain win gold.
    if (storage.TryAddLevel(level.Number())) {
        // The count already includes the level just opened. With 6 opened levels (6 - 1) % 5 is 0
        // and the gift opens; with 7 the remainder is 1 and it does not.
        if ((storage.User().OpenedLevels - 1) % LevelsPerGift == 0) {
            engine::Log::Info("GIFT");
            RequireField(*this, _giftView, "_giftView").Open();
        }
        RouletteView& roulette = RequireField(*this, _rouletteView, "_rouletteView");
        // Activated before Play because Start switched the object off.
        roulette.Owner().SetActive(true);
        roulette.Play();
    }
    Show();
    // Must follow TryAddLevel, or the bar would show the progress from before this win.
    UpdateProgressBar();
    RequireField(*this, _particle, "_particle").Play();
    AnalyticsSystem::Instance().SendEvent(AELevelProgress(ParamLevelProgress::Completed, level.Name()));
}

void ComletedLevelViewState::Exit() {
    Hide();
}

void ComletedLevelViewState::UpdateProgressBar() {
    // With 8 opened levels the remainder is 7 % 5 = 2 and the fill 0.4. A remainder of 0 fills the
    // bar completely, which also covers a count of 1.
    const int sinceGift =
        (RequireField(*this, _userStorage, "_userStorage").User().OpenedLevels - 1) % LevelsPerGift;
    RequireField(*this, _levelProgessBar, "_levelProgessBar")
        .SetFillAmount(sinceGift == 0 ? 1.0f : 0.2f * sinceGift);
}

void ComletedLevelViewState::OnClickNext() {
    // The gate may answer after this screen is gone; the Ref then tests false, and neither the
    // payment nor the scene change runs.
    RequireField(*this, _interstitialAd, "_interstitialAd")
        .LoadAd([self = engine::Ref<ComletedLevelViewState>(this)] {
            if (self)
                self->NextLevel();
        });
}

void ComletedLevelViewState::NextLevel() {
    // Paid before ToNextLevel, whose scene load takes the player away from this screen.
    RequireField(*this, _userStorage, "_userStorage").AddGold(WinGold());
    ToNextLevel();
}

void ComletedLevelViewState::OnClickRewardNext() {
    // The multiplier must not move while the video plays.
    RequireField(*this, _rouletteView, "_rouletteView").Stop();
    // Starting the video pays nothing: the gold waits for the completion callback, which does
    // nothing if the screen has died meanwhile.
    RequireField(*this, _rewardAds, "_rewardAds").ShowAd([self = engine::Ref<ComletedLevelViewState>(this)] {
        if (self)
            self->ComletedReward();
    });
    AnalyticsSystem::Instance().SendEvent(
        AEAds(ParamAEAds::RewardStart, "Completed: " + CurrentLevel().Name()));
}

void ComletedLevelViewState::ComletedReward() {
    // Copied before ToNextLevel requests another scene, so the event sent afterwards does not need
    // the level to be still there.
    const std::string name = CurrentLevel().Name();
    // A video watched to its end never pays less than leaving without one.
    RequireField(*this, _userStorage, "_userStorage").AddGold(_hasRewardGold ? _goldForReward : WinGold());
    ToNextLevel();
    AnalyticsSystem::Instance().SendEvent(AEAds(ParamAEAds::RewardFinish, "Completed: " + name));
}

// Each report replaces the last, so the value standing when the roulette stops is the one paid. A
// win gold of 50 and a multi of 3 give 150.
void ComletedLevelViewState::UpdateRewardGold(int multi) {
    _goldForReward = multi * WinGold();
    // A separate flag tells "never reported" apart from a reported amount of 0, which
    // _goldForReward alone could not do.
    _hasRewardGold = true;
    RequireField(*this, _rewardGoldText, "_rewardGoldText").SetText(std::to_string(_goldForReward));
}

void ComletedLevelViewState::ToNextLevel() {
    // Levels are found by number and not by list position: after level 12 the catalogue is asked
    // for 13, and a null answer leads to the main menu.
    const int next = CurrentLevel().Number() + 1;
    if (game::Level* level = RequireField(*this, _levelsFabric, "_levelsFabric").FindLevelBy(next)) {
        GetWorld().LoadScene<game::Level*>("Game", level);
        return;
    }
    engine::Log::Info("Levels is Empty. Game is Over");
    GetWorld().LoadScene("MainMenu");
}

int ComletedLevelViewState::WinGold() const {
    return RequireField(*this, _dataSettingStorage, "_dataSettingStorage").Game().GoldForLevelWin();
}

game::Level& ComletedLevelViewState::CurrentLevel() const {
    return LiveLevel(&RequireField(*this, _levelInfo, "_levelInfo"), *this);
}

} // namespace game
