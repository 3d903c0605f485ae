/*
 * Checks the cool-down that decides when an interstitial may be shown: it counts down in unscaled
 * time, stays due once it reaches its delay, and starts over on ResetTimer. The tests load a timer
 * from scene JSON and advance the world by fixed frames, so each expected value is a plain sum of
 * quarter seconds. InterstitialTimer::Instance is shared static state held by the first live
 * timer, while later copies stay alive beside it. The last test reads the shipped start-up scene
 * instead of running one.
 */
#include "game/Services/InterstitialTimer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/Services/Monetization/MonetizationBed.h"

namespace {

using game::InterstitialTimer;
using monetization_test::MonetizationBed;

constexpr float Frame = 0.25f; // exact in binary, so the sums below are exact

// Looks in the persistent scene alone, so a timer is found by name only after it has moved there;
// an unknown name gives null.
InterstitialTimer* TimerOn(MonetizationBed& bed, const char* name) {
    engine::GameObject* object = bed.w.t.world->PersistentScene().Find(name);
    return object ? object->GetComponent<InterstitialTimer>() : nullptr;
}

TEST(InterstitialTimer, BecomesDueWhenTheUnscaledTimeSinceItsFirstFrameReachesTheDelayWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        MonetizationBed bed;
        bed.LoadStartUp(MonetizationBed::Timer(1.0f));
        InterstitialTimer* timer = InterstitialTimer::Instance.Get();
        ASSERT_NE(timer, nullptr);
        engine::Time::SetTimeScale(scale);
        // Three frames take 0.75 off the delay of 1, leaving 0.25, and the fourth makes the timer
        // due. A scale of 0 must give the same figures, since play may be paused.
        bed.w.t.Frames(3, Frame);
        EXPECT_FALSE(timer->CanShow());
        EXPECT_EQ(timer->CurrentTimer(), 0.25f);
        bed.w.t.Frames(1, Frame);
        EXPECT_TRUE(timer->CanShow());
        bed.w.t.Frames(4, Frame);
        EXPECT_TRUE(timer->CanShow()) << "once due it stays due";
    }
}

TEST(InterstitialTimer, ResetTimerRestartsTheWholeDelay) {
    MonetizationBed bed;
    bed.LoadStartUp(MonetizationBed::Timer(0.5f));
    InterstitialTimer* timer = InterstitialTimer::Instance.Get();
    bed.w.t.Frames(2, Frame);
    ASSERT_TRUE(timer->CanShow());
    timer->ResetTimer();
    EXPECT_FALSE(timer->CanShow());
    // The full delay is back after the reset, with nothing carried over, so two more frames of
    // 0.25 are needed.
    EXPECT_EQ(timer->CurrentTimer(), 0.5f);
    bed.w.t.Frames(1, Frame);
    EXPECT_FALSE(timer->CanShow());
    bed.w.t.Frames(1, Frame);
    EXPECT_TRUE(timer->CanShow());
}

TEST(InterstitialTimer, TheDefaultDelayIsThreeMinutes) {
    MonetizationBed bed;
    bed.LoadStartUp(R"({"name": "Timer", "components": [{"type": "InterstitialTimer"}]})");
    bed.w.t.Frames(1, Frame);
    EXPECT_EQ(InterstitialTimer::Instance->Delay(), 180.0f);
    // With the frame above this makes 719 frames, or 179.75 seconds; the 720th completes the 180.
    bed.w.t.Frames(4 * 180 - 2, Frame);
    EXPECT_FALSE(InterstitialTimer::Instance->CanShow());
    bed.w.t.Frames(1, Frame);
    EXPECT_TRUE(InterstitialTimer::Instance->CanShow());
}

TEST(InterstitialTimer, TheFirstOneIsInstanceAndEveryCopyDetachesAndSurvivesSceneLoads) {
    MonetizationBed bed;
    bed.LoadStartUp(R"({"name": "Services", "children": [
        {"name": "First", "components": [{"type": "InterstitialTimer", "fields": {"_delay": 1}}]},
        {"name": "Second", "components": [{"type": "InterstitialTimer", "fields": {"_delay": 2}}]}]})");
    engine::Ref<InterstitialTimer> first = TimerOn(bed, "First");
    engine::Ref<InterstitialTimer> second = TimerOn(bed, "Second");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(InterstitialTimer::Instance.Get(), first.Get());
    EXPECT_EQ(first->Owner().Parent(), nullptr);
    EXPECT_EQ(second->Owner().Parent(), nullptr);

    bed.w.t.Load("MainMenu", R"({"objects": []})");
    bed.w.t.Frames(1, Frame);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(InterstitialTimer::Instance.Get(), first.Get());
}

TEST(InterstitialTimer, ANewTimerTakesOverOnlyWhenNoLiveInstanceExists) {
    MonetizationBed bed;
    bed.LoadStartUp(MonetizationBed::Timer(1.0f));
    engine::Ref<InterstitialTimer> first = InterstitialTimer::Instance;
    // The static reference does not keep the timer alive: it turns false once the owner is gone,
    // and that frees the place for the next timer.
    bed.w.t.world->Destroy(&first->Owner());
    bed.w.t.Frames(1, Frame);
    EXPECT_FALSE(InterstitialTimer::Instance);
    bed.w.t.Load("Game", R"({"objects": [{"name": "Late", "components": [{"type": "InterstitialTimer"}]}]})");
    EXPECT_EQ(InterstitialTimer::Instance.Get(), TimerOn(bed, "Late"));
}

// Without a cool-down in existence the leave buttons of a level would do nothing, so the
// start-up scene, opened once per process, carries exactly one.
TEST(InterstitialTimer, TheShippedStartUpSceneHoldsOneThreeMinuteCoolDown) {
    std::ifstream in(std::filesystem::path(buildsettings::AssetsDir) / "scenes" / "Initialize.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    int timers = 0;
    for (const nlohmann::json& object : scene.at("objects"))
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.at("type") == "InterstitialTimer") {
                ++timers;
                // The delay has to be written out in the scene: at() throws when the field is
                // missing, so relying on the class default would fail the test.
                EXPECT_EQ(component.at("fields").at("_delay").get<float>(), 180.0f);
            }
    EXPECT_EQ(timers, 1);
}

} // namespace
