/*
 * Clicks the restart button inside a running level and checks the order of its steps: report the
 * restart, pass the interstitial gate, then load the level scene again. The start-up scene has to
 * be loaded before the level, since it supplies the analytics reporter that the click needs. Its
 * delay argument decides whether the gate is still cooling or may show an ad. Stars raised over
 * the event bus and the stored health show what a restart resets and what it leaves alone.
 */
#include "game/UI/Game/Buttons/RestartLevelButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/ads/AdsSdk.h"
#include "engine/ui/Text.h"
#include "game/Game/IGameSession.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/OnLoadScene.h"
#include "game/UI/LevelUiWorld.h"

namespace {

using game::EventBusSystem::EventBus;
using levelui_test::Lines;

// The pause menu's restart button beside the gate, and the HUD's star counter.
std::string Scene() {
    // The button refers to the gate by object name, so the "Ads" object in the second argument
    // must keep the name given in _interstitialAd.
    return levelui_test::GameScene(
        R"({"name": "Restart", "components": [{"type": "Image"},
             {"type": "Button"}, {"type": "RestartLevelButton", "fields": {"_interstitialAd": "Ads"}}]},
           {"name": "Stars", "components": [{"type": "StarsGameView", "fields": {"_countText": "Canvas/Stars"}},
             {"type": "Text", "fields": {"text": "0"}}]})",
        R"({"name": "Ads", "components": [{"type": "InterstitialAd"}]})");
}

class RestartLevelButtonTest : public ::testing::Test {
  protected:
    // A delay of 180 keeps the gate cooling for the whole test, so no ad can hold up the restart;
    // 0 lets the gate show one as soon as it is loaded.
    void StartUp(float delay) { ui.w.t.Load("Initialize", levelui_test::StartUpScene(delay)); }
    // Looks the loader up on each call. A restart replaces the scene, so a pointer kept from
    // before it would not refer to the new level's loader.
    game::ICurrentLevel* Current() { return ui.Get<game::OnLoadScene>("Loader"); }
    // Raises the event directly on the static bus, so no star has to be collected in the level;
    // the HUD counter reacts to it.
    static void Star() {
        EventBus::RaiseEvent<game::IGameSession>([](game::IGameSession& s) { s.OnAddStar(); });
    }

    levelui_test::LevelUiWorld ui;
};

TEST_F(RestartLevelButtonTest, ARestartReportsOnceThenPlaysTheSameTemplateAfreshWithoutAStar) {
    StartUp(180);
    ui.OpenLevel(Scene(), 3);
    // Kept only to compare addresses: after the restart the loader must hold the very same
    // template, not another one for level 3.
    game::Level* prefab = Current()->Prefab();
    Star();
    // Confirms that the counter did move, so the "0" expected after the restart shows a reset.
    ASSERT_EQ(ui.Get<engine::Text>("Canvas/Stars")->GetText(), "1");

    ui.Click("Canvas/Restart");
    EXPECT_EQ(ui.Reported("LevelProgress"), (Lines{R"({"Restart":"Level_3"})"}));
    // The click only requests the load. The scene changes in the flush below, which is why the
    // report is checked before it.
    ASSERT_TRUE(ui.w.t.world->HasPendingLoad()) << "the cooling gate lets the player go at once";
    ui.w.t.FlushSceneLoad();
    ui.w.t.Frames(1);

    EXPECT_EQ(ui.w.t.world->ActiveScene().Name(), "Game");
    EXPECT_EQ(Current()->Prefab(), prefab);
    EXPECT_EQ(Current()->Level()->Number(), 3);
    EXPECT_EQ(ui.Get<engine::Text>("Canvas/Stars")->GetText(), "0");
    // Still one report: opening the level again adds none of its own.
    EXPECT_EQ(ui.Reported("LevelProgress").size(), 1u);
    EXPECT_EQ(ui.storage.User().Health, 5) << "a restart costs no life";
}

TEST_F(RestartLevelButtonTest, WhenTheGateShowsAnInterstitialTheRestartWaitsForItToClose) {
    ui.w.ads.Init("key", {engine::AdType::Interstitial});
    StartUp(0);
    // The SDK takes some frames to initialise and, further down, more to load an ad. Each wait is
    // followed by an ASSERT, so the test stops if no ad is ready instead of going on to a restart
    // that has nothing to wait for.
    ui.w.t.Frames(40);
    ASSERT_TRUE(ui.w.ads.IsInitialized());
    ui.OpenLevel(Scene(), 1);
    ui.w.t.Frames(90);
    ASSERT_TRUE(ui.w.ads.IsLoaded(engine::AdType::Interstitial));

    ui.Click("Canvas/Restart");
    EXPECT_EQ(ui.Reported("LevelProgress"), (Lines{R"({"Restart":"Level_1"})"})) << "sent before the gate";
    ui.w.t.Frames(2);
    ASSERT_TRUE(ui.w.ads.AdOnScreen().has_value());
    // While the ad is on screen the load has not even been requested; it follows only after the ad
    // closes.
    EXPECT_FALSE(ui.w.t.world->HasPendingLoad());

    ui.w.ads.CloseAd();
    ui.w.t.Frames(3);
    EXPECT_EQ(Current()->Level()->Number(), 1) << "the level scene was opened again";
    EXPECT_EQ(ui.Reported("LevelProgress").size(), 1u);
}

TEST_F(RestartLevelButtonTest, WithoutTheReporterTheClickFailsBeforeTheGateAndTheLevelGoesOn) {
    // No StartUp here, so there is no reporter. Reporting is the first step of the click, and its
    // failure keeps the later steps, gate and load, from running.
    ui.OpenLevel(Scene(), 1);
    ui.w.t.errors.clear();
    ui.Click("Canvas/Restart");
    EXPECT_FALSE(ui.w.t.world->HasPendingLoad());
    ASSERT_EQ(ui.w.t.errors.size(), 1u);
    EXPECT_NE(ui.w.t.errors[0].find("AnalyticsSystem"), std::string::npos) << ui.w.t.errors[0];
}

} // namespace
