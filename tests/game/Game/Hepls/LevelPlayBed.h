#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/sdk/cloud/MemoryCloudBackend.h"
#include "engine/sdk/prefs/LocalPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/Button.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/GameSession.h"
#include "game/Game/Hepls/BacklightHelpSkill.h"
#include "game/Game/Hepls/CompassHelpSkill.h"
#include "game/Game/Hepls/FreezeHelpSkill.h"
#include "game/Game/Hepls/MagneteHelpSkill.h"
#include "game/Game/ITimer.h"
#include "game/Game/Item.h"
#include "game/Game/ItemPlace.h"
#include "game/Game/ItemsPlaceConteiner.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/OnLoadScene.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/FSM/IStateUI.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"
#include "game/UI/Game/IGameProgress.h"
#include "game/UserStorage/ProfileTestBed.h"
#include "game/UserStorage/UserStorage.h"

namespace levelplay_test {

// What the level scene's parts did, in order ("Enter TimeOver", "Time 00:59", "HelpView").
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// A screen of the test scene. Registers with the machine at its first frame; the main screen
// (`_main`) then enters itself and runs the countdown while it is current, as the HUD does.
class FakeScreen : public engine::Component, public game::IStateUI {
  public:
    void Enter() override {
        Events().push_back("Enter " + Owner().Name());
        if (_main)
            game::EventBusSystem::EventBus::RaiseEvent<game::ITimer>(
                [](game::ITimer& t) { t.OnStartTimer(); });
    }
    void Exit() override {
        Events().push_back("Exit " + Owner().Name());
        if (_main)
            game::EventBusSystem::EventBus::RaiseEvent<game::ITimer>(
                [](game::ITimer& t) { t.OnStopTimer(); });
    }
    void Fields(engine::FieldVisitor& v) override {
        engine::Field(v, "_main", _main);
        engine::Inject(v, "_stateMashine", _stateMashine);
    }

  protected:
    void Start() override {
        _stateMashine->AddState(this);
        if (_main)
            _stateMashine->EnterIn(this);
    }

  private:
    bool _main = false;
    game::StateMashineUI* _stateMashine = nullptr;
};

// Notes the HUD's countdown texts ("Time 00:59") and the booster views' refreshes ("HelpView").
class HudRecorder : public engine::Component,
                    public game::EventBusSystem::GlobalSubscriber<game::IGameProgress, game::IHelpSkillView> {
  public:
    void OnChangeTimer(const std::string& time) override { Events().push_back("Time " + time); }
    void OnChangeProgress(float) override {}
    void OnUpdateData() override { Events().push_back("HelpView"); }

  protected:
    void OnEnable() override { game::EventBusSystem::EventBus::Subscribe(*this); }
    void OnDisable() override { game::EventBusSystem::EventBus::Unsubscribe(*this); }
};

// The test scene's scope: the level holder under ICurrentLevel, the machine, the bed's
// profile, and the sound service and tuning data when the scene has them.
class BedInstaller : public engine::Component, public engine::IInstaller {
  public:
    static game::UserStorage*& Profile() {
        static game::UserStorage* profile = nullptr;
        return profile;
    }
    void InstallBindings(engine::ContainerBuilder& builder) override {
        builder.RegisterInstanceAs<game::ICurrentLevel>(_onLoadScene.Get());
        builder.RegisterInstance(_stateMashine.Get());
        builder.RegisterInstance(Profile());
        if (_soundsStorage)
            builder.RegisterInstance(_soundsStorage.Get());
        if (_dataSettingStorage)
            builder.RegisterInstance(_dataSettingStorage.Get());
    }
    void Fields(engine::FieldVisitor& v) override {
        engine::Field(v, "_onLoadScene", _onLoadScene);
        engine::Field(v, "_stateMashine", _stateMashine);
        engine::Field(v, "_soundsStorage", _soundsStorage);
        engine::Field(v, "_dataSettingStorage", _dataSettingStorage);
    }

