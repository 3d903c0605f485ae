/*
 * Loads small scenes built around one test component to check how scene data becomes field values
 * and how mistakes in it are reported. A load has two steps: LoadScene asks for the scene by name,
 * and FlushSceneLoad carries it out, which is where a DataError is expected. The first test covers
 * good data, the table covers malformed scenes, and the last test covers a scene with no file.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

enum class Mood { Calm, Angry };

} // namespace

// The specialisation must stand outside the unnamed namespace and before Moody uses it. Names
// holds only strings, so their order ties them to the enumerators: Calm is 0, Angry is 1.
template <> struct engine::EnumNames<Mood> { static constexpr const char* Names[] = {"Calm", "Angry"}; };

namespace {

// Covers three kinds of field: an enum, a number and a reference to another component.
class Moody : public Component {
  public:
    Mood mood = Mood::Calm;
    float speed = 1;
    // Scene data gives an object path here. It must lead to an object that carries a Probe; a
    // wrong path and a missing Probe have separate errors in the table below.
    Ref<testing_support::Probe> probe;
    // The names passed here are the keys a scene may set; another key, such as "sped", is reported
    // as an unknown field.
    void Fields(FieldVisitor& v) override {
        Field(v, "mood", mood);
        Field(v, "speed", speed);
        Field(v, "probe", probe);
    }
};

} // namespace

TEST(SceneData, ReadsEnumsByNameAndReferencesByPath) {
    // Each test that uses the type registers it itself, so either can run alone.
    ComponentRegistry::Register<Moody>("Moody");
    TestWorld t;
    t.Load("Main", R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]},
      {"name": "M", "components": [{"type": "Moody", "fields": {"mood": "Angry", "speed": 2.5, "probe": "P"}}]}]})");
    auto* m = t.world->ActiveScene().Find("M")->GetComponent<Moody>();
    EXPECT_EQ(m->mood, Mood::Angry);
    EXPECT_FLOAT_EQ(m->speed, 2.5f);
    EXPECT_EQ(m->probe.Get(), t.world->ActiveScene().Find("P")->GetComponent<testing_support::Probe>());
}

TEST(SceneData, BadFilesGiveOneClearErrorNamingFileObjectAndField) {
    ComponentRegistry::Register<Moody>("Moody");
    // The message is looked up as a part of the error, not compared whole, so several rows leave
    // out the file name or the component.
    struct Case {
        const char* what;
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", "{objects: ", "scenes/Bad.json: not valid JSON"},
        {"no object list", R"({"things": []})", "scenes/Bad.json: a scene needs an \"objects\" list"},
        {"object without name", R"({"objects": [{"active": true}]})",
         "scenes/Bad.json: an object under '' needs a \"name\""},
        {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
         "scenes/Bad.json: object 'A': unknown key 'colour'"},
        {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "scenes/Bad.json: object 'A': unknown component type 'Nope'"},
        {"misspelt field",
         R"({"objects": [{"name": "A", "components": [{"type": "Moody", "fields": {"sped": 1}}]}]})",
         "scenes/Bad.json: object 'A', component Moody: unknown field 'sped'"},
        {"wrong kind of value",
         R"({"objects": [{"name": "A", "components": [{"type": "Moody", "fields": {"speed": "fast"}}]}]})",
         "scenes/Bad.json: object 'A', component Moody, field 'speed': expected a number, got \"fast\""},
        {"unknown enum value",
         R"({"objects": [{"name": "A", "components": [{"type": "Moody", "fields": {"mood": "Sleepy"}}]}]})",
         "field 'mood': unknown value \"Sleepy\" (expected one of Calm, Angry)"},
        {"dangling path",
         R"({"objects": [{"name": "A", "components": [{"type": "Moody", "fields": {"probe": "B/C"}}]}]})",
         "field 'probe': no object at path 'B/C'"},
        {"object without the component",
         R"({"objects": [{"name": "B"}, {"name": "A", "components": [{"type": "Moody", "fields": {"probe": "B"}}]}]})",
         "field 'probe': object 'B' has no Probe"},
        {"bad transform", R"({"objects": [{"name": "A", "transform": {"position": [1]}}]})",
         "object 'A', transform, field 'position': expected [x, y, z]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row keeps a failed load from affecting the next one.
        TestWorld t;
        // The name "Bad" passed to LoadScene stands for this path: the "scenes/" folder and
        // ".json" are added to it.
        t.files.Write("scenes/Bad.json", c.json);
        t.world->LoadScene("Bad");
        try {
            t.FlushSceneLoad();
            ADD_FAILURE() << "loaded without an error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SceneData, MissingSceneFileIsNamed) {
    TestWorld t;
    t.world->LoadScene("Nowhere");
    EXPECT_THROW(
        {
            try {
                t.FlushSceneLoad();
            } catch (const DataError& e) {
                EXPECT_NE(std::string(e.what()).find("scenes/Nowhere.json: file not found"),
                          std::string::npos);
                // Thrown on after the message check, because EXPECT_THROW has to see the exception
                // itself to confirm its type.
                throw;
            }
        },
        DataError);
}
