/*
 * Runs one small scene per table row through TestWorld, then drives the loaded component with a
 * JsonFieldWriter and compares the result with the JSON the row fed in. A second test walks
 * ComponentRegistry and demands a row for each registered type in the engine namespace, so the
 * table cannot fall behind the registry. The fixture provides what the loads draw on: asset files
 * copied into the world's file store, a recording audio device, and no chosen language before or
 * after a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Errors.h"
#include "engine/data/JsonFieldWriter.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/TestWorld.h"

// Every engine component reads each field it declares from scene data: a scene sets every field
// to something other than its default, and writing the loaded component back gives the same
// fields. A field added to a component without a line here fails the comparison.

using namespace engine;
using nlohmann::json;
using testing_support::TestWorld;

namespace {

// One row: the JSON in fields is both the input of the load and the expected output, so a field
// the component writes but the row omits also shows up as a difference.
struct Case {
    const char* type;
    // The comparison is exact, so the numbers are ones binary floating point holds exactly, such
    // as 0.25 or 7.5. A value like 0.1 changes when it passes through a float and would not
    // compare equal.
    const char* fields;
    const char* companion = nullptr; // a component it needs beside it on its object
};

// References in the rows must name objects of the scene built below: "Coins" is the target object
// and "Subject" the object under test itself. A row of {} states that the component writes no
// fields.
const Case Cases[] = {
    {"Camera", R"({"orthographicSize": 7.5, "backgroundColor": [0.25, 0.5, 0.75, 1.0], "mainCamera": true})"},
    {"SpriteRenderer", R"({"sprite": "sprites/Panel.svg", "color": [0.5, 0.25, 1.0, 0.5], "sortingOrder": 5,
                           "flipX": true, "flipY": true})"},
    {"Canvas", R"({"renderMode": "WorldSpace", "sortingOrder": 3})"},
    {"CanvasGroup", R"({"alpha": 0.5, "interactable": false, "blocksRaycasts": false})"},
    {"RectTransform", R"({"anchorMin": [0.25, 0.5], "anchorMax": [0.75, 0.5], "pivot": [0.0, 1.0],
                          "anchoredPosition": [8.0, -4.0], "sizeDelta": [64.0, 32.0]})"},
    {"Image", R"({"sprite": "sprites/Panel.svg", "color": [1.0, 0.5, 0.25, 0.75], "raycastTarget": false,
                  "fillMethod": "Radial360", "fillOrigin": "Top", "fillAmount": 0.25, "fillClockwise": false,
                  "preserveAspect": true})"},
    {"Text", R"({"text": "Полный", "fontSize": 40.0, "color": [0.0, 0.0, 0.0, 1.0], "raycastTarget": false,
                 "alignment": "Right", "verticalAlignment": "Bottom", "wrap": true})"},
    {"UiParticleBurst",
     R"({"sprite": "sprites/Panel.svg", "color": [1.0, 1.0, 0.0, 1.0], "raycastTarget": true,
                            "count": 3, "duration": 0.5, "spread": 20.0, "size": [8.0, 4.0], "target": "Coins",
                            "playOnAwake": false, "onPlay": [{"target": "Coins", "method": "Stop"}],
                            "onArrived": [{"target": "Coins", "method": "Play"}]})"},
    {"Button",
     R"({"interactable": false, "onClick": [{"target": "Coins", "method": "Play"}], "targetGraphic": "Coins",
                   "normalColor": [0.5, 0.5, 0.5, 1.0], "pressedColor": [0.25, 0.25, 0.25, 1.0],
                   "disabledColor": [0.5, 0.5, 0.5, 0.25]})"},
    {"AudioSource", R"({"clip": "sounds/ButtonUI.wav", "mixer": "audio/AudioMixer.json", "output": "Effects",
                        "volume": 0.5, "loop": true, "playOnAwake": true})"},
    {"Localization", R"({"defaultLanguage": "Russian"})"},
    {"LocalizedText", R"({"key": "Play", "arguments": ["4", "Кухня"]})", "Text"},
    {"HorizontalLayoutGroup", R"({"padding": {"left": 1.0, "right": 2.0, "top": 3.0, "bottom": 4.0},
                                  "childAlignment": "MiddleRight", "spacing": 6.0, "childControlWidth": true,
                                  "childControlHeight": true})"},
    {"VerticalLayoutGroup", R"({"padding": {"left": 4.0, "right": 3.0, "top": 2.0, "bottom": 1.0},
                                "childAlignment": "LowerCenter", "spacing": 12.0, "childControlWidth": true,
                                "childControlHeight": false})"},
    {"GridLayoutGroup", R"({"padding": {"left": 8.0, "right": 8.0, "top": 16.0, "bottom": 0.0},
                            "childAlignment": "UpperCenter", "cellSize": [96.0, 120.0], "spacing": [8.0, 10.0],
                            "startCorner": "LowerRight", "constraint": "FixedColumnCount", "constraintCount": 4})"},
    {"ScrollRect", R"({"content": "Subject", "viewport": "Subject", "horizontal": false, "vertical": false})",
     "RectTransform"},
    {"RectMask2D", "{}"},
    {"ContentSizeFitter", R"({"horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"})"},
    {"BoxCollider2D", R"({"isTrigger": true, "offset": [1.0, 2.0], "size": [3.0, 4.0]})"},
    {"CircleCollider2D", R"({"isTrigger": true, "offset": [0.5, 0.0], "radius": 2.5})"},
    {"PolygonCollider2D",
     R"({"isTrigger": false, "offset": [0.0, 0.0], "points": [[0.0, 0.0], [2.0, 0.0], [0.0, 1.0]]})"},
    {"Rigidbody2D", "{}"},
};

// Reads a whole asset from the directory in MARROWBY_ASSETS, or from "assets" under the working
// directory when the variable is unset. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadRepoAsset(const std::string& relative) {
    const char* root = std::getenv("MARROWBY_ASSETS");
    // Binary mode keeps the bytes of sounds unchanged on platforms that translate line ends.
    std::ifstream in(std::string(root ? root : "assets") + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class EngineComponentFields : public ::testing::Test {
  protected:
    EngineComponentFields() {
        LocalizationSettings::Reset(); // the language outlives scenes: start and end without one
        RegisterEngineComponents();
        for (const char* file :
             {"sprites/ui/Panel.svg", "sounds/ButtonUI.wav", "audio/AudioMixer.json", "audio/Mixer.json"})
            t.files.Write(file, ReadRepoAsset(file));
        // The rows refer to the panel without the "ui" folder, so the same sprite is stored a
        // second time under that path.
        t.files.Write("sprites/Panel.svg", ReadRepoAsset("sprites/ui/Panel.svg"));
        for (const char* table : {"texts/Russian.json", "texts/English.json"})
            t.files.Write(table, ReadRepoAsset(table));
    }

    ~EngineComponentFields() override { LocalizationSettings::Reset(); }

    TestWorld t;
    RecordingAudioDevice device;
    // Declared after t and device because its initializer uses both, and because members are
    // destroyed in reverse order, so it goes while they still exist.
    ScopedPlatform platform{[this] {
        // Keeps the test world's own services and replaces only the audio device.
        PlatformServices s = t.Services();
        s.audio = &device;
        return s;
    }()};
};

} // namespace

TEST_F(EngineComponentFields, EveryFieldOfEveryEngineComponentIsReadFromSceneData) {
    // A target for references and bindings: a burst offers "Play".
    const std::string target = R"({"name": "Coins", "components": [{"type": "UiParticleBurst"}]})";
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.type);
        const json fields = json::parse(c.fields);
        json components = json::array();
        // The companion goes in first, so that the component under test is the last one in the
        // list.
        if (c.companion)
            components.push_back({{"type", c.companion}});
        components.push_back({{"type", c.type}, {"fields", fields}});
        // nlohmann reads a brace list as an object only if each element is a pair that starts with
        // a string. The parsed target is an object, so the outer list becomes an array of two
        // scene objects, while the "Subject" list becomes an object.
        const json scene = {
            {"objects", {json::parse(target), {{"name", "Subject"}, {"components", components}}}}};
        t.Load("Fields", scene.dump());
        GameObject* subject = t.world->ActiveScene().Find("Subject");
        ASSERT_NE(subject, nullptr);
        // The last component is the row's own: for LocalizedText, the Text beside it comes
        // earlier. The type check that follows guards this assumption before anything is written
        // back.
        Component* component = subject->ComponentAt(subject->ComponentCount() - 1);
        ASSERT_EQ(component->TypeName(), c.type);
        JsonFieldWriter writer;
        // The same Fields() method serves loading and writing; only the visitor differs. A field
        // missing from it is therefore neither read nor written.
        component->Fields(writer);
        EXPECT_EQ(writer.Result(), fields) << "written back: " << writer.Result().dump();
    }
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(t.errors.empty()) << t.errors.front();
}

TEST_F(EngineComponentFields, EveryRegisteredEngineComponentHasACase) {
    for (const std::string& name : ComponentRegistry::Names()) {
        const ComponentType* type = ComponentRegistry::Find(name);
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test. A type such as testing_support::Probe gives npos and is skipped.
        if (DemangledName(type->type.name()).rfind("engine::", 0) != 0)
            continue;
        bool covered = false;
        // The name is a std::string, so this compares text and not pointers.
        for (const Case& c : Cases)
            covered = covered || name == c.type;
        EXPECT_TRUE(covered) << name << " has no case above";
    }
}
