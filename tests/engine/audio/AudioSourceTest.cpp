/*
 * Checks that audio sources loaded from JSON scenes drive the audio device correctly: which clip
 * starts, on which channel, at what gain and when it stops. The fixture writes silent clips and a
 * mixer into the test world's files and installs a recording device as the audio service. Each
 * test then loads a scene, calls the sources and reads what the device recorded. Sources and tests
 * reach the same mixer object through the asset path, so a level set by a test is heard on
 * channels that are already playing.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Errors.h"
#include "support/SilentWav.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing_support::SilentWav;
using testing_support::TestWorld;

// UI has no parameter of its own, so tests move its gain through Effects and Master. No volumes
// are given, so the groups start at 0 dB, a gain of 1.
const char* MixerDefinition = R"({
  "groups": [{"name": "Master"}, {"name": "Sounds", "parent": "Master"},
             {"name": "Effects", "parent": "Master"}, {"name": "UI", "parent": "Effects"}],
  "parameters": [{"name": "MasterVolume", "group": "Master"}, {"name": "SoundsVolume", "group": "Sounds"},
                 {"name": "EffectsVolume", "group": "Effects"}]})";

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        RegisterEngineComponents();
        t.files.Write("sounds/Music.wav", SilentWav(8000));
        t.files.Write("sounds/Win.wav", SilentWav(800));
        t.files.Write("audio/Mixer.json", MixerDefinition);
        // Sources name this asset file, which in turn points to the definition holding the groups.
        t.files.Write("audio/AudioMixer.json",
                      R"({"type": "AudioMixerAsset", "fields": {"definition": "audio/Mixer.json"}})");
    }

    // One object per source: {"name": ..., "fields": {...}} pairs.
    void LoadSources(const std::string& objects) { t.Load("Main", R"({"objects": [)" + objects + "]}"); }
    // The fields text is pasted in as it is, so it must be a complete JSON object. Callers join
    // several sources with commas.
    static std::string Source(const std::string& name, const std::string& fields) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "AudioSource", "fields": )" + fields +
               "}]}";
    }
    // The name must belong to an object in the loaded scene that has an AudioSource, since the
    // lookup results are used without a check.
    AudioSource& Get(const std::string& name) {
        return *t.world->ActiveScene().Find(name)->GetComponent<AudioSource>();
    }
    // Loading the same path again gives the same asset, so this is the mixer the sources listen to
    // and not a copy.
    AudioMixer& Mixer() { return t.assets.Load<AudioMixerAsset>("audio/AudioMixer.json")->Mixer(); }

    TestWorld t;
    RecordingAudioDevice device;
    // Must be declared after t and device, because its initializer uses both. Members are
    // destroyed in reverse order, so the platform also goes away before the services it points to.
    ScopedPlatform platform{[this] {
        PlatformServices s = t.Services();
        s.audio = &device;
        return s;
    }()};
};

TEST_F(AudioSourceTest, PlayStartsTheDataClipWithItsLoopFlagAndGain) {
    LoadSources(Source("Music", R"({"clip": "sounds/Music.wav", "loop": true, "volume": 0.5})"));
    AudioSource& music = Get("Music");
    EXPECT_FALSE(music.PlayOnAwake());
    // Loading the scene must not start a sound by itself, as playOnAwake is off unless the data
    // sets it.
    EXPECT_TRUE(device.Plays().empty());
    music.Play();
    ASSERT_EQ(device.Plays().size(), 1u);
    EXPECT_EQ(device.Plays()[0].sourceId, music.SourceId());
    EXPECT_EQ(device.Plays()[0].clip, "sounds/Music.wav");
    EXPECT_FLOAT_EQ(device.Plays()[0].gain, 0.5f);
    EXPECT_TRUE(device.Plays()[0].loop);
}

TEST_F(AudioSourceTest, TheNextClipCutsTheOneBeforeOnTheSameChannelOnly) {
    LoadSources(Source("A", R"({"clip": "sounds/Music.wav", "loop": true})") + "," +
                Source("B", R"({"clip": "sounds/Music.wav"})"));
    AudioSource& a = Get("A");
    AudioSource& b = Get("B");
    a.Play();
    b.Play();
    a.SetClip(t.assets.Load<AudioClip>("sounds/Win.wav"));
    a.SetLoop(false);
    a.Play();
    ASSERT_NE(device.ChannelOf(a.SourceId()), nullptr);
    EXPECT_EQ(device.ChannelOf(a.SourceId())->clip, "sounds/Win.wav");
    EXPECT_FALSE(device.ChannelOf(a.SourceId())->loop);
    // B plays the same clip that A started with, so its untouched channel shows that channels
    // belong to sources, not to clips.
    EXPECT_EQ(device.ChannelOf(b.SourceId())->clip, "sounds/Music.wav");
    EXPECT_TRUE(device.ChannelOf(b.SourceId())->playing);
    EXPECT_NE(a.SourceId(), b.SourceId());
}

TEST_F(AudioSourceTest, GainIsVolumeTimesTheGroupPathAndFollowsEveryMixerChange) {
    LoadSources(Source("Button", R"({"clip": "sounds/Win.wav", "mixer": "audio/AudioMixer.json",
                                     "output": "UI", "volume": 0.5})"));
    AudioSource& button = Get("Button");
    button.Play();
    EXPECT_FLOAT_EQ(device.ChannelOf(button.SourceId())->gain, 0.5f);
    // The rows build on each other, because the mixer keeps its levels between them. From a volume
    // of 0.5, halving Effects gives 0.25 and halving Master gives 0.125. Sounds is not on the path
    // to UI, so muting it changes nothing. Muting Effects gives 0, restoring it gives 0.25, and
    // restoring Master gives 0.5 again.
    struct Case {
        const char* parameter;
        float dB;
        float gain; // of the UI source, which sits under Effects under Master
    } cases[] = {
        {"EffectsVolume", -6.0206f, 0.25f}, {"MasterVolume", -6.0206f, 0.125f},
        {"SoundsVolume", -80.0f, 0.125f},   {"EffectsVolume", -80.0f, 0.0f},
        {"EffectsVolume", 0.0f, 0.25f},     {"MasterVolume", 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.dB));
        ASSERT_TRUE(Mixer().SetFloat(c.parameter, c.dB));
        // There was no new Play, so the source itself must have passed the change on to its
        // channel.
        EXPECT_NEAR(device.ChannelOf(button.SourceId())->gain, c.gain, 1e-4f);
        EXPECT_NEAR(button.EffectiveGain(), c.gain, 1e-4f);
    }
    Mixer().SetFloat("MasterVolume", -80.0f);
    button.Play();
    // A muted source still starts its clip. Had Play been skipped, the last entry would be the
    // first play, with its gain of 0.5.
    EXPECT_EQ(device.Plays().back().gain, 0.0f);
}

TEST_F(AudioSourceTest, SourcesNamingTheSameMixerAssetShareOneMixer) {
    LoadSources(
        Source("A", R"({"clip": "sounds/Win.wav", "mixer": "audio/AudioMixer.json", "output": "Sounds"})") +
        "," + Source("B", R"({"clip": "sounds/Win.wav", "mixer": "audio/AudioMixer.json"})"));
    Get("A").Play();
    Get("B").Play();
    Mixer().SetFloat("MasterVolume", -80.0f);
    EXPECT_EQ(device.ChannelOf(Get("A").SourceId())->gain, 0.0f);
    // No output group bypasses the mixer.
    EXPECT_EQ(device.ChannelOf(Get("B").SourceId())->gain, 1.0f);
}

// Stopping and disabling keep the channel and clear its playing flag, while destroying the object
// releases the channel, so the lookup gives null.
TEST_F(AudioSourceTest, StopDisableAndDestroyActOnTheDevice) {
    LoadSources(Source("A", R"({"clip": "sounds/Music.wav", "loop": true})"));
    AudioSource& a = Get("A");
    // Copied now, because the last check comes after the source's object has been destroyed.
    const int id = a.SourceId();
    a.Play();
    a.Stop();
    EXPECT_FALSE(device.ChannelOf(id)->playing);
    a.Play();
    a.Owner().SetActive(false);
    EXPECT_FALSE(device.ChannelOf(id)->playing);
    a.Owner().SetActive(true);
    a.Play();
    t.world->Destroy(&a.Owner());
    EXPECT_EQ(device.ChannelOf(id), nullptr);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndADisabledSourceRefusesToPlay) {
    // Auto starts during the load itself, while Off belongs to an inactive object and stays
    // silent.
    LoadSources(Source("Auto", R"({"clip": "sounds/Music.wav", "playOnAwake": true})") + "," +
                R"({"name": "Off", "active": false, "components": [{"type": "AudioSource",
                    "fields": {"clip": "sounds/Win.wav"}}]})");
    ASSERT_EQ(device.Plays().size(), 1u);
    EXPECT_EQ(device.Plays()[0].clip, "sounds/Music.wav");
    auto* off = t.world->ActiveScene().Find("Off")->GetComponent<AudioSource>();
    // Playing while disabled is reported as an error message and does not throw, so the caller
    // carries on and no play is recorded.
    off->Play();
    EXPECT_EQ(device.Plays().size(), 1u);
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("cannot play while disabled"), std::string::npos);
}

TEST_F(AudioSourceTest, PlayWithoutAClipOnlyStopsAndVolumeIsClamped) {
    LoadSources(Source("A", R"({"clip": "sounds/Music.wav", "volume": 3.0})"));
    AudioSource& a = Get("A");
    EXPECT_EQ(a.Volume(), 1.0f);
    a.Play();
    a.SetClip(nullptr);
    // With no clip there is nothing to start, but the old clip must not run on, so the channel is
    // stopped and the history keeps its one entry.
    a.Play();
    EXPECT_EQ(device.Plays().size(), 1u);
    EXPECT_FALSE(device.ChannelOf(a.SourceId())->playing);
    a.SetVolume(-1.0f);
    EXPECT_EQ(a.Volume(), 0.0f);
    // NaN fails ordinary range comparisons and would spread through the gain product, so it must
    // not end up as the volume.
    a.SetVolume(std::nanf(""));
    EXPECT_EQ(a.Volume(), 0.0f);
}

TEST_F(AudioSourceTest, AnUnknownOutputGroupIsReportedWhenCreatedAndFailsEachPlay) {
    LoadSources(
        Source("A", R"({"clip": "sounds/Win.wav", "mixer": "audio/AudioMixer.json", "output": "Drums"})"));
    // A wrong group in the data does not stop the load: the error names the object, field and
    // file, and the source stays in the scene.
    EXPECT_EQ(t.errors,
              (std::vector<std::string>{
                  "AudioSource on 'A', field 'output': no group 'Drums' in audio/AudioMixer.json"}));
    EXPECT_THROW(Get("A").Play(), MissingObjectError);
    EXPECT_TRUE(device.Plays().empty());
    Get("A").SetOutput("UI");
    Get("A").Play();
    // A refused group leaves the previous output in place, so UI remains valid.
    EXPECT_THROW(Get("A").SetOutput("Drums"), MissingObjectError);
    EXPECT_EQ(Get("A").Output(), "UI");
    // A level change makes the playing source work out its gain again, and a leftover unknown
    // group would throw out of SetFloat here.
    EXPECT_NO_THROW(Mixer().SetFloat("MasterVolume", -6.0f));
}

} // namespace
} // namespace engine
