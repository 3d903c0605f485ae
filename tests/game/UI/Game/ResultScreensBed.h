#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/WorldAccess.h"
#include "engine/sdk/cloud/MemoryCloudBackend.h"
#include "engine/sdk/prefs/LocalPrefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/Button.h"
#include "game/Animations/ImageAdapter.h"
#include "game/Animations/SpriteAnimation.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/GameSession.h"
#include "game/Game/IGameSession.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Levels/OnLoadScene.h"
#include "game/Services/InterstitialTimer.h"
#include "game/Services/Monetization/InterstitialAd.h"
#include "game/Services/Monetization/RewardedAds.h"
#include "game/UI/Game/Buttons/RestartLevelButton.h"
#include "game/UI/Game/Buttons/ToMainMenuButton.h"
#include "game/UI/Game/GameMainViewState.h"
#include "game/UI/StateChangeButton.h"
#include "game/UserStorage/ProfileTestBed.h"
#include "game/UserStorage/UserStorage.h"
#include "support/TempDir.h"

namespace results_test {

using composition_test::Report;

// How one play of the level scene is set up.
struct BedOptions {
    game::UserData profile = profiletest::DefaultProfile();
    int levelCount = 3; // Level_1 .. Level_<count>, in catalogue order
    int levelTime = 90; // seconds of every level
    float interstitialDelay = 1000.0f;
    engine::AdsSimulation ads = QuickAds();

    static engine::AdsSimulation QuickAds() {
        engine::AdsSimulation s;
        s.initDelayFrames = 1;
        s.loadDelayFrames = 1;
        s.onScreenFrames = 3;
        return s;
    }
};

// The level scene as the game wires its result screens: state machine, sounds, play pause,
// both ads runners, the session and a canvas with the main, completed (roulette, gift and gift
// panel), time-over and level-lost screens. Over an in-memory cloud, a recording audio device
// and the simulated ads SDK, with the profile service of the project scope holding `profile`.
class ResultsBed {
  public:
    static constexpr float Frame = 0.1f;

    explicit ResultsBed(BedOptions o = {}) : w(o.ads), cloud(engine::CloudOptions{0, false}), _options(o) {
        RegisterComponents();
        engine::PlatformServices services = engine::Platform::Services();
        services.cloud = &cloud;
        services.prefs = &prefs;
        services.clock = &clock;
        services.audio = &device;
        _platform = std::make_unique<engine::ScopedPlatform>(services);
        profiletest::Await(cloud.InitializeServices());
        profiletest::Await(cloud.SignInAnonymously());
        w.ads.Init("test-app-key",
                   {engine::AdType::Interstitial, engine::AdType::Banner, engine::AdType::Rewarded});
        WriteProject();
        engine::WorldAccess::BuildProjectScope(*w.t.world,
                                               *w.t.assets.LoadTemplate("prefabs/ProjectContext.json"));
        Storage().SetUser(o.profile);
    }
    ~ResultsBed() {
        // Lets every cloud write and SDK callback land while the world still stands.
        for (int i = 0; i < 200 && !engine::MainThreadQueue::Main().Empty(); ++i)
            Frames(1);
    }
    ResultsBed(const ResultsBed&) = delete;
    ResultsBed& operator=(const ResultsBed&) = delete;

    // Opens the level scene on that level, as the level map does, and runs its first frames.
    void Play(int number) {
        w.t.world->LoadScene<game::Level*>("Game", Fabric().GetLevelBy(number));
        w.t.FlushSceneLoad();
        Frames(2);
    }
    void Frames(int n) { w.t.Frames(n, Frame); }
    void FramesUntil(const std::function<bool()>& done, int max = 200) {
        for (int i = 0; i < max && !done(); ++i)
            Frames(1);
    }
    // Frames until a loaded ad of that type is ready to show.
    void WaitLoaded(engine::AdType type) {
        FramesUntil([&] { return w.ads.IsLoaded(type); });
    }
    // Frames until a full-screen ad asked for has come and gone (at once when none comes), and
    // its callbacks have landed.
    void WaitAdGone() {
        FramesUntil([&] { return w.ads.AdOnScreen().has_value(); }, 5);
        FramesUntil([&] { return !w.ads.AdOnScreen().has_value(); });
        Frames(2);
    }

    engine::GameObject* Find(const std::string& path) const { return w.t.world->ActiveScene().Find(path); }
    template <class T> T& Get(const std::string& path) const {
        engine::GameObject* object = Find(path);
        if (!object)
            throw std::runtime_error("no object " + path);
        T* component = object->GetComponent<T>();
        if (!component)
            throw std::runtime_error("no component on " + path);
        return *component;
    }
    // A tap on a button, which reaches its listeners only when the button can be pressed.
    void Click(const std::string& path) { Get<engine::Button>(path).OnPointerClick({}); }
    bool Shown(const std::string& path) const { return Get<engine::CanvasGroup>(path).Alpha() == 1.0f; }

    game::UserStorage& Storage() const { return *w.t.world->ProjectContainer().Resolve<game::UserStorage>(); }
    const game::UserData& User() const { return Storage().User(); }
    game::LevelsFabric& Fabric() { return *w.t.assets.Load<game::LevelsFabric>("data/LevelsStorage.json"); }
    int LevelNumber() const {
        auto* level = w.t.world->ActiveScene().Find("Level")->GetComponent<game::OnLoadScene>();
        return level && level->Level() ? level->Level()->Number() : -1;
    }
    std::string SceneName() const { return w.t.world->ActiveScene().Name(); }

    // The level's last placement, with `stars` stars counted before it.
    void Complete(int stars = 0) {
        using game::EventBusSystem::EventBus;
        for (int i = 0; i < stars; ++i)
            EventBus::RaiseEvent<game::IGameSession>([](game::IGameSession& s) { s.OnAddStar(); });
        EventBus::RaiseEvent<game::IGameSession>([](game::IGameSession& s) { s.OnCompleteLevel(); });
    }

    // The clip playing on the music channel ("" when none).
    std::string MusicClip() const {
        const auto* channel = device.ChannelOf(Get<engine::AudioSource>("Sounds/Music").SourceId());
        return channel && channel->playing ? channel->clip : "";
    }
    std::vector<Report> Reports() const { return w.Reports(); }
    // The reports sent after the first `skip`.
    std::vector<Report> ReportsFrom(std::size_t skip) const {
        std::vector<Report> all = Reports();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end()};
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : w.log)
            n += line == text ? 1 : 0;
        return n;
    }
    // The JSON of every profile the cloud was sent since `from` log lines.
    std::vector<std::string> SavesSince(std::size_t from) const {
        std::vector<std::string> saves;
        for (std::size_t i = from; i < w.log.size(); ++i)
            if (w.log[i].starts_with("Saved data [user, "))
                saves.push_back(w.log[i]);
        return saves;
    }
    const std::vector<std::string>& Errors() const { return w.t.errors; }

    composition_test::CompositionWorld w;
    support::TempDir dir;
    engine::MemoryCloudBackend cloud;
    engine::LocalPrefs prefs{dir.Path()};
    engine::DeviceClock clock;
    engine::RecordingAudioDevice device;

  private:
    static void RegisterComponents() {
        // The game's components, in the shipped execution order, come with `w`.
        engine::RegisterEngineComponents();
    }

    void WriteProject() const;

    std::unique_ptr<engine::ScopedPlatform> _platform;
    BedOptions _options;
};

} // namespace results_test
