/*
 * Loads broken scenes, data assets and templates and checks that the error leads a designer to the
 * right spot. Most cases put one bad value into an Everything component on object Root/A:
 * WithFields wraps the field text in a scene, LoadError writes and loads that scene and returns
 * the error as text, and the test looks for the expected parts in it. Assets and templates are
 * reached the same way, through a field that names their file. The last two tests cover a scene in
 * which every field is good, and a template that has to fail again on a second request.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/data/Asset.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/EventBinding.h"
#include "engine/data/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestWorld.h"

// Bad data files of every kind a designer can break: each gives one DataError that names the
// file, the object and the field, and nothing else escapes (no crash, no other exception type).

using namespace engine;
using testing_support::TestWorld;

namespace {

class Tuning : public Asset {
  public:
    float speed = 1;
    void Fields(FieldVisitor& v) override { Field(v, "speed", speed); }
};
// Has no fields and loads without trouble; it serves as the asset of the wrong class for a field
// that expects a Tuning.
class OtherTuning : public Asset {};

// A plain record, neither asset nor component, so a file writes it in place as an object. Its
// fields extend the path of the one that holds it, as in ranges[1].max.
struct Range {
    int min = 0, max = 1;
    void Fields(FieldVisitor& v) {
        Field(v, "min", min);
        Field(v, "max", max);
    }
};

// One field of every kind the game's components use.
class Everything : public Component {
  public:
    int count = 0;
    bool on = false;
    Color color;
    Color32 highlight;
    std::vector<int> steps;
    Range range;
    std::vector<Range> ranges;
    // Written in a file as a bare path, while `prefab` below takes an object with an "asset" key.
    std::shared_ptr<Tuning> tuning;
    Ref<GameObject> prefab;
    EventBinding onDone;
    void Fields(FieldVisitor& v) override {
        Field(v, "count", count);
        Field(v, "on", on);
        Field(v, "color", color);
        Field(v, "highlight", highlight);
        Field(v, "steps", steps);
        Field(v, "range", range);
        Field(v, "ranges", ranges);
        Field(v, "tuning", tuning);
        Field(v, "prefab", prefab);
        Field(v, "onDone", onDone);
    }
    void Methods(MethodList& m) override {
        // The one operation that bindings in these files can name. Its body is empty because the
        // tests only resolve bindings and never fire them.
        m.Add("Done", [] {});
    }
};

// The tests use this table in different ways: `fields` holds the component's fields in the first,
// a whole scene in the second and the path of a broken file in the third.
struct Case {
    const char* what;
    const char* fields;  // the "fields" of an Everything on object "Root/A"
    const char* message; // part of the error
};

// Loads a scene whose object Root/A carries an Everything with `fields`; returns the error.
std::string LoadError(TestWorld& t, const std::string& sceneJson) {
    // Overwrites the same file on each call, so one world can go through many broken scenes in
    // turn.
    t.files.Write("scenes/Bad.json", sceneJson);
    t.world->LoadScene("Bad");
    try {
        // The scene is read here and not in LoadScene, so this is the call that has to stand
        // inside the try.
        t.FlushSceneLoad();
    } catch (const DataError& e) {
        return e.what();
    } catch (const std::exception& e) {
        // The prefix makes a wrong exception type visible when a check prints the error.
        return std::string("not a DataError: ") + e.what();
    }
    // Doubles as the success value: the test of the good file compares against exactly this text.
    return "loaded without an error";
}

std::string WithFields(const char* fields) {
    // Builds Root with the child A, which gives the path 'Root/A' in the messages, and beside them
    // Target, which has no components and so offers no operation to bind to. `fields` goes in
    // unquoted and must be JSON by itself.
    return std::string(R"({"objects": [{"name": "Root", "children": [{"name": "A", "components": [)"
                       R"({"type": "Everything", "fields": )") +
           fields + "}]}]}, {\"name\": \"Target\"}]}";
}

class DataFileErrors : public ::testing::Test {
  protected:
    DataFileErrors() {
        // Registered before any scene is loaded, since files refer to these classes by name only.
        // "Nope" is left out on purpose and stands for an unknown type.
        ComponentRegistry::Register<Everything>("Everything");
        AssetRegistry::Register<Tuning>("Tuning");
        AssetRegistry::Register<OtherTuning>("OtherTuning");
        // The only good asset for the `tuning` field; the others are of the wrong class or broken.
        // Writing them all here is harmless, because a file is read only when something refers to
        // it.
        t.files.Write("data/Fast.json", R"({"type": "Tuning", "fields": {"speed": 3}})");
        t.files.Write("data/Other.json", R"({"type": "OtherTuning"})");
        t.files.Write("data/Typo.json", R"({"type": "Tuning", "fields": {"sped": 3}})");
        t.files.Write("data/NoType.json", R"({"fields": {}})");
        t.files.Write("data/Unknown.json", R"({"type": "Nope"})");
        t.files.Write("prefabs/Broken.json", R"({"root": {"name": "X", "components": [{"type": "Nope"}]}})");
        // The component on the template's own root names the template's file, so loading it asks
        // for itself before it is finished.
        t.files.Write("prefabs/Self.json", R"({"root": {"name": "S", "components": [
            {"type": "Everything", "fields": {"prefab": {"asset": "prefabs/Self.json"}}}]}})");
    }

    // Members are built before the constructor's body runs, so the files above can already be
    // written into this world.
    TestWorld t;
};

} // namespace

TEST_F(DataFileErrors, EveryBadFieldNamesTheFileTheObjectPathAndTheField) {
    // The common beginning of every message in this test, broken off after the opening quote; each
    // case goes on from there with the field's name.
    const char* const where = "scenes/Bad.json: object 'Root/A', component Everything, field '";
    // Where the fault lies inside a list or record, the expected path shows it: the second of two
    // steps is steps[1], and a bad `max` in the second range is ranges[1].max. The rows for
    // missing assets and bindings check the reason as well, since there the value has the right
    // shape and only what it refers to is wrong.
    const Case cases[] = {
        {"fraction for a whole number", R"({"count": 1.5})", "count': expected a whole number, got 1.5"},
        {"text for a flag", R"({"on": "yes"})", "on': expected true or false, got \"yes\""},
        {"short colour", R"({"color": [1, 0]})", "color': expected [r, g, b, a] in 0..1"},
        {"byte out of range", R"({"highlight": [0, 0, 300, 0]})", "highlight': channel out of 0..255"},
        {"object for a list", R"({"steps": {"a": 1}})", "steps': expected a list, got {\"a\":1}"},
        {"bad list element", R"({"steps": [1, "two"]})", "steps[1]': expected a whole number, got \"two\""},
        {"list for a record", R"({"range": [1, 2]})", "range': expected an object, got [1,2]"},
        {"bad field of a record in a list", R"({"ranges": [{"min": 0}, {"max": true}]})",
         "ranges[1].max': expected a whole number, got true"},
        {"missing asset", R"({"tuning": "data/None.json"})", "tuning': data/None.json: file not found"},
        {"asset of another class", R"({"tuning": "data/Other.json"})",
         "tuning': data/Other.json: is a OtherTuning, expected a Tuning"},
        {"asset outside the folder", R"({"tuning": "../secret.json"})",
         "tuning': ../secret.json: asset paths must stay inside the assets folder"},
        {"number for an asset", R"({"tuning": 4})", "tuning': expected an asset path, got 4"},
        {"number for a template path", R"({"prefab": {"asset": 5}})", "prefab': expected an asset path"},
        {"binding without method", R"({"onDone": [{"target": "Target"}]})",
         "onDone': each call needs \"target\" and \"method\""},
        {"binding method not a text", R"({"onDone": [{"target": "Root/A", "method": 3}]})",
         "onDone': \"method\" must be a text"},
        {"binding component not a text",
         R"({"onDone": [{"target": "Root/A", "component": 1, "method": "Done"}]})",
         "onDone': \"component\" must be a text"},
        {"binding to an operation nobody offers", R"({"onDone": [{"target": "Target", "method": "Done"}]})",
         "onDone': no component on 'Target' offers 'Done'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A world of its own for each case, used in place of the fixture's. It starts without the
        // fixture's files, so the one asset a case needs to find is written again.
        TestWorld fresh;
        fresh.files.Write("data/Other.json", R"({"type": "OtherTuning"})");
        const std::string error = LoadError(fresh, WithFields(c.fields));
        // Place and reason are looked for separately, so a failure tells which of them is off.
        EXPECT_NE(error.find(where), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(DataFileErrors, BadObjectsAndComponentsNameTheFileAndTheObjectPath) {
    // Here each text is a complete scene, because the fault lies outside the component's fields. A
    // child without a name has no path to report, so its message names the parent.
    const Case cases[] = {
        {"components not a list",
         R"({"objects": [{"name": "R", "children": [{"name": "C", "components": {}}]}]})",
         "scenes/Bad.json: object 'R/C': \"components\" must be a list"},
        {"component without a type", R"({"objects": [{"name": "R", "components": [{"fields": {}}]}]})",
         "scenes/Bad.json: object 'R': each component needs a \"type\""},
        {"unknown component key",
         R"({"objects": [{"name": "R", "components": [{"type": "Everything", "field": {}}]}]})",
         "scenes/Bad.json: object 'R', component Everything: unknown key 'field'"},
        {"enabled not a flag",
         R"({"objects": [{"name": "R", "components": [{"type": "Everything", "enabled": 1}]}]})",
         "scenes/Bad.json: object 'R', component Everything: \"enabled\" must be true or false"},
        {"active not a flag", R"({"objects": [{"name": "R", "active": "no"}]})",
         "scenes/Bad.json: object 'R': \"active\" must be true or false"},
        {"children not a list", R"({"objects": [{"name": "R", "children": {"name": "C"}}]})",
         "scenes/Bad.json: object 'R': \"children\" must be a list"},
        {"child without a name", R"({"objects": [{"name": "R", "children": [{"active": true}]}]})",
         "scenes/Bad.json: an object under 'R' needs a \"name\""},
        {"fields not an object",
         R"({"objects": [{"name": "R", "components": [{"type": "Everything", "fields": [1]}]}]})",
         "scenes/Bad.json: object 'R', component Everything: \"fields\" must be an object"},
        {"misspelt transform field", R"({"objects": [{"name": "R", "transform": {"positon": [0, 0, 0]}}]})",
         "scenes/Bad.json: object 'R', transform: unknown field 'positon'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shared world is enough here: the scene file is replaced for each case, and these
        // scenes refer to no other files.
        const std::string error = LoadError(t, c.fields);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(DataFileErrors, BadDataAssetsAndTemplatesNameTheirOwnFile) {
    // The broken file is named by a good scene, and the message must point to that file and not
    // only to the scene that asked for it.
    const Case cases[] = {
        {"asset with a misspelt field", "data/Typo.json", "data/Typo.json: Tuning: unknown field 'sped'"},
        {"asset without a type", "data/NoType.json", "data/NoType.json: a data asset needs a \"type\""},
        {"asset of an unknown type", "data/Unknown.json", "data/Unknown.json: unknown asset type 'Nope'"},
        {"template with an unknown component", "prefabs/Broken.json",
         "prefabs/Broken.json: object 'X': unknown component type 'Nope'"},
        {"template that includes itself", "prefabs/Self.json",
         "prefabs/Self.json: template refers to itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder decides which field can hold the reference and how it is written.
        // "data/Typo.json" becomes {"tuning": "data/Typo.json"}, and "prefabs/Self.json" becomes
        // {"prefab": {"asset": "prefabs/Self.json"}}.
        const bool isTemplate = std::string(c.fields).starts_with("prefabs/");
        const std::string field = isTemplate ? "prefab" : "tuning";
        const std::string ref = isTemplate ? std::string(R"({"asset": ")") + c.fields + "\"}"
                                           : std::string("\"") + c.fields + "\"";
        const std::string error = LoadError(t, WithFields(("{\"" + field + "\": " + ref + "}").c_str()));
        // Searches the whole text, since the names of the scene, object and field that led here
        // may stand in front.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(DataFileErrors, GoodFileFillsEveryKindOfField) {
    t.files.Write("prefabs/Plain.json", R"({"root": {"name": "P"}})");
    // An ASSERT, because the lines below use the loaded object and would follow a null pointer if
    // the scene had failed.
    ASSERT_EQ(LoadError(t, WithFields(R"({"count": 3, "on": true, "color": [1, 0, 0],
        "highlight": [255, 128, 0, 64], "steps": [1, 2], "range": {"min": 2, "max": 5},
        "ranges": [{"max": 7}], "tuning": "data/Fast.json", "prefab": {"asset": "prefabs/Plain.json"},
        "onDone": [{"target": "Root/A", "component": "Everything", "method": "Done"}]})")),
              "loaded without an error");
    const auto* e = t.world->ActiveScene().Find("Root/A")->GetComponent<Everything>();
    EXPECT_EQ(e->count, 3);
    EXPECT_TRUE(e->on);
    // The file gives three channels; the missing alpha is filled in as 1, fully opaque.
    EXPECT_EQ(e->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(e->highlight, (Color32{255, 128, 0, 64}));
    EXPECT_EQ(e->steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(e->range.max, 5);
    ASSERT_EQ(e->ranges.size(), 1u);
    // This range sets only `max`, which shows that a record in a list may leave out fields.
    EXPECT_EQ(e->ranges[0].max, 7);
    ASSERT_NE(e->tuning, nullptr);
    EXPECT_FLOAT_EQ(e->tuning->speed, 3);
    // Asking the database for the same path must give the very object the field refers to, not a
    // second copy.
    EXPECT_EQ(e->prefab.Get(), t.assets.LoadTemplate("prefabs/Plain.json"));
    EXPECT_EQ(e->onDone.calls.size(), 1u);
}

TEST_F(DataFileErrors, TemplateThatFailedToLoadFailsTheSameWayWhenAskedAgain) {
    // The second round matters: a template left half built by the first failure must not be handed
    // out as if it had loaded, nor be mistaken for one that refers to itself.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            t.assets.LoadTemplate("prefabs/Broken.json");
            // Records the failure without throwing, so the handler below cannot swallow it.
            ADD_FAILURE() << "loaded without an error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("unknown component type 'Nope'"), std::string::npos)
                << e.what();
        }
    }
}
