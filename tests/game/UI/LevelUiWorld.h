#pragma once
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/sdk/cloud/MemoryCloudBackend.h"
#include "engine/sdk/prefs/LocalPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/events/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/Hepls/HelpSkill.h"
#include "game/Game/ITimer.h"
#include "game/Levels/Level.h"
#include "game/Services/InterstitialTimer.h"
#include "game/Services/Monetization/InterstitialAd.h"
#include "game/UI/Game/IGameView.h"
#include "game/UserStorage/ProfileTestBed.h"
#include "game/UserStorage/UserStorage.h"

namespace levelui_test {

using Lines = std::vector<std::string>;

// Notes, in order, what the level's screens tell the bus: the countdown's start, stop and
// freeze, and the covering screens, each followed by what `context` says at that moment.
// Listens from construction to destruction.
class BusNotes : public game::EventBusSystem::GlobalSubscriber<game::ITimer, game::IGameView> {
  public:
    explicit BusNotes(std::function<std::string()> context = {}) : _context(std::move(context)) {
        game::EventBusSystem::EventBus::Subscribe(*this);
    }
    ~BusNotes() override { game::EventBusSystem::EventBus::Unsubscribe(*this); }
    BusNotes(const BusNotes&) = delete;
    BusNotes& operator=(const BusNotes&) = delete;

    void OnFreezeOn() override { Note("OnFreezeOn"); }
    void OnFreezeOff() override { Note("OnFreezeOff"); }
    void OnStartTimer() override { Note("OnStartTimer"); }
    void OnStopTimer() override { Note("OnStopTimer"); }
    void OnEnter() override { Note("OnEnter"); }
    void OnExit() override { Note("OnExit"); }

    Lines Take() { return std::exchange(_notes, {}); }

  private:
    void Note(const char* what) { _notes.push_back(_context ? what + (" " + _context()) : what); }

    std::function<std::string()> _context;
    Lines _notes;
};

// A booster that spends itself through the profile and announces the change, as boosters do.
class SpendingSkill : public game::HelpSkill {
  public:
    void Active() override {
        ++uses;
        if (TrySpend())
            RaiseUpdateData();
    }
    int uses = 0;
};

// A UI object's RectTransform, as the scene's canvas children carry one.
inline std::string Rect() {
    return R"({"type": "RectTransform"})";
}

// The level scene with its installer, holder, state machine and services, a main camera of
// size 13 (unless left out), and `canvasChildren` under one overlay canvas. `extraObjects` go after the
// canvas.
inline std::string GameScene(const std::string& canvasChildren, const std::string& extraObjects = "",
                             bool withCamera = true) {
    const std::string camera = R"({"name": "Main Camera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "fields": {"orthographicSize": 13, "mainCamera": true}}]},)";
    return R"({"objects": [)" + (withCamera ? camera : "") + R"(
      {"name": "Machine", "components": [{"type": "StateMashineUI"}]},
      {"name": "Sounds", "components": [{"type": "SoundsStorage"}]},
      {"name": "Process", "components": [{"type": "GameProcessSettings"}]},
      {"name": "Loader", "components": [{"type": "OnLoadScene"}]},
      {"name": "Installer", "components": [{"type": "GameDI", "fields": {
         "_onLoadScene": "Loader", "_stateMashineUI": "Machine", "_soundsStorage": "Sounds",
         "_gameProcess": "Process"}}]},
      {"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}, )" +
           Rect() + R"(], "children": [)" + canvasChildren + "]}" +
           (extraObjects.empty() ? "" : "," + extraObjects) + "]}";
}

// The level's two screens with their navigation and the tutorial overlay, as canvas children:
// MainScreen (with a Pause button to the menu and a Main button to itself), PauseMenu (with a
// Resume button back) and Tutorial (an overlay panel group with its TutorialView).
inline std::string LevelScreens() {
    return R"({"name": "MainScreen", "components": [{"type": "RectTransform"},
         {"type": "CanvasGroup", "fields": {"alpha": 0}}, {"type": "GameMainViewState"}],
       "children": [
         {"name": "Pause", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "Button"}, {"type": "StateChangeButton", "fields": {"_state": "Canvas/PauseMenu"}}]},
         {"name": "Main", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "Button"}, {"type": "StateChangeButton", "fields": {"_state": "Canvas/MainScreen"}}]}]},
      {"name": "PauseMenu", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CanvasGroup"}, {"type": "GameMenuViewState"}],
       "children": [
         {"name": "Resume", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "Button"}, {"type": "StateChangeButton", "fields": {"_state": "Canvas/MainScreen"}}]}]},
      {"name": "Tutorial", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
         {"type": "TutorialView", "fields": {"_canvasGroup": "Canvas/Tutorial"}}]})";
}

