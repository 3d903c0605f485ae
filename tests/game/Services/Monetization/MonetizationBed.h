#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/sdk/cloud/MemoryCloudBackend.h"
#include "engine/sdk/prefs/LocalPrefs.h"
#include "engine/time/DeviceClock.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/GameProcessSettings.h"
#include "game/Game/ITimer.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Sounds/SoundsStorage.h"
#include "game/UI/FSM/IStateUI.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"
#include "game/UserStorage/ProfileTestBed.h"
#include "game/UserStorage/UserStorage.h"

namespace monetization_test {

// What the level scene's screens and bus listeners did, in order ("Main.Enter", "OnUpdateData"...).
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The level scene's services as the scene installer and the project scope give them: the
// state machine, the sound service and play pause from the scene, the bed's profile service,
// and the live level (an inactive Level, so it needs no level holder).
class BedInstaller : public engine::Component, public engine::IInstaller, public game::ICurrentLevel {
  public:
    static inline game::UserStorage* s_userStorage = nullptr;

    void InstallBindings(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(_stateMashineUI.Get());
        builder.RegisterInstance(_soundsStorage.Get());
        builder.RegisterInstance(_gameProcess.Get());
        builder.RegisterInstance(s_userStorage);
        builder.RegisterInstanceAs<game::ICurrentLevel>(this);
    }
    game::Level* Level() const override { return _level.Get(); }
    game::Level* Prefab() const override { return _level.Get(); }

    void Fields(engine::FieldVisitor& v) override {
        engine::Field(v, "_stateMashineUI", _stateMashineUI);
        engine::Field(v, "_soundsStorage", _soundsStorage);
        engine::Field(v, "_gameProcess", _gameProcess);
        engine::Field(v, "_level", _level);
    }

  private:
    engine::Ref<game::StateMashineUI> _stateMashineUI;
    engine::Ref<game::SoundsStorage> _soundsStorage;
    engine::Ref<game::GameProcessSettings> _gameProcess;
    engine::Ref<game::Level> _level;
};

// A screen that registers itself at its first frame and notes its entries and exits.
class Screen : public engine::Component, public game::IStateUI {
  public:
    void Enter() override { Calls().push_back(Owner().Name() + ".Enter"); }
    void Exit() override { Calls().push_back(Owner().Name() + ".Exit"); }
    void Fields(engine::FieldVisitor& v) override { engine::Inject(v, "_stateMashineUI", _stateMashineUI); }

  protected:
    void Start() override { _stateMashineUI->AddState(this); }

  private:
    game::StateMashineUI* _stateMashineUI = nullptr;
};

// Notes the booster-ownership announcements and the countdown's events on the bus; a test
// may look at the world from inside the announcement through s_onUpdateData.
class BusListener : public engine::Component,
                    public game::EventBusSystem::GlobalSubscriber<game::IHelpSkillView, game::ITimer> {
  public:
    static inline std::function<void()> s_onUpdateData;

    void OnUpdateData() override {
        Calls().push_back("OnUpdateData");
        if (s_onUpdateData)
            s_onUpdateData();
    }
    void OnFreezeOn() override { Calls().push_back("OnFreezeOn"); }
    void OnFreezeOff() override { Calls().push_back("OnFreezeOff"); }
    void OnStartTimer() override { Calls().push_back("OnStartTimer"); }
    void OnStopTimer() override { Calls().push_back("OnStopTimer"); }

  protected:
    void OnEnable() override { game::EventBusSystem::EventBus::Subscribe(*this); }
    void OnDisable() override { game::EventBusSystem::EventBus::Unsubscribe(*this); }
};

// Ads that start, load and play within a few frames.
inline engine::AdsSimulation QuickAds() {
    engine::AdsSimulation s;
    s.initDelayFrames = 1;
    s.loadDelayFrames = 2;
    s.onScreenFrames = 5;
    return s;
}

// The ads SDK started, the start-up scene (analytics and, unless told otherwise, the
// interstitial cool-down) loaded, and a level scene with its services, a main screen
// "Main", a bus listener and the objects a test adds. The profile is in memory over an
// in-memory cloud.
class MonetizationBed {
  public:
    explicit MonetizationBed(engine::AdsSimulation ads = QuickAds()) : w(std::move(ads)) {
        // The game's components, in the shipped execution order, come with `w`.
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::Register<BedInstaller>("MonetizationBed.Installer");
        engine::ComponentRegistry::Register<Screen>("MonetizationBed.Screen");
        engine::ComponentRegistry::Register<BusListener>("MonetizationBed.BusListener");
        BedInstaller::s_userStorage = &storage;
        profiletest::Await(cloud.InitializeServices());
        profiletest::Await(cloud.SignInAnonymously());
        storage.SetUser(profiletest::DefaultProfile());
        w.t.files.Write("audio/Mixer.json", R"({"groups": [{"name": "Master"}],
          "parameters": [{"name": "MasterVolume", "group": "Master"}]})");
        w.t.files.Write("audio/AudioMixer.json",
                        R"({"type": "AudioMixerAsset", "fields": {"definition": "audio/Mixer.json"}})");
        WriteCatalogue();
        w.ads.Init("key", {engine::AdType::Interstitial, engine::AdType::Banner, engine::AdType::Rewarded});
        w.t.Frames(1);
        Calls().clear();
    }
    ~MonetizationBed() {
        profiletest::Settle();
        engine::Time::SetTimeScale(1.0f);
        BedInstaller::s_userStorage = nullptr;
        BusListener::s_onUpdateData = nullptr;
        engine::LocalizationSettings::Reset();
    }
    MonetizationBed(const MonetizationBed&) = delete;
    MonetizationBed& operator=(const MonetizationBed&) = delete;

