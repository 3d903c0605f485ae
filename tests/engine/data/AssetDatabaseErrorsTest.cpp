/*
 * Feeds the loader files that are broken in structure and compares the whole error message, so
 * that a changed file name, field path or wording shows. A Case lists the files to write and a
 * function that loads one of them; RunCases has ErrorOf do this in a fresh world and turn the
 * outcome into text. Knob and KnobHolder exist to be filled: Knob names other assets and a
 * template, and KnobHolder leads from a template back to a Knob, which closes the loops the first
 * test needs. The last test holds the limits from the other side, with values and depths that must
 * still load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

// Files that used to crash the loader (endless recursion, stack-deep trees), slip through it
// (numbers cut to fit, paths out of the assets folder) or fail with a misleading message: each
// gives one DataError naming the file and the field.

namespace engine {

enum class Mood { Calm, Angry };
// The position in the list is the enumerator's value, so the order must match Mood: a file may
// write "Angry" or 1 for the same mood.
template <> struct EnumNames<Mood> { static constexpr const char* Names[] = {"Calm", "Angry"}; };

namespace {

using testing_support::TestWorld;

// A data asset with one field of each checked kind, and fields naming further files.
class Knob : public Asset {
  public:
    int count = 0;
    float speed = 0;
    Mood mood = Mood::Calm;
    Color32 tint;
    std::vector<int> steps;
    // Points to its own type, so plain data files can form a chain or a loop.
    std::shared_ptr<Knob> next;
    std::shared_ptr<Sprite> picture;
    std::shared_ptr<AudioClip> sound;
    Ref<GameObject> prefab;
    // The names given here are both the keys in the files and the field names in the expected
    // messages.
    void Fields(FieldVisitor& v) override {
        Field(v, "count", count);
        Field(v, "speed", speed);
        Field(v, "mood", mood);
        Field(v, "tint", tint);
        Field(v, "steps", steps);
        Field(v, "next", next);
        Field(v, "picture", picture);
        Field(v, "sound", sound);
        Field(v, "prefab", prefab);
    }
};

// A component naming a Knob, so that templates can lead back to data assets.
class KnobHolder : public Component {
  public:
    std::shared_ptr<Knob> knob;
    void Fields(FieldVisitor& v) override { Field(v, "knob", knob); }
};

using Files = std::vector<std::pair<std::string, std::string>>;

struct Case {
    const char* what;
    Files files;
    // A function and not a path, since cases load data assets, templates, scenes and the execution
    // order through different calls.
    std::function<void(TestWorld&)> load;
    std::string error; // the whole message
};

std::string ErrorOf(const Case& c) {
    // A new world for each case, so that nothing loaded by one case can hide or change the error
    // of the next.
    TestWorld t;
    for (const auto& [path, text] : c.files)
        t.files.Write(path, text);
    try {
        // DataError has its own handler in front; whatever else is thrown gets a prefix that no
        // expected message has, so the wrong exception type fails the case even if its text fits.
        c.load(t);
    } catch (const DataError& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("not a DataError: ") + e.what();
    }
    return "loaded without an error";
}

// Pastes `fields` in as it stands, so the text must be a complete JSON object, braces included.
std::string KnobFile(const std::string& fields) {
    return R"({"type": "Knob", "fields": )" + fields + "}";
}

void LoadKnob(TestWorld& t) {
    t.assets.Load<Knob>("data/K.json");
}

// {"name": "N", "children": [ ... ]} nested `depth` times.
std::string DeepObject(int depth) {
    // Built with loops, so the test itself needs no deep stack. A depth of 1 gives one N whose
    // only child is Leaf; each further N adds two levels of nesting, an object and its list.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text;
}

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf(c), c.error);
    }
}

class AssetDatabaseErrors : public ::testing::Test {
  protected:
    AssetDatabaseErrors() {
        // The names are what the "type" keys in the test files refer to, so they must be known
        // before any load; the constructor runs ahead of each test in the group.
        AssetRegistry::Register<Knob>("Knob");
        ComponentRegistry::Register<KnobHolder>("KnobHolder");
        Sprite::RegisterLoaders();
        AudioClip::RegisterLoaders();
    }
};

} // namespace

TEST_F(AssetDatabaseErrors, AnAssetReachedAgainThroughItsOwnFieldsIsRefused) {
    const std::string holderToA =
        R"({"root": {"name": "P", "components": [{"type": "KnobHolder", "fields": {"knob": "data/A.json"}}]}})";
    // The message grows as the error passes back through the loads in progress: each puts its
    // file, type and field in front. For A to B to A it therefore reads from the file asked for
    // down to the one met again.
    RunCases({
        {"directly",
         {{"data/K.json", KnobFile(R"({"next": "data/K.json"})")}},
         LoadKnob,
         "data/K.json: Knob, field 'next': data/K.json: asset refers to itself"},
        {"through a chain",
         {{"data/A.json", KnobFile(R"({"next": "data/B.json"})")},
          {"data/B.json", KnobFile(R"({"next": "data/A.json"})")}},
         [](TestWorld& t) { t.assets.Load<Knob>("data/A.json"); },
         "data/A.json: Knob, field 'next': data/B.json: Knob, field 'next': data/A.json: asset refers to "
         "itself"},
        {"through a template",
         {{"data/A.json", KnobFile(R"({"prefab": {"asset": "prefabs/P.json"}})")},
          {"prefabs/P.json", holderToA}},
         [](TestWorld& t) { t.assets.Load<Knob>("data/A.json"); },
         "data/A.json: Knob, field 'prefab': prefabs/P.json: object 'P', component KnobHolder, field 'knob': "
         "data/A.json: asset refers to itself"},
    });
}

TEST_F(AssetDatabaseErrors, NumbersThatDoNotFitTheirFieldAreRefused) {
    const std::string where = "data/K.json: Knob, field '";
    // The limits are those of a 32-bit int, so 3000000000 is too big although a 64-bit number
    // holds it.
    const std::string tooBig = " is out of range for a whole number (-2147483648..2147483647)";
    auto knob = [](const char* fields) { return Files{{"data/K.json", KnobFile(fields)}}; };
    // The values are picked so that cutting them to 32 bits would give something plausible:
    // 4294967297 becomes 1, and 4294967296 becomes 0, a valid mood and a valid channel. For
    // decimals there are two stages. 1e39 fits a double but not a float, so the field refuses it
    // and the message names Knob; 1e400 fits no double, so parsing already fails and the path
    // starts at 'fields' with no type.
    RunCases({
        {"past int's top", knob(R"({"count": 3000000000})"), LoadKnob, where + "count': 3000000000" + tooBig},
        {"past int's bottom", knob(R"({"count": -3000000000})"), LoadKnob,
         where + "count': -3000000000" + tooBig},
        {"past 64 bits", knob(R"({"count": 18446744073709551615})"), LoadKnob,
         where + "count': 18446744073709551615" + tooBig},
        {"in a list", knob(R"({"steps": [1, 4294967297]})"), LoadKnob,
         where + "steps[1]': 4294967297" + tooBig},
        {"past float's range", knob(R"({"speed": 1e39})"), LoadKnob,
         where + "speed': 1e+39 is out of range for a decimal (at most 3.4e38 either way)"},
        {"past double's range", knob(R"({"speed": 1e400})"), LoadKnob,
         "data/K.json, field 'fields.speed': number out of range: 1e400"},
        {"past double's range in a list", knob(R"({"steps": [0, 0, -2e308]})"), LoadKnob,
         "data/K.json, field 'fields.steps[2]': number out of range: -2e308"},
        {"an enum index that wraps to 0", knob(R"({"mood": 4294967296})"), LoadKnob,
         where + "mood': unknown value 4294967296 (expected one of Calm, Angry)"},
        {"a channel that wraps into 0..255", knob(R"({"tint": [0, 0, 4294967296, 0]})"), LoadKnob,
         where + "tint': channel out of 0..255"},
        {"an execution order past int",
         {{"Order.json", R"({"KnobHolder": 3000000000})"}},
         [](TestWorld& t) { t.assets.LoadExecutionOrder("Order.json"); },
         "Order.json, field 'KnobHolder': expected a whole number, got 3000000000"},
    });
}

TEST_F(AssetDatabaseErrors, PathsOutOfTheAssetsFolderOrToAFolderAreRefused) {
    const std::string where = "data/K.json: Knob, field '";
    auto knob = [](const char* fields) { return Files{{"data/K.json", KnobFile(fields)}}; };
    // In "sounds/../../outside.wav" the first ".." only undoes "sounds" and the second leaves the
    // assets folder. The folder cases write a file named x below the path in question, which makes
    // "data/Sub.json" a directory in spite of its extension.
    RunCases({
        {"a picture above the folder", knob(R"({"picture": "../outside.png"})"), LoadKnob,
         where + "picture': ../outside.png: asset paths must stay inside the assets folder"},
        {"a picture by absolute path", knob(R"({"picture": "/etc/outside.svg"})"), LoadKnob,
         where + "picture': /etc/outside.svg: asset paths must stay inside the assets folder"},
        {"a sound that climbs out", knob(R"({"sound": "sounds/../../outside.wav"})"), LoadKnob,
         where + "sound': sounds/../../outside.wav: asset paths must stay inside the assets folder"},
        {"a sound by absolute path", knob(R"({"sound": "/tmp/outside.wav"})"), LoadKnob,
         where + "sound': /tmp/outside.wav: asset paths must stay inside the assets folder"},
        {"a data asset that is a folder",
         {{"data/K.json", KnobFile(R"({"next": "data/Sub.json"})")}, {"data/Sub.json/x", ""}},
         LoadKnob,
         where + "next': data/Sub.json: names a folder, not a file"},
        {"a folder without an extension", knob(R"({"next": "data"})"), LoadKnob,
         where + "next': data: names a folder, not a file"},
        {"a sound that is a folder",
         {{"data/K.json", KnobFile(R"({"sound": "sounds/Tap.wav"})")}, {"sounds/Tap.wav/x", ""}},
         LoadKnob,
         where + "sound': sounds/Tap.wav: names a folder, not a file"},
        {"a template that is a folder",
         {{"data/K.json", KnobFile(R"({"prefab": {"asset": "prefabs"}})")}, {"prefabs/x", ""}},
         LoadKnob,
         where + "prefab': prefabs: names a folder, not a file"},
        {"a scene that is a folder",
         {{"scenes/Dir.json/x", ""}},
         [](TestWorld& t) {
             // Only asks for the scene; the file is read, and the error thrown, in the flush, so
             // both calls belong to the load.
             t.world->LoadScene("Dir");
             t.FlushSceneLoad();
         },
         "scenes/Dir.json: names a folder, not a file"},
    });
}

TEST_F(AssetDatabaseErrors, TreesTooDeepForTheStackAreRefusedWhileParsing) {
    // The first value on level 257 is the one refused, and the wrapping decides what that is. In
    // the scene the outer object and "objects" are levels 1 and 2, so objects fall on odd levels
    // and the path ends in children[0]. In the template the root object is level 2, so lists fall
    // on odd levels and the path ends in children. Long paths are shortened in the middle.
    RunCases({
        {"a scene 20000 objects deep",
         {{"scenes/Deep.json", R"({"objects": [)" + DeepObject(20000) + "]}"}},
         [](TestWorld& t) {
             t.world->LoadScene("Deep");
             t.FlushSceneLoad();
         },
         "scenes/Deep.json, field 'objects[0].children...[0].children[0]': nested deeper than 256 levels"},
        {"a template 20000 objects deep",
         {{"prefabs/Deep.json", R"({"root": )" + DeepObject(20000) + "}"}},
         [](TestWorld& t) { t.assets.LoadTemplate("prefabs/Deep.json"); },
         "prefabs/Deep.json, field 'root.children[0]...children[0].children': nested deeper than 256 levels"},
        {"a data asset's list of lists",
         {{"data/K.json",
           KnobFile(R"({"steps": )" + std::string(20000, '[') + std::string(20000, ']') + "}")}},
         LoadKnob,
         "data/K.json, field 'fields.steps[0]...[0][0][0]': nested deeper than 256 levels"},
    });
}

TEST_F(AssetDatabaseErrors, GoodFilesStillLoad) {
    TestWorld t;
    // Values right at the limits: the lowest and highest int and nearly the largest float. The
    // picture's name has two dots inside it, which must not be taken for a step up to the parent
    // folder.
    t.files.Write("data/K.json", KnobFile(R"({"count": -2147483648, "speed": 3.4e38, "mood": "Angry",
        "tint": [255, 0, 0, 255], "steps": [2147483647], "next": "data/Next.json", "picture": "sprites/a..b.svg"})"));
    t.files.Write("data/Next.json", KnobFile(R"({"mood": 1})"));
    t.files.Write("sprites/a..b.svg", R"(<svg width="4" height="2"></svg>)");
    // Stays below the limit of 256: 2 levels around the tree, 200 for the hundred N objects and
    // their lists, 1 for Leaf, 203 in all.
    t.files.Write("scenes/Nested.json", R"({"objects": [)" + DeepObject(100) + "]}");
    const auto knob = t.assets.Load<Knob>("data/K.json");
    EXPECT_EQ(knob->count, -2147483648);
    EXPECT_FLOAT_EQ(knob->speed, 3.4e38f);
    EXPECT_EQ(knob->mood, Mood::Angry);
    EXPECT_EQ(knob->steps, std::vector<int>{2147483647});
    ASSERT_NE(knob->next, nullptr);
    // The file gives the mood as the number 1, the index of Angry.
    EXPECT_EQ(knob->next->mood, Mood::Angry);
    ASSERT_NE(knob->picture, nullptr);
    EXPECT_EQ(knob->picture->PixelSize(), (Vec2{4, 2}));
    // The same asset reached twice, but not through itself, is shared.
    t.files.Write("data/Twice.json", KnobFile(R"({"next": "data/Next.json"})"));
    // Compares pointers, not contents: both parents must hold the same object.
    EXPECT_EQ(t.assets.Load<Knob>("data/Twice.json")->next, knob->next);

    t.world->LoadScene("Nested");
    t.FlushSceneLoad();
    // One N here and 99 from the loop make the hundred nested objects that lead to Leaf.
    std::string path = "N";
    for (int i = 1; i < 100; ++i)
        path += "/N";
    EXPECT_NE(t.world->ActiveScene().Find(path + "/Leaf"), nullptr);
}

} // namespace engine
