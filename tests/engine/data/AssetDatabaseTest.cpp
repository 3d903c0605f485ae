/*
 * Checks which folder a scene name is looked up in, by writing scenes of the same name into two
 * folders and telling them apart by the object each contains.
 */
#include "engine/data/AssetDatabase.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing_support::TestWorld;

std::string OneObject(const std::string& name) {
    return R"({"objects": [{"name": ")" + name + R"("}]})";
}

// A project keeps its scenes in a folder of its own; scenes/ is the default.
TEST(AssetDatabaseScenes, ScenesAreReadFromTheFolderLastSetAndScenesByDefault) {
    TestWorld t;
    t.files.Write("scenes/Room.json", OneObject("InScenes"));
    t.files.Write("samples/Room.json", OneObject("InSamples"));
    struct Case {
        const char* folder; // nullptr: the default
        const char* found;
    };
    // All cases share one world and run in this order: going back to "scenes" after "samples"
    // shows that the latest setting counts, and that an earlier load of "Room" is not reused for
    // another folder.
    for (const Case c :
         {Case{nullptr, "InScenes"}, Case{"samples", "InSamples"}, Case{"scenes", "InScenes"}}) {
        SCOPED_TRACE(c.folder ? c.folder : "default");
        if (c.folder)
            t.assets.SetScenesFolder(c.folder);
        t.world->LoadScene("Room");
        t.FlushSceneLoad();
        EXPECT_NE(t.world->ActiveScene().Find(c.found), nullptr);
    }
}

TEST(AssetDatabaseScenes, AMissingSceneNamesItsFileInTheSetFolder) {
    TestWorld t;
    t.files.Write("scenes/Room.json", OneObject("InScenes"));
    t.assets.SetScenesFolder("samples");
    t.world->LoadScene("Room");
    try {
        t.FlushSceneLoad();
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("samples/Room.json", 0), 0u) << e.what();
    }
}

} // namespace
} // namespace engine
