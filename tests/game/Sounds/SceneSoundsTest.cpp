/*
 * Runs two sound components inside a SoundsWorld and reads the results from its recording audio
 * device. OnStartPlaySound goes through the injected sound storage, while SoundEffects answers an
 * event bus call with the AudioSource on its own object. The helpers return JSON fragments that
 * are appended to the storage objects before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Sounds/OnStartPlaySound.h"
#include "game/Sounds/SoundsTestScene.h"
#include "game/_trash/ISoundEffects.h"
#include "game/_trash/SoundEffects.h"

namespace {

using game::SoundsType;
using sounds_test::SoundsWorld;

// Begins with a comma because it is appended to StorageObjects() inside the "objects" array; it
// cannot stand first.
std::string Music(const char* type) {
    return std::string(R"(, {"name": "Music", "components": [{"type": "OnStartPlaySound",
             "fields": {"_type": ")") +
           type + R"("}}]})";
}

std::string Placement(bool active = true) {
    return std::string(R"(, {"name": "Placement", "active": )") + (active ? "true" : "false") +
           R"(, "components": [{"type": "AudioSource", "fields": {"clip": "sounds/Place.wav"}},
                                {"type": "SoundEffects"}]})";
}

// The bus is reached through a static call, so the raise names no world or receiver; whoever is
// subscribed at that moment gets it.
void RaisePlacement() {
    game::EventBusSystem::EventBus::RaiseEvent<game::ISoundEffects>(
        [](game::ISoundEffects& s) { s.PlayItemOnPlace(); });
}

TEST(OnStartPlaySound, PlaysTheScenesMusicKindAtItsFirstFrame) {
    SoundsWorld w;
    w.Load(sounds_test::StorageObjects() + Music("GameBackground"));
    EXPECT_TRUE(w.device.Plays().empty()) << "not when created";
    w.t.Frames(1);
    EXPECT_EQ(w.ClipOn("Sounds/Music"), "sounds/GameBackground.wav");
    // Two more frames must not start the music again, so the count stays at 1.
    w.t.Frames(2);
    EXPECT_EQ(w.device.Plays().size(), 1u);
}

TEST(OnStartPlaySound, TestOperationsPlayTheMenuMusicAndMuteTheSounds) {
    SoundsWorld w;
    w.Load(sounds_test::StorageObjects() + Music("Win"));
    auto& music = w.Get<game::OnStartPlaySound>("Music");
    // No frame has run yet, and the scene's own kind is Win, so the menu clip can only come from
    // this call.
    music.PlaySound_Test();
    EXPECT_EQ(w.ClipOn("Sounds/Music"), "sounds/MainMenuBackground.wav");
    music.MuteSound_Test(true);
    EXPECT_EQ(w.Parameter("SoundsVolume"), -80.0f);
}

TEST(OnStartPlaySound, WithoutTheServiceItsFirstFrameFailsWithAMissingObjectError) {
    SoundsWorld w;
    w.Load(R"({"name": "Music", "components": [{"type": "OnStartPlaySound"}]})");
    // Drops whatever loading logged, so that the single error counted below belongs to the frame.
    w.t.errors.clear();
    w.t.Frames(1);
    ASSERT_EQ(w.t.errors.size(), 1u);
    EXPECT_NE(w.t.errors[0].find("MissingObjectError"), std::string::npos) << w.t.errors[0];
    EXPECT_TRUE(w.device.Plays().empty());
}

TEST(SoundEffects, PlaysItsOwnSourceOnEachPlacementWhileEnabled) {
    SoundsWorld w;
    w.Load(sounds_test::StorageObjects() + Placement());
    RaisePlacement();
    ASSERT_EQ(w.device.Plays().size(), 1u);
    EXPECT_EQ(w.device.Plays()[0].clip, "sounds/Place.wav");
    // The source id shows that the object's own source played and not one of the four storage
    // channels.
    EXPECT_EQ(w.device.Plays()[0].sourceId, w.Get<engine::AudioSource>("Placement").SourceId());
    w.Find("Placement")->SetActive(false);
    RaisePlacement();
    EXPECT_EQ(w.device.Plays().size(), 1u);
    w.Find("Placement")->SetActive(true);
    // The total must be 2: re-enabling subscribes the component again, and exactly once.
    RaisePlacement();
    EXPECT_EQ(w.device.Plays().size(), 2u);
}

TEST(SoundEffects, LeavesTheBusWithItsScene) {
    SoundsWorld w;
    w.Load(sounds_test::StorageObjects() + Placement());
    // Loading another scene removes the listener's object. The bus outlives the scene, so a
    // subscription left behind would still be called by the next raise.
    w.t.Load("Other", R"({"objects": []})");
    RaisePlacement();
    EXPECT_TRUE(w.device.Plays().empty());
    EXPECT_TRUE(w.t.errors.empty());
}

} // namespace