    // `timer` is the start-up scene's cool-down object, or "" for none.
    void LoadStartUp(const std::string& timer = DefaultTimer()) {
        w.t.Load("Initialize",
                 R"({"objects": [{"name": "Analytics", "components": [{"type": "AnalyticsSystem"}]})" +
                     (timer.empty() ? "" : "," + timer) + "]}");
    }
    static std::string Timer(float delay) {
        return R"({"name": "Timer", "components": [{"type": "InterstitialTimer", "fields": {"_delay": )" +
               std::to_string(delay) + "}}]}";
    }
    static std::string DefaultTimer() { return Timer(180.0f); }

    // The level scene with `objects` (a comma-separated list of objects, or "").
    void LoadLevel(const std::string& objects) {
        w.t.Load("Game", std::string(R"({"objects": [
          {"name": "Installer", "components": [{"type": "MonetizationBed.Installer", "fields": {
             "_stateMashineUI": "Machine", "_soundsStorage": "Sounds", "_gameProcess": "Process",
             "_level": "Room/Level"}}]},
          {"name": "Machine", "components": [{"type": "StateMashineUI"}]},
          {"name": "Sounds", "components": [{"type": "SoundsStorage", "fields": {"_audioMixer": "audio/AudioMixer.json"}}]},
          {"name": "Process", "components": [{"type": "GameProcessSettings"}]},
          {"name": "Room", "active": false, "children": [{"name": "Level", "components": [{"type": "Level",
             "fields": {"_configuration": {"Number": 4, "Name": "Level_4", "Time": 120}}}]}]},
          {"name": "Listener", "components": [{"type": "MonetizationBed.BusListener"}]},
          {"name": "Main", "components": [{"type": "MonetizationBed.Screen"}]})") +
                             (objects.empty() ? "" : "," + objects) + "]}");
    }

    // The purchase screen "Purchase" (icon, description, Buy and Watch buttons) over the
    // catalogue, with the scene's rewarded-video runner "Rewarded" and language "Language".
    static std::string PurchaseScreen() {
        return R"({"name": "Purchase", "components": [{"type": "CanvasGroup"}, {"type": "HelpBueViewState", "fields": {
             "_helpsFactory": "data/HelpsFactory.json", "_rewardedAds": "Rewarded", "_localization": "Language",
             "_mainState": "Main", "_icon": "Purchase/Icon", "_description": "Purchase/Description",
             "_bueButton": "Purchase/Buy", "_rewardButton": "Purchase/Watch"}}],
           "children": [{"name": "Icon", "components": [{"type": "Image"}]},
                        {"name": "Description", "components": [{"type": "Text"}]},
                        {"name": "Buy", "components": [{"type": "Button"}]},
                        {"name": "Watch", "components": [{"type": "Button"}]}]},
          {"name": "Rewarded", "components": [{"type": "RewardedAds"}]},
          {"name": "Language", "components": [{"type": "Localization"}]})";
    }
    // Magnet 300, Freeze 200 and Compass 250 gold; the backlight is not in it.
    void WriteCatalogue() {
        struct Model {
            const char* name;
            int price;
        };
        const Model catalogue[] = {{"Magnet", 300}, {"Freeze", 200}, {"Compass", 250}};
        std::string models;
        for (const Model& m : catalogue) {
            const std::string name = m.name;
            const int price = m.price;
            w.t.files.Write("sprites/boosters/" + name + ".svg",
                            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)");
            models += std::string(models.empty() ? "" : ",") + R"({"Type": ")" + name + R"(", "Name": ")" +
                      name + R"(", "DescriptionRU": ")" + name + R"( RU", "DescriptionEN": ")" + name +
                      R"( EN", "Icon": "sprites/boosters/)" + name + R"(.svg", "Price": )" +
                      std::to_string(price) + "}";
        }
        w.t.files.Write("data/HelpsFactory.json",
                        R"({"type": "HelpsFactory", "fields": {"_helpModels": [)" + models + "]}}");
    }

    template <class T> T* Get(const std::string& path) {
        engine::GameObject* object = w.t.world->ActiveScene().Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    game::StateMashineUI& Machine() { return *Get<game::StateMashineUI>("Machine"); }
    game::IStateUI* MainScreen() { return Get<Screen>("Main"); }

    float MasterVolume() {
        float dB = 1.0f;
        w.t.assets.Load<engine::AudioMixerAsset>("audio/AudioMixer.json")
            ->Mixer()
            .GetFloat("MasterVolume", dB);
        return dB;
    }
    bool Paused() { return engine::Time::TimeScale() == 0.0f && MasterVolume() == -80.0f; }
    bool Running() { return engine::Time::TimeScale() == 1.0f && MasterVolume() == 0.0f; }

    static std::vector<std::string> TakeCalls() { return std::exchange(Calls(), {}); }
    // Frames one at a time until `done` holds, at most `max`; whether it came to hold.
    template <class F> bool FramesUntil(F done, int max = 60) {
        for (int i = 0; i < max && !done(); ++i)
            w.t.Frames(1);
        return done();
    }

    composition_test::CompositionWorld w;
    support::TempDir dir;
    engine::MemoryCloudBackend cloud;
    engine::LocalPrefs prefs{dir.Path()};
    engine::DeviceClock clock;
    game::UserStorage storage{cloud, prefs, clock};
};

} // namespace monetization_test
