/*
 * Checks that pausing and resuming switch the engine's time scale and the master volume together.
 * The fixture loads the sound objects plus one carrying the component and starts the background
 * music, so muting shows on a playing channel as well as in the mixer parameter.
 */
#include "game/Game/GameProcessSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/Sounds/SoundsTestScene.h"

namespace {

using game::GameProcessSettings;
using game::SoundsType;
using sounds_test::SoundsWorld;

const char* Pause = R"(, {"name": "Pause", "components": [{"type": "GameProcessSettings"}]})";

class GameProcessSettingsTest : public ::testing::Test {
  protected:
    GameProcessSettingsTest() {
        w.Load(sounds_test::StorageObjects() + Pause);
        w.Storage().PlaySound(SoundsType::GameBackground);
    }
    // The time scale is global, so a test that ends paused would leave stopped time to the next
    // one.
    ~GameProcessSettingsTest() override { engine::Time::SetTimeScale(1.0f); }

    GameProcessSettings& Settings() { return w.Get<GameProcessSettings>("Pause"); }
    // Both halves must hold, so a state that is only half applied counts as neither paused nor
    // running.
    bool Paused() { return engine::Time::TimeScale() == 0.0f && w.Parameter("MasterVolume") == -80.0f; }
    bool Running() { return engine::Time::TimeScale() == 1.0f && w.Parameter("MasterVolume") == 0.0f; }

    SoundsWorld w;
};

TEST_F(GameProcessSettingsTest, OffStopsScaledTimeAndMutesTheMaster) {
    Settings().Off();
    EXPECT_TRUE(Paused());
    EXPECT_EQ(w.Channel("Sounds/Music")->gain, 0.0f);
    const double before = engine::Time::TimeSinceStart();
    w.t.Frames(3);
    EXPECT_EQ(engine::Time::TimeSinceStart(), before);
}

TEST_F(GameProcessSettingsTest, OnRestoresTimeAndMasterWhileTheTogglesKeepTheirState) {
    // The sounds are muted before the pause, so their -80 must survive On, which may lift only the
    // master.
    w.Storage().MuteSounds(true);
    Settings().Off();
    Settings().On();
    EXPECT_TRUE(Running());
    EXPECT_EQ(w.Parameter("SoundsVolume"), -80.0f);
    EXPECT_EQ(w.Parameter("EffectsVolume"), 0.0f);
}

TEST_F(GameProcessSettingsTest, EachCallSetsItsStateOutright) {
    struct Case {
        const char* calls; // 'f' Off, 'n' On
        bool paused;
    } cases[] = {{"ffn", false}, {"fnn", false}, {"n", false}, {"nf", true}, {"fnf", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        // Every case starts from the running state. "ffn" then shows that calls are not counted:
        // one On undoes two Offs.
        Settings().On();
        for (const char* k = c.calls; *k; ++k)
            *k == 'f' ? Settings().Off() : Settings().On();
        EXPECT_EQ(Paused(), c.paused);
        EXPECT_EQ(Running(), !c.paused);
    }
}

TEST(GameProcessSettingsWiring, WithoutTheSoundServiceNothingChanges) {
    SoundsWorld w;
    w.Load(std::string(R"({"name": "Lone", "components": [{"type": "GameProcessSettings"}]})"));
    EXPECT_THROW(w.Get<GameProcessSettings>("Lone").Off(), engine::MissingObjectError);
    // The scale is still 1, so the missing service is noticed before time is stopped.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
