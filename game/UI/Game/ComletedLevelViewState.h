#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleBurst.h"
#include "engine/ui/events/Button.h"
#include "game/UI/CanvasGroupView.h"
#include "game/UI/FSM/IStateUI.h"

namespace game {

class DataSettingStorage;
class GameSession;
class Gift;
class ICurrentLevel;
class InterstitialAd;
class Level;
class LevelsFabric;
class RewardedAds;
class RouletteView;
class SoundsStorage;
class StateMashineUI;
class UserStorage;

// The level-completed screen, entered by the level session after the last placement. Entering
// adds the play's stars and, on the first win of the highest opened level, opens the next
// level, starts the roulette and, every fifth level, opens the gift. The next-level button,
// behind the interstitial gate, pays the win gold; the reward button pays the win gold times
// the roulette's multiplier once a rewarded video was watched to its end (the plain win gold
// when the roulette never reported one). Both then open the next level, or the main menu
// after the last one. Data fields: "_nextLevel", "_rewardNextLevel", "_originGoldText",
// "_rewardGoldText", "_levelProgessBar", "_particle", "_giftView", "_rouletteView",
// "_rewardAds", "_interstitialAd", "_gameSession"; injected "_userStorage", "_levelsFabric",
// "_levelInfo", "_soundsStorage", "_stateMashineUI", "_dataSettingStorage".
class ComletedLevelViewState : public CanvasGroupView, public IStateUI {
  public:
    void Enter() override;
    void Exit() override;

    // Through the interstitial gate, then NextLevel.
    void OnClickNext();
    // Pays the win gold and leaves.
    void NextLevel();
    // Halts the roulette and asks for a rewarded video; "RewardStart" is sent either way.
    void OnClickRewardNext();
    // The video's completion: pays the multiplied gold and leaves, with no interstitial.
    void ComletedReward();
    // The roulette's report: the multiplied gold is multi times the win gold.
    void UpdateRewardGold(int multi);
    // Fill 0.2 per level since the last gift, full on a gift's level.
    void UpdateProgressBar();
    // The level numbered one more than this one, or the main menu when the catalogue has none.
    void ToNextLevel();

    int GoldForReward() const { return _goldForReward; }

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    int WinGold() const;
    game::Level& CurrentLevel() const;

    engine::Ref<engine::Button> _nextLevel;
    engine::Ref<engine::Button> _rewardNextLevel;
    engine::Ref<engine::Text> _originGoldText;
    engine::Ref<engine::Text> _rewardGoldText;
    engine::Ref<engine::Image> _levelProgessBar;
    engine::Ref<engine::UiParticleBurst> _particle;
    engine::Ref<Gift> _giftView;
    engine::Ref<RouletteView> _rouletteView;
    engine::Ref<RewardedAds> _rewardAds;
    engine::Ref<InterstitialAd> _interstitialAd;
    engine::Ref<GameSession> _gameSession;
    int _goldForReward = 0;
    // Whether the roulette reported a multiplier at all.
    bool _hasRewardGold = false;
    UserStorage* _userStorage = nullptr;
    LevelsFabric* _levelsFabric = nullptr;
    ICurrentLevel* _levelInfo = nullptr;
    SoundsStorage* _soundsStorage = nullptr;
    StateMashineUI* _stateMashineUI = nullptr;
    DataSettingStorage* _dataSettingStorage = nullptr;
};

} // namespace game
