/*
 * Sells one booster at a time, against gold or a rewarded video. SetHelp must come first: it
 * stores a copy of the catalogue entry, which the click handlers, the description and the grant
 * all read through Model. Enter and Exit only show and hide the screen, as the state machine asks.
 * Both ways of paying meet in GrantAndReturn, but gold is taken before it at once, while the video
 * path gets there later through a callback.
 */
#include "game/UI/Game/HelpBueViewState.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/SerializeInterface.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AEAds.h"
#include "game/Services/Analytics/Types/AEHelp.h"
#include "game/Services/Monetization/RewardedAds.h"
#include "game/Settings/HelpsFactory.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"
#include "game/UserStorage/UserStorage.h"

namespace game {
namespace {

using ClickHandler = engine::Delegate<void()>;

// The two overloads differ only in the enum they take, so the type of the parameter picks the
// analytics event class.
void Send(ParamAEHelp param, const std::string& value) {
    AnalyticsSystem::Instance().SendEvent(AEHelp(param, value));
}

void Send(ParamAEAds param, const std::string& value) {
    AnalyticsSystem::Instance().SendEvent(AEAds(param, value));
}

} // namespace

void HelpBueViewState::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_helpsFactory", _helpsFactory);
    engine::Field(v, "_rewardedAds", _rewardedAds);
    engine::Field(v, "_localization", _localization);
    // The data refers to a plain game object; the IStateUI on it is looked up later, in Start.
    SerializeInterface<IStateUI>::Field(v, "_mainState", _mainState);
    engine::Field(v, "_icon", _icon);
    engine::Field(v, "_description", _description);
    engine::Field(v, "_bueButton", _bueButton);
    engine::Field(v, "_rewardButton", _rewardButton);
    engine::Inject(v, "_stateMashineUI", _stateMashineUI);
    engine::Inject(v, "_userStorage", _userStorage);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void HelpBueViewState::Start() {
    StateMashine().AddState(this);
    Hide();
    // Resolved once and kept: GrantAndReturn uses this reference, not _mainState, so a later
    // change to _mainState has no effect on where the screen returns.
    _mainStateUI = SerializeInterface<IStateUI>::Resolve(_mainState);
}

// A missing button is reported once the present one is bound, so it still works.
void HelpBueViewState::OnEnable() {
    if (engine::Button* buy = _bueButton.Get())
        buy->OnClick().Subscribe(ClickHandler::Of<&HelpBueViewState::OnClickBueHelp>(this));
    if (engine::Button* reward = _rewardButton.Get())
        reward->OnClick().Subscribe(ClickHandler::Of<&HelpBueViewState::OnClickReward>(this));
    if (!_bueButton || !_rewardButton)
        throw engine::MissingObjectError(Where() + (_bueButton ? "_rewardButton" : "_bueButton") +
                                         " is not set");
}

// A delegate made from the same method and object as in OnEnable names the subscription to drop.
// An unset button is passed over quietly here, because OnEnable has already reported it.
void HelpBueViewState::OnDisable() {
    if (engine::Button* buy = _bueButton.Get())
        buy->OnClick().Unsubscribe(ClickHandler::Of<&HelpBueViewState::OnClickBueHelp>(this));
    if (engine::Button* reward = _rewardButton.Get())
        reward->OnClick().Unsubscribe(ClickHandler::Of<&HelpBueViewState::OnClickReward>(this));
}

void HelpBueViewState::Enter() {
    Show();
}

void HelpBueViewState::Exit() {
    Hide();
}

// The model is a copy taken only once the catalogue answered, so an unknown kind keeps the
// previous offer.
void HelpBueViewState::SetHelp(HelpType type) {
    if (!_helpsFactory)
        throw engine::MissingObjectError(Where() + "_helpsFactory is not set");
    _currentModel = std::make_unique<HelpModel>(_helpsFactory->GetHelp(type));
    // The new model is already in place from here on, so an unset picture or label throws with the
    // offer changed; a missing picture also leaves the description as it was.
    if (!_icon)
        throw engine::MissingObjectError(Where() + "_icon is not set");
    _icon->SetSprite(_currentModel->Icon);
    if (!_description)
        throw engine::MissingObjectError(Where() + "_description is not set");
    _description->SetText(GetDescription());
}

std::string HelpBueViewState::GetDescription() const {
    const HelpModel& model = Model();
    if (!_localization)
        throw engine::MissingObjectError(Where() + "_localization is not set");
    // The comparison is exact, so "russian" or "ru" gets the English text, as does each language
    // other than "Russian".
    return _localization->CurrentLanguage() == "Russian" ? model.DescriptionRU : model.DescriptionEN;
}

void HelpBueViewState::OnClickBueHelp() {
    // Model comes before the payment, so a click with nothing on offer throws before any gold is
    // taken.
    const HelpModel& model = Model();
    // The check and the deduction are one call; when it refuses, the handler returns with the
    // screen still open and no event sent.
    if (!Storage().TryRemoveGold(model.Price)) {
        engine::Log::Info("Нет бабла");
        return;
    }
    GrantAndReturn();
    // Sent only after the grant, so a refused purchase or a grant that throws is not counted as
    // bought.
    Send(ParamAEHelp::BueForGold, model.Name);
}

// The three events go out before the video, whether or not one is shown.
void HelpBueViewState::OnClickReward() {
    const HelpModel& model = Model();
    Send(ParamAEHelp::BueForReward, model.Name);
    // RewardStart goes out twice, once with the level and once with the booster; the prefix tells
    // them apart, so a model named "Bomb" gives "HelpName: Bomb".
    Send(ParamAEAds::RewardStart, "Help: " + LevelName());
    Send(ParamAEAds::RewardStart, "HelpName: " + model.Name);
    // Checked after the events, so an unset runner throws with all three already sent.
    if (!_rewardedAds)
        throw engine::MissingObjectError(Where() + "_rewardedAds is not set");
    // A screen destroyed before the video ends grants nothing.
    _rewardedAds->ShowAd([self = engine::Ref<HelpBueViewState>(this)] {
        if (HelpBueViewState* view = self.Get())
            view->OnCompletedReward();
    });
}

// Grants what is on offer when the video ends, which may differ from what was on offer at the click.
void HelpBueViewState::OnCompletedReward() {
    const HelpModel& model = Model();
    // The grant comes before the events, so RewardCompleted and RewardFinish are sent only if it
    // did not throw.
    GrantAndReturn();
    Send(ParamAEHelp::RewardCompleted, model.Name);
    Send(ParamAEAds::RewardFinish, "Help: " + LevelName());
    Send(ParamAEAds::RewardFinish, "HelpName: " + model.Name);
}

void HelpBueViewState::GrantAndReturn() {
    // The booster is stored first, so the main screen and the OnUpdateData handlers find it
    // already added when they read the storage. A missing storage throws here, before the screen
    // changes.
    Storage().AddHelp(Model().Type);
    StateMashine().EnterIn(_mainStateUI.Get());
    EventBusSystem::EventBus::RaiseEvent<IHelpSkillView>([](IHelpSkillView& view) { view.OnUpdateData(); });
}

// Turns a missing offer into a MissingObjectError, so callers can use the result without a null
// check. The reference points into _currentModel and is valid only until the next successful
// SetHelp replaces that object.
const HelpModel& HelpBueViewState::Model() const {
    if (!_currentModel)
        throw engine::MissingObjectError(Where() + "no booster is on offer (SetHelp was never called)");
    return *_currentModel;
}

std::string HelpBueViewState::LevelName() const {
    return LiveLevel(_currentLevel, Where()).Name();
}

UserStorage& HelpBueViewState::Storage() const {
    if (!_userStorage)
        throw engine::MissingObjectError(Where() + "_userStorage is not injected");
    return *_userStorage;
}

StateMashineUI& HelpBueViewState::StateMashine() const {
    if (!_stateMashineUI)
        throw engine::MissingObjectError(Where() + "_stateMashineUI is not injected");
    return *_stateMashineUI;
}

// Prefix for this class's error messages; it ends in a colon and a space, so callers append just
// the problem, as in "_icon is not set".
std::string HelpBueViewState::Where() const {
    return "HelpBueViewState on '" + Owner().Path() + "': ";
}

} // namespace game