// The start-up scene's survivors the leave buttons need: the analytics reporter and the
// interstitial cool-down timer (`delay` seconds).
inline std::string StartUpScene(float delay) {
    return R"({"objects": [{"name": "Reporter", "components": [{"type": "AnalyticsSystem"}]},
      {"name": "Timer", "components": [{"type": "InterstitialTimer", "fields": {"_delay": )" +
           std::to_string(delay) + "}}]}]}";
}

// A composition world for the level's interface: the engine's and the interface's components,
// a profile service in the project scope (signed in to an in-memory cloud), level templates
// "prefabs/levels/Level<N>.json" and a few pictures under sprites/.
class LevelUiWorld {
    profiletest::TempDir _dir;
    engine::MemoryCloudBackend _cloud;
    engine::LocalPrefs _prefs{_dir.Path()};
    engine::DeviceClock _clock{engine::DateTime(2024, 3, 5, 14, 7, 9, 0, 0)};

  public:
    LevelUiWorld() {
        // The game's components, in the shipped execution order, come with `w`.
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::Register<game::InterstitialTimer>("InterstitialTimer");
        engine::ComponentRegistry::Register<game::InterstitialAd>("InterstitialAd");
        engine::ComponentRegistry::Register<SpendingSkill>("LevelUiWorld.SpendingSkill");
        for (const char* sprite : {"Room", "Scene", "One", "Plus", "ZoomIn", "ZoomOut"})
            w.t.files.Write(std::string("sprites/") + sprite + ".svg",
                            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)");
        profiletest::Await(_cloud.InitializeServices());
        profiletest::Await(_cloud.SignInAnonymously());
        engine::ContainerBuilder(w.t.world->ProjectContainer()).RegisterInstance(&storage);
        storage.SetUser(Profile({}));
    }
    LevelUiWorld(const LevelUiWorld&) = delete;
    LevelUiWorld& operator=(const LevelUiWorld&) = delete;
    ~LevelUiWorld() { profiletest::Settle(); }

    // A new player's profile owning the boosters listed.
    static game::UserData Profile(const std::vector<game::HelpType>& owned) {
        game::UserData user;
        user.Health = 5;
        user.OpenedLevels = 1;
        user.Helps.emplace();
        for (game::HelpType type : {game::HelpType::Magnet, game::HelpType::Freeze, game::HelpType::Compass,
                                    game::HelpType::Backlight})
            user.Helps->push_back({type, std::find(owned.begin(), owned.end(), type) != owned.end()});
        return user;
    }

    // A level template numbered `number`, named "Level_<number>", 120 s, with an optional
    // background sprite path.
    void WriteLevel(int number, const std::string& background = "") {
        const std::string n = std::to_string(number);
        const std::string bg = background.empty() ? "" : R"(, "Background": ")" + background + R"(")";
        w.t.files.Write(
            "prefabs/levels/Level" + n + ".json",
            R"({"root": {"name": "Level)" + n +
                R"(", "components": [{"type": "Level", "fields": {"_configuration": {"Number": )" + n +
                R"(, "Name": "Level_)" + n + R"(", "Time": 120)" + bg + "}}}]}}");
    }
    game::Level* Template(int number) {
        return w.t.assets.LoadTemplate("prefabs/levels/Level" + std::to_string(number) + ".json")
            ->GetComponent<game::Level>();
    }

    // Writes scenes/Game.json and opens it with level `number` (written first when missing),
    // then runs one frame so that every first frame has run.
    void OpenLevel(const std::string& sceneJson, int number = 1) {
        if (!_written.contains(number)) {
            _written.insert(number);
            WriteLevel(number);
        }
        w.t.files.Write("scenes/Game.json", sceneJson);
        Open(number);
    }
    // Opens the scene already written with level `number` and runs one frame.
    void Open(int number) {
        w.t.world->LoadScene<game::Level*>("Game", Template(number));
        w.t.FlushSceneLoad();
        w.t.Frames(1);
    }
    void MarkWritten(int number) { _written.insert(number); }

    // The analytics events of one name, as their parameter texts.
    Lines Reported(const std::string& name) const {
        Lines params;
        for (const auto& report : w.Reports())
            if (report.name == name)
                params.push_back(report.params);
        return params;
    }

    engine::GameObject* Find(const std::string& path) { return w.t.world->ActiveScene().Find(path); }
    template <class T> T* Get(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // A tap on the UI button of the object at `path`.
    void Click(const std::string& path) {
        Get<engine::Button>(path)->OnPointerClick(engine::PointerEventData{});
    }

    composition_test::CompositionWorld w;
    game::UserStorage storage{_cloud, _prefs, _clock};

  private:
    std::set<int> _written;
};

} // namespace levelui_test
