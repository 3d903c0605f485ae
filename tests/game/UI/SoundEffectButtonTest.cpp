/*
 * Clicks scene buttons and checks which clip reaches which audio source. The fixture loads the
 * sound storage objects with two buttons, one with the default sound kind and one set to "Win",
 * and each test reads the result from the recorded plays of the device or from the clip on a
 * source.
 */
#include "game/UI/SoundEffectButton.h"

#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/ui/events/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/GameComponents.h"
#include "game/Sounds/SoundsTestScene.h"

namespace {

class SoundEffectButtonTest : public ::testing::Test {
  protected:
    SoundEffectButtonTest() {
        // The scene text names its components by type, so both registrations have to come before
        // Load.
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        w.Load(sounds_test::StorageObjects() + R"(,
          {"name": "Plain", "components": [{"type": "Button"}, {"type": "SoundEffectButton"}]},
          {"name": "Winning", "components": [{"type": "Button"}, {"type": "SoundEffectButton", "fields": {"_soundsType": "Win"}}]})");
    }
    void Click(const char* name) { w.Get<engine::Button>(name).OnPointerClick(engine::PointerEventData{}); }

    sounds_test::SoundsWorld w;
};

TEST_F(SoundEffectButtonTest, EachClickPlaysTheButtonSoundOnTheInterfaceChannelByDefault) {
    for (int i = 1; i <= 2; ++i) {
        Click("Plain");
        // The count grows by one with each click, and the assert stops the test before back()
        // could be called on an empty list.
        ASSERT_EQ(w.device.Plays().size(), static_cast<std::size_t>(i));
        EXPECT_EQ(w.device.Plays().back().sourceId, w.Get<engine::AudioSource>("Sounds/UI").SourceId());
        EXPECT_EQ(w.ClipOn("Sounds/UI"), "sounds/ButtonUI.wav");
    }
}

TEST_F(SoundEffectButtonTest, TheSceneChoosesTheKindAndItStillGoesToTheInterfaceChannel) {
    Click("Winning");
    EXPECT_EQ(w.ClipOn("Sounds/UI"), "sounds/Win.wav");
    EXPECT_EQ(w.ClipOn("Sounds/Effects"), "") << "not the effects channel, where a win normally plays";
}

TEST_F(SoundEffectButtonTest, ADisabledSoundButtonIsSilent) {
    // Only the sound component is disabled; the Button beside it still gets the click.
    w.Get<game::SoundEffectButton>("Plain").SetEnabled(false);
    Click("Plain");
    EXPECT_TRUE(w.device.Plays().empty());
}

} // namespace
