#pragma once
#include <memory>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/Button.h"
#include "game/Settings/HelpModel.h"
#include "game/UI/CanvasGroupView.h"
#include "game/UI/FSM/IStateUI.h"
#include "game/UserStorage/HelpType.h"

namespace game {

class HelpsFactory;
class ICurrentLevel;
class RewardedAds;
class StateMashineUI;
class UserStorage;

// The level's booster purchase screen: offers the booster last chosen with SetHelp, for gold
// at its catalogue price or for a rewarded video. Either way the booster becomes owned, the
// main screen is entered and IHelpSkillView.OnUpdateData is raised. Its object carries a
// CanvasGroup (list it in the scene data); it registers and hides itself at its first frame.
class HelpBueViewState : public CanvasGroupView, public IStateUI {
  public:
    // Selects the booster on offer and fills the picture and the description; does not open
    // the screen. A kind the catalogue lacks throws and keeps the previous selection.
    void SetHelp(HelpType type);

    void Enter() override;
    void Exit() override;

    // The description in the interface language: Russian only for exactly "Russian".
    std::string GetDescription() const;

    // Too little gold only logs "Нет бабла" (gold equal to the price is enough). Both throw
    // MissingObjectError before any SetHelp.
    void OnClickBueHelp();
    void OnClickReward();
    // Handed to the rewarded-video runner; grants the booster on offer when the video ends.
    void OnCompletedReward();

    const HelpModel* CurrentModel() const { return _currentModel.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    const HelpModel& Model() const;
    // Owns the booster on offer, enters the main screen and tells the booster buttons.
    void GrantAndReturn();
    std::string LevelName() const;
    UserStorage& Storage() const;
    StateMashineUI& StateMashine() const;
    std::string Where() const;

    std::shared_ptr<HelpsFactory> _helpsFactory;
    engine::Ref<RewardedAds> _rewardedAds;
    engine::Ref<engine::Localization> _localization;
    engine::Ref<engine::GameObject> _mainState;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Button> _bueButton;
    engine::Ref<engine::Button> _rewardButton;
    // A copy, so a reloaded catalogue cannot leave it dangling.
    std::unique_ptr<HelpModel> _currentModel;
    engine::Ref<IStateUI> _mainStateUI;
    StateMashineUI* _stateMashineUI = nullptr;
    UserStorage* _userStorage = nullptr;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