  private:
    engine::Ref<game::OnLoadScene> _onLoadScene;
    engine::Ref<game::StateMashineUI> _stateMashine;
    engine::Ref<game::SoundsStorage> _soundsStorage;
    engine::Ref<game::DataSettingStorage> _dataSettingStorage;
};

// The level scene reduced to what the session and the boosters meet: the level holder, the
// screen machine with a main, a completed and a time-over screen, the session, a recorder,
// and `extraObjects` (a JSON list tail starting with a comma). `completedView` names the
// object that the session takes its completed screen from.
inline std::string SessionScene(const std::string& extraObjects = "",
                                const std::string& completedView = "Completed") {
    return R"({"objects": [
      {"name": "Loader", "components": [{"type": "OnLoadScene"}]},
      {"name": "Machine", "components": [{"type": "StateMashineUI"}]},
      {"name": "Installer", "components": [{"type": "LevelPlayBed.Installer",
         "fields": {"_onLoadScene": "Loader", "_stateMashine": "Machine", "_soundsStorage": "Sounds",
                    "_dataSettingStorage": "Settings"}}]},
      {"name": "Sounds", "components": [{"type": "SoundsStorage", "fields": {"_soundsFabric": "sounds/Fabric.json"}}]},
      {"name": "Settings", "components": [{"type": "DataSettingStorage", "fields": {"_dataSettings": "data/DataSettings.json"}}]},
      {"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]},
      {"name": "Hud", "components": [{"type": "LevelPlayBed.Hud"}]},
      {"name": "Completed", "components": [{"type": "LevelPlayBed.Screen"}]},
      {"name": "TimeOver", "components": [{"type": "LevelPlayBed.Screen"}]},
      {"name": "Main", "components": [{"type": "LevelPlayBed.Screen", "fields": {"_main": true}}]},
      {"name": "Session", "components": [{"type": "GameSession",
         "fields": {"_completedLevelView": ")" +
           completedView + R"(", "_fallenLevelView": "TimeOver"}}]})" + extraObjects + "]}";
}

// A level template with its countdown and `children` (a JSON list body).
inline std::string LevelTemplate(int time, const std::string& children = "",
                                 const std::string& levelFields = "") {
    return R"({"root": {"name": "Level1", "components": [{"type": "Level", "fields": {
      "_configuration": {"Number": 1, "Name": "Level 1", "Time": )" +
           std::to_string(time) + "}" + levelFields + R"(}}], "children": [)" + children + "]}}";
}

// An item waiting in the box: a body with a 1.2 x 1.2 collider and a sprite, matched by `name`.
inline std::string BoxItem(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Rigidbody2D"},
      {"type": "BoxCollider2D", "fields": {"size": [1.2, 1.2]}}, {"type": "SpriteRenderer"},
      {"type": "Item", "fields": {"_name": ")" +
           name + R"("}}]})";
}

