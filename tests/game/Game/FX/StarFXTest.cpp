#include "game/Game/FX/StarFX.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Game/FX/EffectParts.h"
#include "game/Game/GameSession.h"
#include "game/Game/Hepls/LevelPlayBed.h"
#include "game/Game/Hepls/MagneteHelpSkill.h"
#include "game/UI/FSM/IStateUI.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace {

using levelplay_test::BoosterObjects;
using levelplay_test::BoxItem;
using levelplay_test::BoxLevel;
using levelplay_test::LevelPlayBed;
using levelplay_test::Place;
using levelplay_test::SessionScene;

// The completed screen reduced to what it takes: the session's star count as it enters.
class RewardScreen : public engine::Component, public game::IStateUI {
  public:
    int reward = -1;
    void Enter() override { reward = _session ? _session->GetStars() : -2; }
    void Exit() override {}
    void Fields(engine::FieldVisitor& v) override {
        engine::Field(v, "_session", _session);
        engine::Inject(v, "_stateMashine", _stateMashine);
    }

  protected:
    void Start() override { _stateMashine->AddState(this); }

  private:
    engine::Ref<game::GameSession> _session;
    game::StateMashineUI* _stateMashine = nullptr;
};

// The order the level scene's data gives the effects: before the level holder makes the box.
constexpr int EffectsFirst = -950;

// The level scene with the effects, the star counter bound to each star copy's start, and the
// completed screen replaced by a recorder of the reward.
class StarFXTest : public LevelPlayBed {
  protected:
    StarFXTest() {
        step = 1.0f / 16;
        engine::ComponentRegistry::Register<RewardScreen>("StarFXTest.Reward");
        _order = engine::ComponentRegistry::Find("VisualEffects")->executionOrder;
    }
    ~StarFXTest() override { engine::ComponentRegistry::SetExecutionOrder("VisualEffects", _order); }

    void Play(int effectsOrder,
              const std::string& effectsFields = R"(, "_starHUDEffect": "Hud/Templates/Star")") {
        engine::ComponentRegistry::SetExecutionOrder("VisualEffects", effectsOrder);
        const std::string effects = "," + fx_test::EffectParts(3) + R"(,
          {"name": "Reward", "components": [{"type": "StarFXTest.Reward", "fields": {"_session": "Session"}}]},
          {"name": "Effects", "components": [{"type": "VisualEffects", "fields": {
             "_onItemRoomEffect": "Hud/Templates/Burst", "_conteiner": "Hud/Fx", "_starCoinPoint": "Hud/StarIcon")" +
                                    effectsFields + "}}]}";
        Open(BoxLevel(120, {BoxItem("Cup"), BoxItem("Book")}, {Place("Cup", 4, 4), Place("Book", -4, 4)}),
             SessionScene(BoosterObjects() + effects, "Reward"));
        Take();
    }
    // Places the box's next item with the magnet.
    void PlaceNext() {
        Own(game::HelpType::Magnet);
        Get<game::MagneteHelpSkill>("Boosters").Active();
        Seconds(1.5f);
    }
    int Reward() { return Get<RewardScreen>("Reward").reward; }

  private:
    int _order = 0;
};

TEST_F(StarFXTest, EveryCallAddsOneStarWithoutLimit) {
    Play(EffectsFirst);
    game::StarFX& stars = Get<game::StarFX>("Stars");
    stars.AddStar();
    stars.AddStar();
    EXPECT_EQ(Session().GetStars(), 2);
    for (int i = 0; i < 100; ++i)
        stars.AddStar();
    EXPECT_EQ(Session().GetStars(), 102);
}

TEST_F(StarFXTest, DataBindsAddStar) {
    Play(EffectsFirst);
    engine::MethodList methods;
    Get<game::StarFX>("Stars").Methods(methods);
    ASSERT_NE(methods.Find("AddStar"), nullptr);
    (*methods.Find("AddStar"))();
    EXPECT_EQ(Session().GetStars(), 1);
}

// Stars count when their copy starts; whether the last placement's star is in the reward
// depends on the effects hearing the placement before the box completes the level.
TEST_F(StarFXTest, TheLastPlacementsStarIsInTheRewardWhenTheEffectsComeFirst) {
    struct Case {
        int order;
        int reward;
    };
    for (const Case c : {Case{EffectsFirst, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.order);
        Play(c.order);
        PlaceNext();
        EXPECT_EQ(Session().GetStars(), 1) << "one star per placement, whatever the star's particle count";
        EXPECT_EQ(Reward(), -1) << "not completed yet";
        PlaceNext();
        EXPECT_EQ(Reward(), c.reward);
        EXPECT_EQ(Session().GetStars(), 2)
            << "a star after the completed screen still counts for the session";
        Seconds(3);
        EXPECT_EQ(Session().GetStars(), 2) << "arrivals add nothing";
    }
}

TEST_F(StarFXTest, APlacementWhoseEffectsFailStillCompletesTheLevel) {
    Play(EffectsFirst, "");
    PlaceNext();
    PlaceNext();
    EXPECT_EQ(Reward(), 0);
    EXPECT_FALSE(w.t.errors.empty());
}

} // namespace
