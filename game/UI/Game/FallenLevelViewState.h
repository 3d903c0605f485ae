#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/Button.h"
#include "game/UI/CanvasGroupView.h"
#include "game/UI/FSM/IStateUI.h"

namespace game {

class DataSettingStorage;
class GameSession;
class ICurrentLevel;
class RewardedAds;
class SoundsStorage;
class StateMashineUI;
class UserStorage;

// The time-over screen, entered by the level session when the countdown runs out. The player
// continues with extra seconds bought with gold or earned with a rewarded video, and the main
// screen returns; every other way out of the screen costs the tuning data's StarsForLose stars
// (never below 0). Data fields: "_forGold", "_forReaward", "_rewardedAds", "_gameSession",
// "_mainState" (the object carrying the main screen); injected "_currentLevel",
// "_stateMashineUI", "_soundsStorage", "_userStorage", "_dataSettingStorage".
class FallenLevelViewState : public CanvasGroupView, public IStateUI {
  public:
    void Enter() override;
    // Takes the stars unless the player continued.
    void Exit() override;

    // Pays PriceBueSecond gold and continues; too little gold only logs "Нет бабла".
    void OnClickForGold();
    // Asks for a rewarded video; "RewardStart" is sent whether or not one shows.
    void OnClickForReward();
    // The video's completion: continues.
    void OnCompletedReward();
    // Adds SecondForBueContinue seconds, runs the countdown and enters the main screen.
    void ContinueLevel();

    bool IsRemoveStars() const { return _isRemoveStars; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    const std::string& LevelName() const;

    engine::Ref<engine::Button> _forGold;
    engine::Ref<engine::Button> _forReaward;
    engine::Ref<RewardedAds> _rewardedAds;
    engine::Ref<GameSession> _gameSession;
    engine::Ref<engine::GameObject> _mainState;
    engine::Ref<IStateUI> _mainStateUI;
    bool _isRemoveStars = false;
    ICurrentLevel* _currentLevel = nullptr;
    StateMashineUI* _stateMashineUI = nullptr;
    SoundsStorage* _soundsStorage = nullptr;
    UserStorage* _userStorage = nullptr;
    DataSettingStorage* _dataSettingStorage = nullptr;
};

} // namespace game
