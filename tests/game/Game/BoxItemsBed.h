/*
 * Gives box and item tests a running level scene and the means to act on it and observe it. String
 * builders produce the level, tuning and scene JSON, Open writes them to the test world's files
 * and loads them, and helpers then tap the box or drag items with a simulated touch. A recorder
 * component in the scene turns event bus raises into strings in a shared static list, which tests
 * drain with Take. Time moves only when a test steps frames, and Open has to come before any
 * helper that reaches into the level.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/IBoxItem.h"
#include "game/Game/IGameSession.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"
#include "game/Game/ItemsPlaceConteiner.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/OnLoadScene.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/Sounds/SoundsTestScene.h"
#include "game/UI/Game/IGameProgress.h"
#include "game/_trash/ISoundEffects.h"
#include "support/SilentWav.h"

namespace boxitems_test {

// What the level told the bus, in order ("Spawn Cup", "Progress 0.50", "Complete", "PlaceSound").
inline std::vector<std::string>& Events() {
    // Static because the scene loader creates the recorder by type name, so the fixture has no
    // direct link to it. The list outlives a test, which is why the bed's constructor clears it.
    static std::vector<std::string> events;
    return events;
}

// Runs inside the recorder's OnCompleteLevel, to look at the world at that moment.
inline std::function<void()>& OnComplete() {
    // Empty unless a test sets it, so callers have to check it before the call.
    static std::function<void()> hook;
    return hook;
}

// Writes the bus events a test cares about into Events as short strings and ignores the timer and
// star events. It listens while enabled, so it hears just the scene it stands in.
class Recorder : public engine::Component,
                 public game::EventBusSystem::GlobalSubscriber<game::IBoxItem, game::IGameProgress,
                                                               game::IGameSession, game::ISoundEffects> {
  public:
    void OnAddItemRoom(game::Item* item) override { Note("Placed", item); }
    void OnSpawnItem(game::Item* item) override { Note("Spawn", item); }
    void OnSpawnCompleted(game::Item* item) override { Note("Spawned", item); }
    void OnTakeItem(game::Item* item) override { Note("Take", item); }
    void OnChangeTimer(const std::string&) override {}
    void OnChangeProgress(float value) override {
        char text[32];
        // Two decimals keep thirds readable and comparable as text: 1/3 becomes "Progress 0.33"
        // and 2/3 becomes "Progress 0.67".
        std::snprintf(text, sizeof text, "Progress %.2f", value);
        Events().push_back(text);
    }
    void OnCompleteLevel() override {
        // Logged before the hook runs, so a hook that reads the list already finds "Complete" in
        // it.
        Events().push_back("Complete");
        // Calling an empty std::function throws, so the hook is tested first.
        if (OnComplete())
            OnComplete()();
    }
    void OnAddStar() override {}
    void PlayItemOnPlace() override { Events().push_back("PlaceSound"); }

  protected:
    // Subscription follows the enabled state, and OnDisable undoes it so that the bus does not
    // keep a recorder whose scene has gone.
    void OnEnable() override { game::EventBusSystem::EventBus::Subscribe(*this); }
    void OnDisable() override { game::EventBusSystem::EventBus::Unsubscribe(*this); }

  private:
    // Logs the object name and not the label, so an item gives "Take Cup" and a null item gives
    // "Take none".
    static void Note(const char* what, game::Item* item) {
        Events().push_back(std::string(what) + " " + (item ? item->ObjectName() : "none"));
    }
};

// The level scene's scope as far as the box and the items need it.
class Installer : public engine::Component, public engine::IInstaller {
  public:
    void InstallBindings(engine::ContainerBuilder& builder) override {
        // Bound under the interface alone, while the two services below are bound under their own
        // classes.
        builder.RegisterInstanceAs<game::ICurrentLevel>(_onLoadScene.Get());
        builder.RegisterInstance(_soundsStorage.Get());
        builder.RegisterInstance(_settings.Get());
    }
    // These names have to match the field names that SceneJson writes for the Scope object.
    void Fields(engine::FieldVisitor& v) override {
        engine::Field(v, "_onLoadScene", _onLoadScene);
        engine::Field(v, "_soundsStorage", _soundsStorage);
        engine::Field(v, "_settings", _settings);
    }

  private:
    // The three references are filled from object names in the scene JSON, such as "Loader", and
    // must be set before InstallBindings reads them.
    engine::Ref<game::OnLoadScene> _onLoadScene;
    engine::Ref<game::SoundsStorage> _soundsStorage;
    engine::Ref<game::DataSettingStorage> _settings;
};

// One item of a hand-built level: its object name, where its place stands, and the place's shape.
struct ItemSpec {
    std::string name;
    float placeX = 4;
    float placeY = 4;
};

// The object is called "Cup" and its label "CupLabel", so a test can tell whether a text came from
// the object name, as in the events, or from the label, as in the analytics. The name goes into
// the JSON unescaped, so it must not contain quotes or backslashes.
inline std::string ItemJson(const ItemSpec& item) {
    return R"({"name": ")" + item.name + R"(", "components": [
        {"type": "SpriteRenderer", "fields": {"sortingOrder": 2}},
        {"type": "Rigidbody2D"},
        {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
        {"type": "Item", "fields": {"_name": ")" +
           item.name + R"(Label"}}]})";
}

// `extra` is placed right after the component's type, so a non-empty value has to begin with a
// comma, as in a comma followed by a "fields" entry. The place is a trigger, so an item can
// overlap it without being pushed away.
inline std::string PlaceJson(const std::string& name, float x, float y, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(, 0]}, "components": [
        {"type": "SpriteRenderer", "fields": {"color": [0.5, 0.5, 0.5, 1]}},
        {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [1, 1]}},
        {"type": "ItemPlace")" +
           extra + "}]}";
}

// A level (number 7) whose box at (0, 0) holds `items` in release order, each with a place.
inline std::string LevelJson(const std::vector<ItemSpec>& items, const std::string& itemsOverride = "",
                             const std::string& placesOverride = "") {
    std::string itemList, placeList;
    for (const ItemSpec& item : items) {
        // The comma goes before each entry but the first, because JSON allows no trailing comma.
        itemList += (itemList.empty() ? "" : ",") + ItemJson(item);
        placeList += (placeList.empty() ? "" : ",") + PlaceJson(item.name, item.placeX, item.placeY);
    }
    // An override replaces the whole generated list, not single entries. An empty string means no
    // override, so a box without items is made by passing no items.
    if (!itemsOverride.empty())
        itemList = itemsOverride;
    if (!placesOverride.empty())
        placeList = placesOverride;
    // The references "Box", "Places" and "Box/Items" are paths below the level's root, so renaming
    // one of these objects means changing its references too.
    return R"({"root": {"name": "Level7", "components": [{"type": "Level", "fields": {
        "_configuration": {"Number": 7, "Name": "Level_7", "Time": 120},
        "_boxConteiner": "Box", "_itemsPlaceConteiner": "Places"}}],
      "children": [
        {"name": "Box", "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2]}},
           {"type": "BoxConteiner", "fields": {"_itemsConteiner": "Box/Items"}}],
         "children": [{"name": "Items", "children": [)" +
           itemList + R"(]}]},
        {"name": "Places", "components": [{"type": "ItemsPlaceConteiner", "fields": {
           "_highlightPlaceColor": [255, 200, 100, 255], "_highlightDuration": 0.2}}],
         "children": [)" +
           placeList + "]}]}}";
}

// Tuning for the tests: a jump of 0.5 s straight up by 2 with no sideways shift.
inline std::string SettingsJson(float jumpDuration = 0.5f) {
    // Each minimum equals its maximum, so a value picked between them is fixed and the jumps
    // repeat exactly from run to run.
    return R"({"type": "DataSettings", "fields": {"_item": {
        "_minJumpHeight": 2, "_maxJumpHeight": 2, "_minHorizontalOffset": 0, "_maxHorizontalOffset": 0,
        "_minJumpPower": 0.5, "_maxJumpPower": 0.5, "_jumpDuration": )" +
           std::to_string(jumpDuration) + R"(, "_floatHeight": 0.02, "_floatDuration": 1,
        "_idelRotationZ": 15, "_returnDuration": 0.3, "_returnEase": "OutBack",
        "_zPositionWhileDragging": -1, "_scaleOnDrag": 1.15, "_orderLayerOnInit": 5}}})";
}

// `settings` is the path of the tuning file, not its content. The Scope object refers to "Sounds",
// which is not listed here, so StorageObjects has to supply it. That text is appended after a
// comma and closes the list, so it must not be empty or end in a comma.
inline std::string SceneJson(const std::string& settings) {
    return R"({"objects": [
      {"name": "Camera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "mainCamera": true}}]},
      {"name": "Loader", "components": [{"type": "OnLoadScene"}]},
      {"name": "Settings", "components": [{"type": "DataSettingStorage", "fields": {"_dataSettings": ")" +
           settings + R"("}}]},
      {"name": "Scope", "components": [{"type": "BoxItemsBed.Installer",
         "fields": {"_onLoadScene": "Loader", "_soundsStorage": "Sounds", "_settings": "Settings"}}]},
      {"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]},
      {"name": "Recorder", "components": [{"type": "BoxItemsBed.Recorder"}]},
      )" + sounds_test::StorageObjects() +
           "]}";
}

// A world with the analytics reporter, a recorded sound device, 2D physics, a touch screen,
// and the level scene opened on a hand-built level. Time moves in sixtieths of a second.
class BoxItemsBed : public ::testing::Test {
  protected:
    static constexpr float Step = 1.0f / 60;

    // The members are built before this body runs, so the platform already hands out the recording
    // device and the touch input, and physics is installed, when the first scene loads.
    BoxItemsBed() {
        // The game's components, in the shipped execution order, come with `w`.
        engine::RegisterEngineComponents();
        // The names must be the ones SceneJson uses, and they have to be known before a scene that
        // mentions them is loaded.
        engine::ComponentRegistry::Register<Recorder>("BoxItemsBed.Recorder");
        engine::ComponentRegistry::Register<Installer>("BoxItemsBed.Installer");
        engine::ComponentRegistry::Register<sounds_test::SoundsTestInstaller>("SoundsTestInstaller");
        for (const char* clip : {"TapOnBox", "TakeItem", "PutOnItem", "OnRoomItem"})
            w.t.files.Write(std::string("sounds/") + clip + ".wav", testing_support::SilentWav());
        w.t.files.Write("audio/Mixer.json", R"({
          "groups": [{"name": "Master"}, {"name": "Sounds", "parent": "Master"},
                     {"name": "Effects", "parent": "Master"}, {"name": "UI", "parent": "Effects"},
                     {"name": "FX", "parent": "Effects"}],
          "parameters": [{"name": "MasterVolume", "group": "Master"}]})");
        w.t.files.Write("audio/AudioMixer.json",
                        R"({"type": "AudioMixerAsset", "fields": {"definition": "audio/Mixer.json"}})");
        std::string catalogue;
        // Each kind gets a clip of the same name, which is what lets Sounds report kinds from clip
        // file names.
        for (const char* kind : {"TapOnBox", "TakeItem", "PutOnItem", "OnRoomItem"})
            catalogue += (catalogue.empty() ? "" : ",") + sounds_test::SoundsWorld::Entry(kind, kind);
        w.t.files.Write("sounds/SoundsFabric.json",
                        R"({"type": "SoundsFabric", "fields": {"_sounds": [)" + catalogue + "]}}");
        // TouchAt drives the primary touch, so the input has to present itself as a touch screen.
        input.SetTouchSupported(true);
        // The list and the hook are static and may still hold the previous test's content, so both
        // are reset before the first load.
        Events().clear();
        OnComplete() = nullptr;
        w.t.Load("Initialize",
                 R"({"objects": [{"name": "Reporter", "components": [{"type": "AnalyticsSystem"}]}]})");
    }
    // This body runs before the members are destroyed, so a hook left by a test cannot fire while
    // the world is being torn down.
    ~BoxItemsBed() override { OnComplete() = nullptr; }

    // Opens the level scene on `level` and runs its first frame. Assets load once, so each
    // opening writes the template and the tuning under new names.
    void Open(const std::string& level, float jumpDuration = 0.5f) {
        // The first opening gets 1, giving "data/Test1.json", "Level7_1.json" and scene "Game1",
        // and the next one gets 2.
        const std::string n = std::to_string(++_openings);
        const std::string settings = "data/Test" + n + ".json";
        const std::string levelFile = "prefabs/levels/Level7_" + n + ".json";
        w.t.files.Write(settings, SettingsJson(jumpDuration));
        w.t.files.Write(levelFile, level);
        w.t.files.Write("scenes/Game" + n + ".json", SceneJson(settings));
        // The level's template is loaded first, because the scene load takes its Level component
        // as the argument.
        w.t.world->LoadScene("Game" + n, w.t.assets.LoadTemplate(levelFile)->GetComponent<game::Level>());
        w.t.FlushSceneLoad();
        Frames(1);
    }
    void Frames(int n) { w.t.Frames(n, Step); }
    // Adding 0.5 rounds to the nearest frame. A plain cast could turn 0.6 s, which is 36 frames,
    // into 35 when the division falls slightly short.
    void Seconds(float s) { Frames(static_cast<int>(s / Step + 0.5f)); }

    engine::GameObject* Find(const std::string& path) { return w.t.world->ActiveScene().Find(path); }
    // Reads the level from the loader of the active scene on each call, so after another Open it
    // gives the new level. References kept from an earlier opening must not be used any more.
    game::Level& LiveLevel() { return *Get<game::OnLoadScene>("Loader").Level(); }
    game::BoxConteiner& Box() { return *LiveLevel().BoxConteiner(); }
    game::ItemsPlaceConteiner& Places() { return *LiveLevel().ItemsPlaceConteiner(); }
    // A released item sits at the scene root under its own name.
    game::Item* ItemAt(const std::string& name) {
        engine::GameObject* o = Find(name);
        return o ? o->GetComponent<game::Item>() : nullptr;
    }
    game::ItemPlace* PlaceOf(const std::string& name) {
        // Searches below the level's own Places object, since a released item of the same name may
        // stand at the scene root.
        engine::GameObject* o = LiveLevel().Owner().Find("Places/" + name);
        return o ? o->GetComponent<game::ItemPlace>() : nullptr;
    }
    template <class T> T& Get(const std::string& path) {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    // Calls the click handler directly, so no touch position or hit test is involved and a tap
    // reaches the box even when it is inactive.
    void Tap() { Box().OnPointerClick({}); }

    // Puts the primary touch at a world point (z 0) and keeps it pressed.
    void TouchAt(float x, float y) {
        // The input works in screen coordinates, so the world point is projected through the main
        // camera of the scene.
        const engine::Vec3 screen = engine::Camera::Main(*w.t.world)->WorldToScreenPoint({x, y, 0});
        input.SetPrimaryTouch({screen.x, screen.y}, true);
    }
    // Takes the item with the finger on it, drags it to (x, y) and lets it go there.
    void DragTo(game::Item& item, float x, float y) {
        // Read before the touch is set, so the finger lands on the item wherever its jump has left
        // it.
        const engine::Vec3 at = item.GetTransform().Position();
        TouchAt(at.x, at.y);
        // The handlers get empty event data, so the touch has to be at the right point in `input`
        // before each of them is called.
        item.OnPointerDown({});
        Frames(1);
        TouchAt(x, y);
        item.OnDrag({});
        Frames(2); // the physics step sees the item inside the place's trigger
        item.OnPointerUp({});
    }

    // The clips played so far, in order, by kind ("TapOnBox").
    std::vector<std::string> Sounds() const {
        std::vector<std::string> clips;
        for (const auto& play : device.Plays()) {
            // Strips the folder and the extension: "sounds/TapOnBox.wav" loses 7 characters in
            // front and 4 at the end and becomes "TapOnBox".
            std::string clip = play.clip;
            if (clip.starts_with("sounds/"))
                clip = clip.substr(7);
            if (clip.ends_with(".wav"))
                clip.resize(clip.size() - 4);
            clips.push_back(clip);
        }
        return clips;
    }
    // The level analytics values so far ("Box=Tap", "TakeItem=CupLabel").
    std::vector<std::string> LevelReports() const {
        std::vector<std::string> out;
        for (const composition_test::Report& r : w.Reports()) {
            // The name carries the number 7 that LevelJson gives its level, so a level with
            // another number would yield an empty list here. Reports under other names are left
            // out.
            if (r.name != "GameLevel_7")
                continue;
            const auto j = nlohmann::json::parse(r.params);
            // A report with several keys gives one entry per key, in the sorted key order of
            // nlohmann::json and not in the order written. Each value must be a string, because
            // get<std::string> throws on other types.
            for (auto it = j.begin(); it != j.end(); ++it)
                out.push_back(it.key() + "=" + it.value().get<std::string>());
        }
        return out;
    }
    // Hands over the list and leaves an empty one behind, so each event is returned once.
    static std::vector<std::string> Take() { return std::exchange(Events(), {}); }

    // The order of the members matters. The platform's services point at `device` and `input`, and
    // physics is installed on the world of `w`, so each is declared after what it uses and
    // destroyed before it.
    composition_test::CompositionWorld w;
    engine::RecordingAudioDevice device;
    engine::InputState input;
    engine::ScopedPlatform platform{[this] {
        // Starts from the services in force and replaces just audio and input, so the others keep
        // working as set up before.
        engine::PlatformServices s = engine::Platform::Services();
        s.audio = &device;
        s.input = &input;
        return s;
    }()};
    std::unique_ptr<engine::Physics2D> physics = engine::Physics2D::Install(*w.t.world);

  private:
    // GoogleTest builds a new fixture for each test, so the numbering starts again together with a
    // new `w`.
    int _openings = 0;
};

} // namespace boxitems_test