// A place of `size` x `size` at (x, y): a trigger and a sprite, matched by `name`.
inline std::string Place(const std::string& name, float x, float y, float size = 1) {
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(, 0]}, "components": [
      {"type": "BoxCollider2D", "fields": {"size": [)" +
           std::to_string(size) + ", " + std::to_string(size) +
           R"(], "isTrigger": true}}, {"type": "SpriteRenderer"}, {"type": "ItemPlace"}]})";
}

// A level with a box (at (0, -3), holding `items` in release order) and its `places`.
inline std::string BoxLevel(int time, const std::vector<std::string>& items,
                            const std::vector<std::string>& places) {
    auto join = [](const std::vector<std::string>& parts) {
        std::string joined;
        for (const std::string& part : parts)
            joined += (joined.empty() ? "" : ",") + part;
        return joined;
    };
    return LevelTemplate(time,
                         R"({"name": "Box", "transform": {"position": [0, -3, 0]},
        "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2]}},
                       {"type": "BoxConteiner", "fields": {"_itemsConteiner": "Box/Items"}}],
        "children": [{"name": "Items", "children": [)" +
                             join(items) + R"(]}]},
      {"name": "Places", "components": [{"type": "ItemsPlaceConteiner",
         "fields": {"_highlightPlaceColor": [255, 236, 120, 220], "_highlightDuration": 0.2}}],
       "children": [)" + join(places) +
                             "]}",
                         R"(, "_boxConteiner": "Box", "_itemsPlaceConteiner": "Places")");
}

// The four boosters on one object, with the freeze's bar and button on a canvas. Each
// argument is the booster's own fields past its Type.
inline std::string BoosterObjects(const std::string& freeze = R"(, "_timeFreeze": 60)",
                                  const std::string& compass = R"(, "_count": 2, "_delay": 1)",
                                  const std::string& backlight = R"(, "_duration": 5)") {
    return R"(, {"name": "Boosters", "components": [
        {"type": "MagneteHelpSkill", "fields": {"Type": "Magnet"}},
        {"type": "FreezeHelpSkill", "fields": {"Type": "Freeze", "_fillingBar": "Canvas/FreezeBar",
           "_button": "Canvas/FreezeButton")" +
           freeze + R"(}},
        {"type": "CompassHelpSkill", "fields": {"Type": "Compass")" +
           compass + R"(}},
        {"type": "BacklightHelpSkill", "fields": {"Type": "Backlight")" +
           backlight + R"(}}]},
      {"name": "Canvas", "children": [{"name": "FreezeBar", "components": [{"type": "Image"}]},
                                      {"name": "FreezeButton", "components": [{"type": "Button"}]}]})";
}

// A world with physics, the analytics reporter alive, a signed-in profile service over an
// in-memory cloud, tuning data with the class defaults, a sound catalogue without clips, and
// the level scene opened on a level template. Time moves in quarter seconds unless a test
// sets `step`.
class LevelPlayBed : public ::testing::Test {
  protected:
    LevelPlayBed() {
        // The game's components, in the shipped execution order, come with `w`.
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::Register<FakeScreen>("LevelPlayBed.Screen");
        engine::ComponentRegistry::Register<HudRecorder>("LevelPlayBed.Hud");
        engine::ComponentRegistry::Register<BedInstaller>("LevelPlayBed.Installer");
        BedInstaller::Profile() = &profile;
        Events().clear();
        profiletest::Settle();
        profiletest::Await(cloud.InitializeServices());
        profiletest::Await(cloud.SignInAnonymously());
        profile.SetUser(profiletest::DefaultProfile());
        w.t.files.Write("data/DataSettings.json", R"({"type": "DataSettings", "fields": {}})");
        std::string sounds;
        for (const char* kind : {"TapOnBox", "TakeItem", "PutOnItem", "OnRoomItem"})
            sounds += std::string(sounds.empty() ? "" : ",") + R"({"Clip": null, "Type": ")" + kind + R"("})";
        w.t.files.Write("sounds/Fabric.json",
                        R"({"type": "SoundsFabric", "fields": {"_sounds": [)" + sounds + "]}}");
        w.t.Load("Initialize",
                 R"({"objects": [{"name": "Reporter", "components": [{"type": "AnalyticsSystem"}]}]})");
    }
    ~LevelPlayBed() override {
        engine::Time::SetTimeScale(1.0f);
        profiletest::Settle();
        BedInstaller::Profile() = nullptr;
    }

    // Writes the template and the scene, opens the scene with the template and runs its first frame.
    // Each call writes a template file of its own, since loaded templates are kept.
    void Open(const std::string& levelTemplate, const std::string& scene) {
        const std::string file = "prefabs/levels/Level" + std::to_string(++_opened) + ".json";
        w.t.files.Write(file, levelTemplate);
        w.t.files.Write("scenes/Game.json", scene);
        w.t.world->LoadScene("Game", w.t.assets.LoadTemplate(file)->GetComponent<game::Level>());
        w.t.FlushSceneLoad();
        Frames(1);
    }
    void Frames(int n) { w.t.Frames(n, step); }
    // Frames covering `seconds` of time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / step + 0.5f)); }
    // The events since the last call.
    std::vector<std::string> Take() { return std::exchange(Events(), {}); }
    // The countdown texts since the last call.
    std::vector<std::string> Times() {
        std::vector<std::string> times;
        for (const std::string& e : Take())
            if (e.starts_with("Time "))
                times.push_back(e.substr(5));
        return times;
    }

    engine::GameObject* Find(const std::string& path) { return w.t.world->ActiveScene().Find(path); }
    template <class T> T& Get(const std::string& path) {
        engine::GameObject* object = Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    game::GameSession& Session() { return Get<game::GameSession>("Session"); }
    game::StateMashineUI& Machine() { return Get<game::StateMashineUI>("Machine"); }
    void Enter(const std::string& screen) { Machine().EnterIn(&Get<FakeScreen>(screen)); }
    static void RaiseTimer(void (game::ITimer::*what)()) {
        game::EventBusSystem::EventBus::RaiseEvent<game::ITimer>([what](game::ITimer& t) { (t.*what)(); });
    }
    void Own(game::HelpType type) { profile.AddHelp(type); }
    bool Owns(game::HelpType type) const { return profile.HasHelp(type); }
    // The "Help" analytics reports, as "{"Use":"Magnet"}".
    std::vector<std::string> HelpReports() const {
        std::vector<std::string> found;
        for (const composition_test::Report& r : w.Reports())
            if (r.name == "Help")
                found.push_back(r.params);
        return found;
    }
    // The profile as the cloud store holds it once every write has landed.
    std::string Stored() {
        profiletest::Settle();
        const auto values = cloud.Values();
        const auto it = values.find("user");
        return it == values.end() ? std::string() : it->second;
    }

    float step = 0.25f;
    composition_test::CompositionWorld w;
    std::unique_ptr<engine::Physics2D> physics = engine::Physics2D::Install(*w.t.world);
    profiletest::TempDir dir;
    engine::MemoryCloudBackend cloud;
    engine::LocalPrefs prefs{dir.Path()};
    engine::DeviceClock clock{engine::DateTime(2024, 3, 5, 14, 7, 9, 0, 0)};
    game::UserStorage profile{cloud, prefs, clock};

  private:
    int _opened = 0;
};

} // namespace levelplay_test
