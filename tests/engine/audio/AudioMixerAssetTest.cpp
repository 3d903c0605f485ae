/*
 * Checks how an AudioMixerAsset comes by its mixer: from a definition file named in the asset's
 * data and read while the asset loads, or from a mixer handed over in code. The fixture writes
 * asset files into the temporary assets of a TestWorld and loads them through its asset store. The
 * failing cases look at the message, which leads from the asset through its field to the fault in
 * the definition.
 */
#include "engine/audio/AudioMixerAsset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing_support::TestWorld;

class AudioMixerAssetTest : public ::testing::Test {
  protected:
    // Makes the engine's types known by name, which the scene test needs for its AudioSource.
    AudioMixerAssetTest() { RegisterEngineComponents(); }

    // The fields argument is pasted in as raw JSON, so it has to be a complete object with its
    // braces.
    std::shared_ptr<AudioMixerAsset> Wrapper(const std::string& fields) {
        t.files.Write("audio/AudioMixer.json", R"({"type": "AudioMixerAsset", "fields": )" + fields + "}");
        return t.assets.Load<AudioMixerAsset>("audio/AudioMixer.json");
    }

    TestWorld t;
    // Has to stay below t: members are built in the order of declaration and destroyed in reverse,
    // so the platform gets its services from a finished world and is gone before that world.
    ScopedPlatform platform{t.Services()};
};

TEST_F(AudioMixerAssetTest, TheShippedDefinitionExposesTheThreeVolumesAtZeroDecibels) {
    const char* assets = std::getenv("MARROWBY_ASSETS");
    ASSERT_NE(assets, nullptr) << "tests run with MARROWBY_ASSETS set to the assets folder";
    std::ifstream in(std::string(assets) + "/audio/Mixer.json");
    ASSERT_TRUE(in);
    std::ostringstream text;
    text << in.rdbuf();
    // Copies the shipped definition into the temporary assets, so the real content goes through
    // the same load as the made ones.
    t.files.Write("audio/Mixer.json", text.str());

    AudioMixer& mixer = Wrapper(R"({"definition": "audio/Mixer.json"})")->Mixer();
    for (const char* parameter : {"SoundsVolume", "EffectsVolume", "MasterVolume"}) {
        SCOPED_TRACE(parameter);
        // Starts away from zero, so the check below cannot pass on a value that GetFloat left
        // untouched.
        float dB = -1.0f;
        EXPECT_TRUE(mixer.GetFloat(parameter, dB));
        EXPECT_EQ(dB, 0.0f);
    }
}

TEST_F(AudioMixerAssetTest, IsReadOnceAndSharedByEveryUser) {
    t.files.Write("audio/Mixer.json", R"({"groups": [{"name": "Master"}], "parameters": []})");
    auto asset = Wrapper(R"({"definition": "audio/Mixer.json"})");
    AudioMixer* first = &asset->Mixer();
    // Loads the same path again while the first asset is still held; an equal address shows that
    // no second mixer was made.
    EXPECT_EQ(&t.assets.Load<AudioMixerAsset>("audio/AudioMixer.json")->Mixer(), first);
    EXPECT_EQ(asset->Definition(), "audio/Mixer.json");
}

// A broken definition fails the asset's load (and so the scene's), not its first use: a mixer
// that failed at first use would leave every source silent while the game ran on.
TEST_F(AudioMixerAssetTest, ABadDefinitionFailsTheLoadNamingTheAssetTheFieldAndTheFault) {
    struct Case {
        const char* fields;
        const char* message;
    } cases[] = {
        {"{}", "audio/AudioMixer.json: definition: missing"},
        {R"({"definition": "audio/None.json"})",
         "audio/AudioMixer.json: definition: audio/None.json: file not found"},
        {R"({"definition": "audio/Broken.json"})",
         "audio/AudioMixer.json: definition: audio/Broken.json: groups[1].parent: missing"},
        {R"({"definition": "../Mixer.json"})", "must stay inside the assets folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Each case gets its own world, so nothing loaded or failed in one can be carried into the
        // next.
        TestWorld fresh;
        // Indexes count from 0, so groups[1] is "Sounds". "Master" has no parent either, but as
        // the root group it needs none.
        fresh.files.Write("audio/Broken.json",
                          R"({"groups": [{"name": "Master"}, {"name": "Sounds"}], "parameters": []})");
        fresh.files.Write("audio/AudioMixer.json",
                          std::string(R"({"type": "AudioMixerAsset", "fields": )") + c.fields + "}");
        try {
            fresh.assets.Load<AudioMixerAsset>("audio/AudioMixer.json");
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(AudioMixerAssetTest, ASceneWhoseSourceNamesABrokenMixerFailsToLoad) {
    // 1e999 is well-formed JSON, but above the largest double, about 1.8e308, so it has to fail as
    // a number out of range and not as a syntax error.
    t.files.Write("audio/Mixer.json",
                  R"({"groups": [{"name": "Master", "volume": 1e999}], "parameters": []})");
    t.files.Write("audio/AudioMixer.json",
                  R"({"type": "AudioMixerAsset", "fields": {"definition": "audio/Mixer.json"}})");
    t.files.Write("scenes/Loud.json", R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "fields": {"mixer": "audio/AudioMixer.json", "output": "Master"}}]}]})");
    // Stays outside the try because the error is expected from FlushSceneLoad, where the load is
    // carried out.
    t.world->LoadScene("Loud");
    try {
        t.FlushSceneLoad();
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        // The message is compared in full, to show that each layer adds its place: scene, object,
        // component and field, then the asset, then the definition and its field.
        EXPECT_STREQ(e.what(),
                     "scenes/Loud.json: object 'Speaker', component AudioSource, field 'mixer': "
                     "audio/AudioMixer.json: definition: audio/Mixer.json, field 'groups[0].volume': "
                     "number out of range: 1e999");
    }
}

TEST_F(AudioMixerAssetTest, AMixerMadeInCodeNeedsNoFile) {
    AudioMixer mixer;
    mixer.Expose("MasterVolume", "Master");
    // The mixer is moved into the asset, so from here on it is reached through asset.Mixer() and
    // no longer through the local variable.
    AudioMixerAsset asset(std::move(mixer));
    EXPECT_TRUE(asset.Mixer().SetFloat("MasterVolume", -80.0f));
}

} // namespace
} // namespace engine
