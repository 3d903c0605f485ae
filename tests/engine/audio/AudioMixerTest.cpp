/*
 * Checks the mixer's group tree, its exposed parameters and the gain derived from both. Tests
 * write dB levels by parameter name through SetFloat, then read back either the stored dB or the
 * linear gain, which takes in the groups above. The fixture's small tree is shared by all the
 * tests, and the last one forwards gains to a recording device whenever the mixer raises Changed.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class AudioMixerTest : public ::testing::Test {
  protected:
    // Master is not added here, because a new mixer already has it as its root. Order matters: a
    // group's parent must exist before AddGroup, and a group must exist before Expose.
    AudioMixerTest() {
        _mixer.AddGroup("Sounds", "Master");
        _mixer.AddGroup("Effects", "Master");
        // -6.0206 dB is 20 x log10(0.5), so UI halves the gain that reaches it. It has no
        // parameter, so its own level stays fixed in these tests.
        _mixer.AddGroup("UI", "Effects", -6.0206f);
        _mixer.Expose("MasterVolume", "Master");
        _mixer.Expose("SoundsVolume", "Sounds");
        _mixer.Expose("EffectsVolume", "Effects");
    }

    // Takes each group's own dB level, without its parents, so that two states can be compared
    // with one ==.
    std::map<std::string, float> Volumes() const {
        std::map<std::string, float> v;
        for (const std::string& g : _mixer.Groups())
            v[g] = _mixer.GroupVolume(g);
        return v;
    }

    AudioMixer _mixer;
};

TEST_F(AudioMixerTest, UnknownParameterChangesNothingRaisesNothingAndLogsNothing) {
    // Moves one level off its default, so that a reset to defaults would show up as well as a
    // stray write.
    ASSERT_TRUE(_mixer.SetFloat("EffectsVolume", -12.0f));
    const auto before = Volumes();
    int changes = 0;
    _mixer.Changed += Delegate<void()>::Of(this, [&changes] { ++changes; });
    int logLines = 0;
    const int sink = Log::AddSink([&logLines](LogLevel, std::string_view) { ++logLines; });

    // Names must match exactly, including case and spaces. "Master" fails because it names a
    // group, not a parameter.
    for (const char* name : {"Nope", "mastervolume", "MasterVolume ", "", "Master"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(_mixer.SetFloat(name, -80.0f));
        // A failed read must leave the caller's variable alone; 123 lies outside the range of
        // levels, so a write would show.
        float read = 123.0f;
        EXPECT_FALSE(_mixer.GetFloat(name, read));
        EXPECT_EQ(read, 123.0f);
    }
    // The sink holds a reference to a local counter, so it must be gone before the test returns.
    Log::RemoveSink(sink);
    EXPECT_EQ(Volumes(), before);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(logLines, 0);
}

TEST_F(AudioMixerTest, EffectiveGainIsTheProductAlongThePathToTheRoot) {
    struct Case {
        float master, sounds, effects;
        float soundsGain, effectsGain, uiGain;
    };
    // Example: with Effects at -20 dB its gain is 10^(-20/20) = 0.1, and UI below it gets 0.1 x
    // 0.5 = 0.05, while Sounds on the other branch stays at 1.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.5f},   {-6.0206f, 0.0f, 0.0f, 0.5f, 0.5f, 0.25f},
        {0.0f, -80.0f, 0.0f, 0.0f, 1.0f, 0.5f}, {0.0f, 0.0f, -20.0f, 1.0f, 0.1f, 0.05f},
        {-80.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << " " << c.sounds << " " << c.effects);
        _mixer.SetFloat("MasterVolume", c.master);
        _mixer.SetFloat("SoundsVolume", c.sounds);
        _mixer.SetFloat("EffectsVolume", c.effects);
        EXPECT_NEAR(_mixer.EffectiveGain("Sounds"), c.soundsGain, 1e-4f);
        EXPECT_NEAR(_mixer.EffectiveGain("Effects"), c.effectsGain, 1e-4f);
        EXPECT_NEAR(_mixer.EffectiveGain("UI"), c.uiGain, 1e-4f);
    }
}

TEST_F(AudioMixerTest, MasterMuteSilencesAllAndUnmuteKeepsTheOtherToggles) {
    _mixer.SetFloat("SoundsVolume", Decibels::Silence);
    _mixer.SetFloat("MasterVolume", Decibels::Silence);
    // Muting twice and unmuting once must bring the sound back, so mutes may not be counted.
    _mixer.SetFloat("MasterVolume", Decibels::Silence);
    EXPECT_EQ(_mixer.EffectiveGain("Effects"), 0.0f);

    _mixer.SetFloat("MasterVolume", Decibels::Full);
    float master = -1.0f, sounds = -1.0f;
    ASSERT_TRUE(_mixer.GetFloat("MasterVolume", master));
    ASSERT_TRUE(_mixer.GetFloat("SoundsVolume", sounds));
    EXPECT_EQ(master, 0.0f);
    EXPECT_EQ(sounds, -80.0f);
    EXPECT_EQ(_mixer.EffectiveGain("Sounds"), 0.0f);
    EXPECT_EQ(_mixer.EffectiveGain("Effects"), 1.0f);
}

TEST_F(AudioMixerTest, SetFloatStoresTheClampedLevel) {
    struct Case {
        float set, read;
    };
    // SetFloat returns true even when it clamps: the result tells whether the parameter exists,
    // not whether the value was kept.
    const Case cases[] = {{-3.0f, -3.0f}, {10.0f, 0.0f}, {-100.0f, -80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_TRUE(_mixer.SetFloat("SoundsVolume", c.set));
        float read = 1.0f;
        EXPECT_TRUE(_mixer.GetFloat("SoundsVolume", read));
        EXPECT_EQ(read, c.read);
    }
}

TEST_F(AudioMixerTest, GroupErrorsAreReportedAndAnEmptyGroupBypassesTheMixer) {
    EXPECT_THROW(_mixer.AddGroup("UI", "Master"), std::invalid_argument);
    EXPECT_THROW(_mixer.AddGroup("Music", "Musics"), std::invalid_argument);
    EXPECT_THROW(_mixer.Expose("MusicVolume", "Music"), std::invalid_argument);
    EXPECT_THROW(_mixer.EffectiveGain("Music"), MissingObjectError);
    // With Master silent, a gain of 1 for the empty name can only mean that the tree was not
    // consulted.
    _mixer.SetFloat("MasterVolume", Decibels::Silence);
    EXPECT_EQ(_mixer.EffectiveGain(""), 1.0f);
}

// What an audio source does: play with volume x group gain, re-apply on Changed.
TEST_F(AudioMixerTest, ChangedLetsPlayingSourcesReapplyTheirGains) {
    RecordingAudioDevice device;
    const AudioClip music("sounds/Music.wav", "sounds/Music.wav", 10.0, 44100, 1);
    const float sourceVolume = 0.5f;
    device.PlayOn(7, music, sourceVolume * _mixer.EffectiveGain("Sounds"), true);
    // The device holds a finished gain number, so without this handler it would stay at 0.5 after
    // the mute.
    _mixer.Changed += Delegate<void()>::Of(
        &device, [&] { device.SetGain(7, sourceVolume * _mixer.EffectiveGain("Sounds")); });

    _mixer.SetFloat("MasterVolume", Decibels::Silence);
    EXPECT_EQ(device.ChannelOf(7)->gain, 0.0f);
    _mixer.SetFloat("MasterVolume", Decibels::Full);
    EXPECT_EQ(device.ChannelOf(7)->gain, 0.5f);
    // Still one play: a level change adjusts the running channel and must not restart the clip.
    EXPECT_EQ(device.Plays().size(), 1u);
}

} // namespace
} // namespace engine
