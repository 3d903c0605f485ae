/*
 * Tests the sound storage from the call down to what the recording device and the mixer report. A
 * play call picks a clip of the requested kind from the catalogue and starts it on the channel
 * belonging to that operation; a mute call writes a mixer parameter whose name is scene data.
 * Tests on the fixture use the default catalogue, the catalogue tests build their own entries, and
 * the wiring test leaves references unset to see which error results.
 */
#include "game/Sounds/SoundsStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "game/Sounds/SoundsTestScene.h"

namespace {

using game::SoundsStorage;
using game::SoundsType;
using sounds_test::SoundsWorld;

// Names are looked up by enum value, so the array must keep the order of the enumerators. Win is
// pinned to 8 because inserting a kind before it would shift the numbers.
TEST(SoundsType, ElevenKindsNamedInValueOrder) {
    const auto& names = engine::EnumNames<SoundsType>::Names;
    ASSERT_EQ(std::size(names), 11u);
    EXPECT_STREQ(names[static_cast<int>(SoundsType::MainMenuBackground)], "MainMenuBackground");
    EXPECT_STREQ(names[static_cast<int>(SoundsType::ButtonUI)], "ButtonUI");
    EXPECT_STREQ(names[static_cast<int>(SoundsType::OnRoomItem)], "OnRoomItem");
    EXPECT_STREQ(names[static_cast<int>(SoundsType::TimeIsOver)], "TimeIsOver");
    EXPECT_EQ(static_cast<int>(SoundsType::Win), 8);
}

class SoundsStorageTest : public ::testing::Test {
  protected:
    SoundsWorld w;
};

TEST_F(SoundsStorageTest, EachOperationPlaysOnItsOwnChannel) {
    w.Load(sounds_test::StorageObjects());
    struct Case {
        // A member function pointer lets one loop body drive all four operations.
        void (SoundsStorage::*play)(SoundsType);
        SoundsType type;
        const char* channel;
        const char* clip;
    } cases[] = {
        {&SoundsStorage::PlaySound, SoundsType::GameBackground, "Sounds/Music", "sounds/GameBackground.wav"},
        {&SoundsStorage::PlayEffect, SoundsType::Win, "Sounds/Effects", "sounds/Win.wav"},
        {&SoundsStorage::PlayUI, SoundsType::ButtonUI, "Sounds/UI", "sounds/ButtonUI.wav"},
        {&SoundsStorage::PlayFX, SoundsType::TakeItem, "Sounds/FX", "sounds/TakeItem.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The device keeps every play of the test, so each case checks for growth by one and then
        // looks at the last record.
        const std::size_t before = w.device.Plays().size();
        (w.Storage().*c.play)(c.type);
        ASSERT_EQ(w.device.Plays().size(), before + 1);
        EXPECT_EQ(w.device.Plays().back().sourceId, w.Get<engine::AudioSource>(c.channel).SourceId());
        EXPECT_EQ(w.ClipOn(c.channel), c.clip);
    }
    // Three other channels have played since the music began, and its clip must still be current.
    EXPECT_EQ(w.ClipOn("Sounds/Music"), "sounds/GameBackground.wav") << "the other channels left it alone";
}

TEST_F(SoundsStorageTest, WinReplacesTheMusicAndASecondEffectCutsTheFirst) {
    w.Load(sounds_test::StorageObjects());
    w.Storage().PlaySound(SoundsType::GameBackground);
    // The loop flag comes from the AudioSource in the scene, where only the music channel sets it.
    EXPECT_TRUE(w.Channel("Sounds/Music")->loop);
    w.Storage().PlaySound(SoundsType::Win);
    EXPECT_EQ(w.ClipOn("Sounds/Music"), "sounds/Win.wav");
    // A channel holds one clip at a time: after TapOnBox and then OnRoomItem, only the second is
    // current.
    w.Storage().PlayFX(SoundsType::TapOnBox);
    w.Storage().PlayFX(SoundsType::OnRoomItem);
    EXPECT_EQ(w.ClipOn("Sounds/FX"), "sounds/OnRoomItem.wav");
}

TEST_F(SoundsStorageTest, EachMuteSetsItsParameterToMinus80AndUnmuteTo0) {
    w.Load(sounds_test::StorageObjects());
    struct Case {
        void (SoundsStorage::*mute)(bool);
        const char* parameter;
        // Groups pass their level down: FX sits under Effects, and UI sits under Effects, which
        // sits under Master. Muting the master must therefore reach UI two levels below.
        const char* silenced; // a channel under that parameter's group
    } cases[] = {
        {&SoundsStorage::MuteSounds, "SoundsVolume", "Sounds/Music"},
        {&SoundsStorage::MuteEffects, "EffectsVolume", "Sounds/FX"},
        {&SoundsStorage::SetGlobalMute, "MasterVolume", "Sounds/UI"},
    };
    // Each channel checked below needs a play first, since its gain is read from the device's
    // record of that channel.
    w.Storage().PlaySound(SoundsType::MainMenuBackground);
    w.Storage().PlayUI(SoundsType::ButtonUI);
    w.Storage().PlayFX(SoundsType::TakeItem);
    // Each case unmutes before the next one starts. If EffectsVolume stayed at -80, UI would still
    // be silent after the master was unmuted and the last gain check would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        (w.Storage().*c.mute)(true);
        EXPECT_EQ(w.Parameter(c.parameter), -80.0f);
        // Exactly zero is expected. The plain decibel formula would give 10^(-80/20) = 0.0001, so
        // -80 has to count as full silence.
        EXPECT_EQ(w.Channel(c.silenced)->gain, 0.0f);
        (w.Storage().*c.mute)(false);
        EXPECT_EQ(w.Parameter(c.parameter), 0.0f);
        EXPECT_EQ(w.Channel(c.silenced)->gain, 1.0f);
    }
}

TEST_F(SoundsStorageTest, UnmutingRestoresZeroDecibelsWhateverCameBefore) {
    w.Load(sounds_test::StorageObjects());
    // The level before the mute is -20, yet unmuting must give 0: the storage writes a fixed value
    // and does not bring back the earlier one.
    w.Mixer().SetFloat("MasterVolume", -20.0f);
    w.Storage().SetGlobalMute(true);
    w.Storage().SetGlobalMute(false);
    EXPECT_EQ(w.Parameter("MasterVolume"), 0.0f);
}

TEST_F(SoundsStorageTest, ParameterNamesAreSceneDataAndAnUnknownNameChangesNothing) {
    // Points the sounds mute at the master parameter and the effects mute at a name the mixer does
    // not have.
    w.Load(
        sounds_test::StorageObjects(R"(, "SoundVolume": "MasterVolume", "EffectsVolume": "NoSuchVolume")"));
    w.Storage().MuteSounds(true);
    EXPECT_EQ(w.Parameter("MasterVolume"), -80.0f);
    // The usual parameter must stay untouched, which shows that the name from the scene replaced
    // the default.
    EXPECT_EQ(w.Parameter("SoundsVolume"), 0.0f);
    w.Storage().MuteEffects(true);
    EXPECT_EQ(w.Parameter("EffectsVolume"), 0.0f);
    EXPECT_TRUE(w.t.errors.empty());
}

TEST_F(SoundsStorageTest, MuteVibrationOnlyLogsSetVibration) {
    w.Load(sounds_test::StorageObjects());
    // Loading may log at info level too, so the list is emptied before the two calls are compared
    // exactly.
    w.infos.clear();
    w.Storage().MuteVibration(true);
    w.Storage().MuteVibration(false);
    EXPECT_EQ(w.infos, (std::vector<std::string>{"Set Vibration", "Set Vibration"}));
    for (const char* parameter : {"SoundsVolume", "EffectsVolume", "MasterVolume"})
        EXPECT_EQ(w.Parameter(parameter), 0.0f) << parameter;
    EXPECT_TRUE(w.device.Plays().empty());
}

TEST(SoundsStorageCatalogue, AnEntryWithoutAClipLogsClipIsNotFoundAndPlaysNothing) {
    // An empty clip name becomes a null "Clip". The kind does have an entry, so the call logs an
    // error and returns, unlike a kind with no entry, which throws.
    SoundsWorld w(SoundsWorld::Entry("", "Win") + "," + SoundsWorld::Entry("Lose", "Lose"));
    w.Load(sounds_test::StorageObjects());
    EXPECT_NO_THROW(w.Storage().PlaySound(SoundsType::Win));
    EXPECT_EQ(w.t.errors, (std::vector<std::string>{"Clip is not found"}));
    EXPECT_TRUE(w.device.Plays().empty());
}

// The exception is not caught inside PlayFX; the caller receives it, and nothing has been played
// by then.
TEST(SoundsStorageCatalogue, AKindWithNoEntryIsListNotFoundForTheCaller) {
    SoundsWorld w(SoundsWorld::Entry("Win", "Win"));
    w.Load(sounds_test::StorageObjects());
    try {
        w.Storage().PlayFX(SoundsType::TimeIsOver);
        ADD_FAILURE() << "no error";
    } catch (const engine::MissingObjectError& e) {
        EXPECT_STREQ(e.what(), "List not found");
    }
    EXPECT_TRUE(w.device.Plays().empty());
}

TEST(SoundsStorageCatalogue, AKindWithThreeEntriesYieldsEachAboutEquallyWithRepeats) {
    // The Win entry sits between the TapOnBox entries, so the draw has to filter by kind; a Win
    // clip would show up as a fourth key in the counts.
    SoundsWorld w(SoundsWorld::Entry("TapOnBox", "TapOnBox") + "," + SoundsWorld::Entry("Win", "Win") + "," +
                  SoundsWorld::Entry("TapOnBox_2", "TapOnBox") + "," +
                  SoundsWorld::Entry("TapOnBox_3", "TapOnBox"));
    w.Load(sounds_test::StorageObjects());
    // A fixed seed makes the 3000 draws the same on every run, so the tolerance below cannot fail
    // by chance.
    engine::Random::Global().SetSeed(7);
    std::map<std::string, int> counts;
    int repeats = 0;
    std::string last;
    for (int i = 0; i < 3000; ++i) {
        w.Storage().PlayFX(SoundsType::TapOnBox);
        const std::string clip = w.ClipOn("Sounds/FX");
        // Adds 1 when the clip equals the one before. On the first pass last is empty, so nothing
        // is counted.
        repeats += clip == last;
        last = clip;
        ++counts[clip];
    }
    ASSERT_EQ(counts.size(), 3u);
    // 3000 draws over 3 entries average 1000 each, with a standard deviation of about 26, so 100
    // leaves nearly four deviations.
    for (const auto& [clip, n] : counts)
        EXPECT_NEAR(n, 1000, 100) << clip;
    // Even draws would repeat about 1000 times; a single repeat is enough to rule out a rule that
    // avoids the previous clip.
    EXPECT_GT(repeats, 0);
}

TEST(SoundsStorageWiring, AMissingCatalogueMixerOrChannelIsAMissingObjectError) {
    // The first world sets no references, so the catalogue and the mixer are both absent. The
    // second has a catalogue with a ButtonUI entry, which leaves the channel as the missing part.
    SoundsWorld w;
    w.Load(R"({"name": "Sounds", "components": [{"type": "SoundsStorage"}]})");
    EXPECT_THROW(w.Storage().PlaySound(SoundsType::Win), engine::MissingObjectError);
    EXPECT_THROW(w.Storage().MuteSounds(true), engine::MissingObjectError);
    SoundsWorld v;
    v.Load(R"({"name": "Sounds", "components": [{"type": "SoundsStorage",
               "fields": {"_soundsFabric": "sounds/SoundsFabric.json"}}]})");
    EXPECT_THROW(v.Storage().PlayUI(SoundsType::ButtonUI), engine::MissingObjectError);
}

} // namespace
