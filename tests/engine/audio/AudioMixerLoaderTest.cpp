/*
 * Checks how mixer JSON becomes an AudioMixer and what text a DataError carries when the JSON is
 * wrong. Inline JSON goes through Parse, whose second argument supplies the file name seen in the
 * errors, while Load is tried on a path that does not exist and on the shipped mixer file. The
 * table of bad inputs runs through ErrorOf, which turns the thrown error into a string so that one
 * loop can check them all. The last test ties the shipped data to its parameter names and group
 * tree, so an edit to that file can fail here with no code change.
 */
#include "engine/audio/AudioMixerLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "support/ShippedAssets.h"

namespace engine {
namespace {

// Catches only DataError, so another exception type escapes and fails the test. Input that parses
// gives "(no error)", which contains none of the expected texts, so a case that is wrongly
// accepted fails too.
std::string ErrorOf(const std::string& json) {
    try {
        AudioMixerLoader::Parse(json, "audio/Bad.json");
    } catch (const DataError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(AudioMixerLoader, ReadsGroupsVolumesAndParameters) {
    const AudioMixer mixer = AudioMixerLoader::Parse(R"({
        "groups": [ { "name": "Master", "volume": -6 },
                    { "name": "Music", "parent": "Master", "volume": -80 },
                    { "name": "UI", "parent": "Master" } ],
        "parameters": [ { "name": "MusicVolume", "group": "Music" } ] })",
                                                     "audio/Mixer.json");
    EXPECT_EQ(mixer.RootGroup(), "Master");
    EXPECT_EQ(mixer.Groups(), (std::vector<std::string>{"Master", "Music", "UI"}));
    EXPECT_EQ(mixer.GroupVolume("Master"), -6.0f);
    // The JSON gives UI no volume, and a missing volume reads as 0 dB, the full level.
    EXPECT_EQ(mixer.GroupVolume("UI"), 0.0f);
    // -80 dB counts as silence, so the gain is exactly 0 and not the 0.0001 that 10^(-80/20) would
    // give.
    EXPECT_EQ(mixer.EffectiveGain("Music"), 0.0f);
    // Starts above the 0 dB ceiling, so a GetFloat that returned true without writing would show.
    float music = 1.0f;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", music));
    EXPECT_EQ(music, -80.0f);
    EXPECT_EQ(mixer.Parameters(), std::vector<std::string>{"MusicVolume"});
}

TEST(AudioMixerLoader, BadFilesNameTheFileAndTheField) {
    const std::string root = R"({ "name": "Master" })";
    struct Case {
        std::string json;
        std::string error;
    };
    // The first group is the root and may not have a parent, hence "unknown field 'parent'" for
    // groups[0]; later groups must name one listed before them. In the A and B case B exists but
    // comes after A, and refusing that also rules out cycles. -1e400 is beyond even a double, so
    // it is reported as out of range and not as a bad dB level. The 20000 brackets must end in an
    // ordinary error at 256 levels, with the long field path shortened.
    const Case cases[] = {
        {"{ nope", "audio/Bad.json: not valid JSON"},
        {"[]", "audio/Bad.json: (top): must be an object"},
        {R"({ "parameters": [] })", "audio/Bad.json: groups: missing"},
        {R"({ "groups": {}, "parameters": [] })", "audio/Bad.json: groups: must be a list"},
        {R"({ "groups": [], "parameters": [] })", "groups: must hold at least the root group"},
        {R"({ "groups": [)" + root + "] }", "audio/Bad.json: parameters: missing"},
        {R"({ "groups": [)" + root + R"(], "parameters": [], "extra": 1 })", "(top): unknown field 'extra'"},
        {R"({ "groups": [ { "name": "" } ], "parameters": [] })", "groups[0].name: must be a non-empty text"},
        {R"({ "groups": [ { "name": 3 } ], "parameters": [] })", "groups[0].name: must be a non-empty text"},
        {R"({ "groups": [ { "name": "M", "parent": "X" } ], "parameters": [] })",
         "groups[0]: unknown field 'parent'"},
        {R"({ "groups": [)" + root + R"(, { "name": "A" } ], "parameters": [] })",
         "groups[1].parent: missing"},
        {R"({ "groups": [)" + root +
             R"(, { "name": "A", "parent": "B" }, { "name": "B", "parent": "Master" } ],
             "parameters": [] })",
         "groups[1].parent: no group 'B' is listed before it"},
        {R"({ "groups": [)" + root + R"(, { "name": "Master", "parent": "Master" } ], "parameters": [] })",
         "groups[1].name: group 'Master' is listed twice"},
        {R"({ "groups": [)" + root +
             R"(, { "name": "A", "parent": "Master", "volume": "loud" } ], "parameters": [] })",
         "groups[1].volume: must be a number (dB)"},
        {R"({ "groups": [)" + root +
             R"(, { "name": "A", "parent": "Master", "volume": 6 } ], "parameters": [] })",
         "groups[1].volume: must be between -80 and 0 dB"},
        {R"({ "groups": [)" + root +
             R"(, { "name": "A", "parent": "Master", "volum": 0 } ], "parameters": [] })",
         "groups[1]: unknown field 'volum'"},
        {R"({ "groups": [)" + root + R"(], "parameters": [ "MasterVolume" ] })",
         "parameters[0]: must be an object"},
        {R"({ "groups": [)" + root + R"(], "parameters": [ { "name": "V" } ] })",
         "parameters[0].group: missing"},
        {R"({ "groups": [)" + root + R"(], "parameters": [ { "name": "V", "group": "Sounds" } ] })",
         "parameters[0].group: no group 'Sounds'"},
        {R"({ "groups": [)" + root + R"(], "parameters": [ { "name": "V", "group": "Master" },
                                                         { "name": "V", "group": "Master" } ] })",
         "parameters[1].name: parameter 'V' is listed twice"},
        {R"({ "groups": [)" + root +
             R"(, { "name": "A", "parent": "Master", "volume": -1e400 } ], "parameters": [] })",
         "audio/Bad.json, field 'groups[1].volume': number out of range: -1e400"},
        {R"({ "groups": [)" + std::string(20000, '[') + std::string(20000, ']') + "] }",
         "audio/Bad.json, field 'groups[0][0]...[0][0][0]': nested deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Looks for a part of the message, so entries may leave out the file name.
        EXPECT_NE(ErrorOf(c.json).find(c.error), std::string::npos) << ErrorOf(c.json);
    }
}

TEST(AudioMixerLoader, MissingFileNamesTheFile) {
    try {
        AudioMixerLoader::Load("/nonexistent/audio/Mixer.json");
        // Without this line the test would pass unchecked if Load returned normally.
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/audio/Mixer.json: cannot open file");
    }
}

TEST(AudioMixerLoader, ShippedMixerExposesTheThreeVolumesWithMasterAboveTheOthers) {
    AudioMixer mixer = AudioMixerLoader::Load(testing_support::ShippedAssets() / "audio/Mixer.json");
    for (const char* name : {"SoundsVolume", "EffectsVolume", "MasterVolume"}) {
        SCOPED_TRACE(name);
        float dB = 1.0f;
        EXPECT_TRUE(mixer.GetFloat(name, dB));
        EXPECT_EQ(dB, 0.0f);
    }
    // Only the master level is muted, yet each group must read 0: gains multiply along the
    // parents, so this holds only if the other groups hang below the one that MasterVolume drives.
    mixer.SetFloat("MasterVolume", -80.0f);
    for (const std::string& group : mixer.Groups()) {
        SCOPED_TRACE(group);
        EXPECT_EQ(mixer.EffectiveGain(group), 0.0f);
    }
}

} // namespace
} // namespace engine
