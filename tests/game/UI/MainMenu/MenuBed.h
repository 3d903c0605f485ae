/*
 * Builds a complete main-menu world for tests from JSON text and generated asset files. The free
 * functions compose UI objects as strings, and the bed writes the assets, replaces the platform's
 * clock and preferences, registers the profile storage and level catalogue, and loads the scene. A
 * test constructs the bed, sets the profile or stamp, calls Open, runs a frame and then reads
 * labels or clicks buttons. Storage, preferences and clock are shared by the views and the test,
 * so a change made through the storage reaches the views directly.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/di/Container.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ISceneArgumentHandler.h"
#include "engine/scene/World.h"
#include "engine/sdk/cloud/MemoryCloudBackend.h"
#include "engine/sdk/prefs/LocalPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Core/CompositionWorld.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Sounds/SoundsTestScene.h"
#include "game/UserStorage/ProfileTestBed.h"
#include "game/UserStorage/UserStorage.h"
#include "support/TempDir.h"

namespace menu_test {

// Stands in for the level scene: keeps the level it was opened with.
class LevelCatcher : public engine::Component, public engine::ISceneArgumentHandler<game::Level*> {
  public:
    void OnSceneLoaded(game::Level* argument) override { caught = argument; }
    // Static, so a test can read it without finding the catcher in the loaded scene. It does not
    // own the level, and each new bed resets it to null.
    static inline game::Level* caught = nullptr;
};

// A UI object: its rectangle plus `more` components.
inline std::string Ui(const std::string& name, const std::string& more = "",
                      const std::string& children = "") {
    // The pieces are joined without any escaping: `more` and `children` must already be valid JSON
    // objects separated by commas, and names and values must not contain quotes. The children key
    // is left out when there are none. Callers rely on the result starting with the opening brace,
    // because they insert further keys right after it.
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"})" +
           (more.empty() ? "" : ", " + more) + "]" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}
inline std::string Label(const std::string& name, const std::string& value = "") {
    return Ui(name, R"({"type": "Text", "fields": {"text": ")" + value + R"("}})");
}
inline std::string Picture(const std::string& name) {
    return Ui(name, R"({"type": "Image"})");
}

// The main menu's services, composed as the shipped scene composes them, with a fixed device
// clock and preferences shared by the profile and the platform, bare level templates 1..levelCount
// with distinct state icons, and the shipped mixer. The profile starts as given by Profile().
class MenuBed {
    // Declared ahead of the public members because preferences are built from the directory and
    // storage from the cloud; members are initialised in order of declaration.
    support::TempDir _dir;
    engine::MemoryCloudBackend _cloud;

  public:
    explicit MenuBed(int levelCount = 3) {
        // The game's components, in the shipped execution order, come with `w`.
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::Register<LevelCatcher>("MenuBed.LevelCatcher");
        LevelCatcher::caught = nullptr;
        // The language is static and would otherwise carry over from a test that changed it.
        engine::LocalizationSettings::SetCurrentLanguage("English");
        // The pictures are identical in content; the states are told apart by their paths, each
        // loading as its own sprite.
        for (const char* sprite : {"Open", "Completed", "Closed", "Lock", "On", "Off"})
            w.t.files.Write(std::string("sprites/") + sprite + ".svg",
                            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)");
        WriteLevels(levelCount);
        w.t.files.Write("audio/Mixer.json", R"({"groups": [{"name": "Master", "volume": 0},
          {"name": "Sounds", "parent": "Master", "volume": 0}, {"name": "Effects", "parent": "Master", "volume": 0}],
          "parameters": [{"name": "MasterVolume", "group": "Master"}, {"name": "SoundsVolume", "group": "Sounds"},
          {"name": "EffectsVolume", "group": "Effects"}]})");
        w.t.files.Write("audio/AudioMixer.json",
                        R"({"type": "AudioMixerAsset", "fields": {"definition": "audio/Mixer.json"}})");
        w.t.files.Write(
            "scenes/Game.json",
            R"({"objects": [{"name": "Catcher", "components": [{"type": "MenuBed.LevelCatcher"}]}]})");
        // Starts from a copy of the current services, so only clock and preferences change and the
        // rest stay as they were.
        engine::PlatformServices services = engine::Platform::Services();
        services.clock = &clock;
        services.prefs = &prefs;
        _platform = std::make_unique<engine::ScopedPlatform>(services);
        profiletest::Await(_cloud.InitializeServices());
        profiletest::Await(_cloud.SignInAnonymously());
        engine::ContainerBuilder(w.t.world->ProjectContainer()).RegisterInstance(&storage);
        // The catalogue is loaded here, so the level files have to be written earlier in this
        // constructor. Both registrations come before Open, where the menu's components need them.
        engine::ContainerBuilder(w.t.world->ProjectContainer()).RegisterInstance(Fabric());
        storage.SetUser(Profile(5, 1));
    }
    // The platform services and the container hold pointers to this bed's own members, which a
    // copy would not take over.
    MenuBed(const MenuBed&) = delete;
    MenuBed& operator=(const MenuBed&) = delete;
    // The scene goes first: its views unsubscribe from the profile service on the way out.
    ~MenuBed() {
        w.t.world->Shutdown();
        profiletest::Settle();
    }

    static game::UserData Profile(int health, int openedLevels, int gold = 0, int stars = 0) {
        game::UserData user = profiletest::DefaultProfile();
        user.Health = health;
        user.OpenedLevels = openedLevels;
        user.Gold = gold;
        user.Stars = stars;
        return user;
    }

    // Levels are numbered from 1 without gaps. A count of 0 writes no prefab and leaves an empty
    // list, which is a valid catalogue.
    void WriteLevels(int count) {
        std::string entries;
        for (int n = 1; n <= count; ++n) {
            const std::string k = std::to_string(n);
            w.t.files.Write("prefabs/levels/Level" + k + ".json",
                            R"({"root": {"name": "Level)" + k +
                                R"(", "components": [{"type": "Level", "fields": {
                 "_configuration": {"Number": )" +
                                k + R"(, "Name": "Level_)" + k + R"(", "Time": 120,
                 "Open": "sprites/Open.svg", "Completed": "sprites/Completed.svg", "Closed": "sprites/Closed.svg"}}}]}})");
            entries +=
                (n > 1 ? ", " : "") + std::string(R"({"asset": "prefabs/levels/Level)") + k + R"(.json"})";
        }
        w.t.files.Write("data/Levels.json",
                        R"({"type": "LevelsFabric", "fields": {"_levels": [)" + entries + "]}}");
    }
    // The pointer returned owns nothing; it depends on the asset loader keeping the catalogue
    // alive.
    game::LevelsFabric* Fabric() { return w.t.assets.Load<game::LevelsFabric>("data/Levels.json").get(); }
    std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
        return w.t.assets.Load<engine::Sprite>("sprites/" + name + ".svg");
    }
    engine::AudioMixer& Mixer() {
        return w.t.assets.Load<engine::AudioMixerAsset>("audio/AudioMixer.json")->Mixer();
    }
    float Volume(const std::string& parameter) {
        // Starts at 1 because the groups start at 0: a parameter the mixer does not know then
        // reads differently from an untouched volume.
        float dB = 1;
        Mixer().GetFloat(parameter, dB);
        return dB;
    }

    // The menu scene: installer, state machine, sounds, process, a Localization component
    // named "Language" and `canvasChildren` under one overlay canvas named "Canvas".
    void Open(const std::string& canvasChildren, const std::string& extraObjects = "") {
        // `canvasChildren` goes inside the canvas's child list, so paths to those objects start
        // with "Canvas/". `extraObjects` are added at the root after the canvas; the comma before
        // them is supplied here and must not be passed in.
        w.t.Load("MainMenu", R"({"objects": [
          {"name": "Installer", "components": [{"type": "MainMenuDI", "fields": {
             "_mashineUI": "UI", "_soundsStorage": "Sounds", "_gameProcess": "GameProcess"}}]},
          {"name": "UI", "components": [{"type": "StateMashineUI"}]},
          {"name": "Sounds", "components": [{"type": "SoundsStorage", "fields": {"_audioMixer": "audio/AudioMixer.json"}}]},
          {"name": "GameProcess", "components": [{"type": "GameProcessSettings"}]},
          {"name": "Language", "components": [{"type": "Localization"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [)" +
                                 canvasChildren + "]}" + (extraObjects.empty() ? "" : "," + extraObjects) +
                                 "]}");
    }

    engine::GameObject* Find(const std::string& path) { return w.t.world->ActiveScene().Find(path); }
    // Gives null both when the path finds no object and when the object has no such component.
    template <class T> T* Get(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Needs an existing object with a Text, as the result of the lookup is used unchecked; Click
    // needs a Button in the same way.
    std::string TextOf(const std::string& path) { return Get<engine::Text>(path)->GetText(); }
    void Click(const std::string& path) {
        // Calls the handler directly, so no raycast or pointer position takes part.
        Get<engine::Button>(path)->OnPointerClick(engine::PointerEventData{});
    }
    // Seconds of scaled game time, one frame per second step.
    void Seconds(float seconds, float step = 0.25f) {
        // The small margin stops a rounding error in the sum from adding a frame. A length that is
        // no multiple of the step is rounded up: 1 second in steps of 0.3 runs four frames, 1.2
        // seconds in all.
        for (float t = 0; t < seconds - 1e-4f; t += step)
            w.t.Frames(1, step);
    }
    void StoreStamp(const engine::DateTime& when) {
        // The health view reads its recovery time under this key, so the two must stay the same.
        prefs.SetString("HealthRecovery", when.ToRoundTripString());
    }

    // Declared before clock, preferences and storage, so it is destroyed after them. The
    // destructor therefore shuts the world down explicitly, while the storage its views are
    // subscribed to still exists.
    composition_test::CompositionWorld w;
    engine::DeviceClock clock{engine::DateTime(2027, 1, 1, 12, 0, 0, 0, 0)};
    engine::LocalPrefs prefs{_dir.Path()};
    game::UserStorage storage{_cloud, prefs, clock};

  private:
    // Declared last and so destroyed first, which ends the replaced services while the clock and
    // preferences they point to are still alive.
    std::unique_ptr<engine::ScopedPlatform> _platform;
};

} // namespace menu_test
