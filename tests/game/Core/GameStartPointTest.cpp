/*
 * Drives the start-up component frame by frame, from the Initialize scene until a scene opens or
 * start-up fails. A StartUp object writes the project files, puts its own cloud, prefs, clock and
 * exit services in force, builds the project scope and loads the scene; a Bed supplies the
 * settings that a case varies. Tests then step frames of fixed length and read the bar, the SDK
 * state, the log, the analytics reports and the exit request. Leaving the first scene takes a
 * loaded profile, a ready ads SDK and a full bar, so the cases delay or break one of these at a
 * time.
 */
#include "game/Core/GameStartPoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/app/ExitRequest.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/WorldAccess.h"
#include "engine/sdk/cloud/MemoryCloudBackend.h"
#include "engine/sdk/prefs/LocalPrefs.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Image.h"
#include "game/Core/CompositionWorld.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Levels/OnLoadScene.h"
#include "game/Services/Monetization/AdsInitializer.h"
#include "game/UI/LoadingView/LoadingView.h"
#include "game/UserStorage/UserStorage.h"
#include "support/TempDir.h"

namespace {

using namespace composition_test;
using Reports = std::vector<Report>;

// Compared as a whole string with the value saved in the cloud, so a change of key order or
// spacing fails the test as well.
constexpr const char* DefaultProfile =
    R"({"Gold":0,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[{"Type":0,"Has":false},)"
    R"({"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})";
// Seconds per frame. Bar times turn into frame counts through it: 1.0 s is 10 frames, 10.0 s is
// 100.
constexpr float Frame = 0.1f;

// Settings of one start-up. The defaults lead a new player to the Game scene, and a test changes
// just the fields its case is about. The text fields are pasted into the JSON as they are, so they
// must be valid JSON values themselves.
struct Bed {
    int adsInitFrames = 3;
    int cloudLatencyFrames = 1;
    float barSeconds = 1.0f;
    // The catalogue's entries; the first is not level 1, so only its place can choose it.
    const char* levels =
        R"([{"asset": "prefabs/levels/Level7.json"}, {"asset": "prefabs/levels/Level1.json"}])";
    const char* startFields = R"({"_loadingView": "Loading", "_adsInitializer": "Ads"})";
    bool projectScope = true;
};

engine::AdsSimulation AdsAfter(int frames) {
    engine::AdsSimulation s;
    s.initDelayFrames = frames;
    return s;
}

// The least a level needs here: a root with a Level component and its number, so that 7 gives an
// object named Level7 whose Number() is 7.
std::string LevelTemplate(int number) {
    return R"({"root": {"name": "Level)" + std::to_string(number) +
           R"(", "components": [{"type": "Level", "fields": {"_configuration": {"Number": )" +
           std::to_string(number) + "}}}]}}";
}

// The start-up scene as shipped, over an in-memory cloud, with the project scope built from GlobalDI.
class StartUp {
  public:
    // The order matters: types are registered and project files written before anything loads
    // them, and the project scope stands before the scene is loaded, so that its components can be
    // injected from it.
    explicit StartUp(const Bed& s = {})
        : w(AdsAfter(s.adsInitFrames)), cloud(engine::CloudOptions{s.cloudLatencyFrames, false}) {
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::Register<game::GameStartPoint>("GameStartPoint");
        engine::ComponentRegistry::Register<game::LoadingView>("LoadingView");
        // Starts from a copy of the services in force, so that those not replaced below stay as
        // they are.
        engine::PlatformServices services = engine::Platform::Services();
        services.cloud = &cloud;
        services.prefs = &prefs;
        services.clock = &clock;
        services.exit = &exit;
        _platform = std::make_unique<engine::ScopedPlatform>(services);
        WriteProject(s);
        // Without the scope the scene still loads, but its components find no project services;
        // the "no profile service" case relies on this.
        if (s.projectScope)
            engine::WorldAccess::BuildProjectScope(*w.t.world,
                                                   *w.t.assets.LoadTemplate("prefabs/ProjectContext.json"));
        // The same number goes in as minimum and maximum, which fixes the bar's length, so tests
        // can count its frames.
        const std::string bar = std::to_string(s.barSeconds);
        w.t.Load("Initialize", std::string(R"({"objects": [
          {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
           "children": [{"name": "Fill", "components": [{"type": "RectTransform"},
              {"type": "Image", "fields": {"fillMethod": "Horizontal", "fillAmount": 0.5}}]}]},
          {"name": "Loading", "components": [{"type": "LoadingView", "fields": {
              "_progressBar": "Canvas/Fill", "_minDuration": )") +
                                   bar + R"(, "_maxDuration": )" + bar + R"(}}]},
          {"name": "Analytics", "components": [{"type": "AnalyticsSystem"}]},
          {"name": "Ads", "components": [{"type": "AdsInitializer"}]},
          {"name": "Start", "components": [{"type": "GameStartPoint", "fields": )" +
                                   s.startFields + "}]}]}");
        _fill = w.t.world->ActiveScene().Find("Canvas/Fill")->GetComponent<engine::Image>();
        // The scene JSON lists Ads under Initialize, yet it is looked up in the persistent scene,
        // where it lives once loaded. It therefore remains readable after Initialize is replaced.
        _ads = w.t.world->PersistentScene().Find("Ads")->GetComponent<game::AdsInitializer>();
    }
    // Lets every cloud answer and SDK callback land while the world still stands.
    ~StartUp() {
        // The limit of 500 frames keeps work that queues itself again from hanging the test run.
        for (int i = 0; i < 500 && !engine::MainThreadQueue::Main().Empty(); ++i)
            Frames(1);
    }

    void Frames(int n) { w.t.Frames(n, Frame); }
    // Frames one at a time until `done` holds, at most `max`; whether it came to hold.
    bool FramesUntil(const std::function<bool()>& done, int max = 200) {
        // The condition is tested before a frame is run, so one that already holds costs no
        // frames, and it is tested once more after the last frame.
        for (int i = 0; i < max && !done(); ++i)
            Frames(1);
        return done();
    }

    std::string SceneName() { return w.t.world->ActiveScene().Name(); }
    // Gives -1 when the image has gone with its scene, so a replaced scene can't pass for a full
    // or an empty bar.
    float Fill() const { return _fill ? _fill->FillAmount() : -1.0f; }
    bool AdsReady() const { return _ads && _ads->IsInit(); }
    game::UserStorage* Storage() { return w.t.world->ProjectContainer().Resolve<game::UserStorage>(); }
    bool ProfileLoaded() {
        game::UserStorage* storage = Storage();
        // The service is null when no project scope was built, and that counts as a profile not
        // loaded.
        return storage && storage->HasUser();
    }
    // Counts lines that contain the text, so a line with the text in it twice still adds one.
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : w.log)
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::string Errors() const {
        std::string all;
        for (const auto& e : w.t.errors)
            all += e + "\n";
        return all;
    }

    CompositionWorld w;
    support::TempDir dir;
    engine::MemoryCloudBackend cloud;
    engine::LocalPrefs prefs{dir.Path()};
    engine::DeviceClock clock;
    engine::ExitRequest exit;

  private:
    // Writes both level templates whatever the catalogue says, so a case can change the list
    // without touching the files it may refer to.
    void WriteProject(const Bed& s) {
        w.t.files.Write("prefabs/levels/Level7.json", LevelTemplate(7));
        w.t.files.Write("prefabs/levels/Level1.json", LevelTemplate(1));
        w.t.files.Write("data/LevelsStorage.json",
                        std::string(R"({"type": "LevelsFabric", "fields": {"_levels": )") + s.levels + "}}");
        w.t.files.Write("data/DataSettings.json", R"({"type": "DataSettings", "fields": {}})");
        w.t.files.Write("prefabs/ProjectContext.json", R"({"root": {"name": "ProjectContext", "components": [
          {"type": "GlobalDI", "fields": {"_levelsFabric": "data/LevelsStorage.json",
                                          "_dataSettings": "data/DataSettings.json", "_dataSettingStorage": "."}},
          {"type": "DataSettingStorage", "fields": {"_dataSettings": "data/DataSettings.json"}}]}})");
        w.t.files.Write("scenes/MainMenu.json", R"({"objects": []})");
        w.t.files.Write("scenes/Game.json", R"({"objects": [
          {"name": "Loader", "components": [{"type": "OnLoadScene"}]},
          {"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]}]})");
    }

    // Declared after cloud, prefs, clock and exit, and so destroyed before them: the objects its
    // services point to outlive it.
    std::unique_ptr<engine::ScopedPlatform> _platform;
    engine::Ref<engine::Image> _fill;
    engine::Ref<game::AdsInitializer> _ads;
};

// Differs from the default profile in gold, stars and helps too, so a stored profile can't be
// mistaken for a newly made one.
std::string StoredProfile(int openedLevels) {
    return R"({"Gold":120,"Stars":7,"IsAdsRemove":false,"Health":5,"OpenedLevels":)" +
           std::to_string(openedLevels) + R"(,"Helps":[]})";
}

TEST(GameStartPoint, ANewPlayerStartsInTheCataloguesFirstEntryAndReportsEnterThenExit) {
    StartUp s;
    ASSERT_TRUE(s.FramesUntil([&] { return s.SceneName() == "Game"; })) << s.Errors();

    // Initialize has been replaced by now, so Loader is found in the Game scene, where it has
    // already created the level.
    auto* loader = s.w.t.world->ActiveScene().Find("Loader")->GetComponent<game::OnLoadScene>();
    const auto& catalogue = s.w.t.world->ProjectContainer().Resolve<game::LevelsFabric>()->Levels();
    EXPECT_EQ(loader->Prefab(), catalogue[0].Get()) << "the first entry, whatever its number";
    ASSERT_NE(loader->Level(), nullptr);
    EXPECT_EQ(loader->Level()->Number(), 7);
    EXPECT_EQ(s.w.Reports(), (Reports{{"GameScene", R"({"Enter":"Initialize"})"},
                                      {"GameScene", R"({"Exit":"Initialize"})"}}));
    EXPECT_EQ(s.Logged("LoadFirstScene"), 1);
    // The cloud started empty, so this value can only be the profile that start-up made and saved;
    // at() throws if nothing was saved.
    EXPECT_EQ(s.cloud.Values().at("user"), DefaultProfile);
    EXPECT_EQ(s.Storage()->User().OpenedLevels, 1);
    EXPECT_TRUE(s.w.t.errors.empty()) << s.Errors();
}

TEST(GameStartPoint, TwoOrMoreOpenedLevelsOpenTheMainMenuAndReportOnlyTheEntry) {
    struct Case {
        int openedLevels;
        const char* scene;
        Reports reports;
    };
    const Report enter{"GameScene", R"({"Enter":"Initialize"})"};
    const Report exit{"GameScene", R"({"Exit":"Initialize"})"};
    // The border lies between 1 and 2 opened levels: 0 and 1 go straight into the game, 2 and
    // above to the menu. The Exit report goes with the way into the game.
    const Case cases[] = {
        {0, "Game", {enter, exit}},
        {1, "Game", {enter, exit}},
        {2, "MainMenu", {enter}},
        {5, "MainMenu", {enter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openedLevels);
        StartUp s;
        // Stored after the scene was loaded but before the first frame is stepped. This is in
        // time, because the cloud is asked in the frames that follow.
        s.cloud.PutValue("user", StoredProfile(c.openedLevels));
        ASSERT_TRUE(s.FramesUntil([&] { return s.SceneName() != "Initialize"; })) << s.Errors();
        EXPECT_EQ(s.SceneName(), c.scene);
        EXPECT_EQ(s.w.Reports(), c.reports);
        EXPECT_EQ(s.Storage()->User().OpenedLevels, c.openedLevels);
        EXPECT_EQ(s.cloud.CallCount(engine::CloudCall::Save), 0) << "a stored profile is not written";
    }
}

TEST(GameStartPoint, WhileTheAdsSdkIsNotReadyTheBarStaysFullAndNoSceneOpens) {
    Bed bed;
    // The bar needs 10 frames and the profile must be in within 40, so an SDK that takes 60 is the
    // last thing start-up waits for.
    bed.adsInitFrames = 60;
    StartUp s(bed);
    ASSERT_TRUE(s.FramesUntil([&] { return s.ProfileLoaded() && s.Fill() == 1.0f; }, 40)) << s.Errors();
    ASSERT_FALSE(s.AdsReady()) << "the profile must be in before the SDK for this case";

    int waited = 0;
    while (waited < 100) {
        s.Frames(1);
        ++waited;
        // Leaves the loop before the checks below, since the scene may open in the same frame as
        // the SDK becomes ready.
        if (s.AdsReady())
            break;
        ASSERT_EQ(s.SceneName(), "Initialize") << "frame " << waited;
        ASSERT_EQ(s.Fill(), 1.0f) << "frame " << waited;
        ASSERT_EQ(s.Logged("LoadFirstScene"), 0) << "frame " << waited;
    }
    ASSERT_TRUE(s.AdsReady());
    // Guards against an empty proof: had the SDK been ready almost at once, the loop would have
    // checked next to nothing.
    EXPECT_GT(waited, 10);
    EXPECT_TRUE(s.FramesUntil([&] { return s.SceneName() == "Game"; }, 2)) << "opened once the SDK is ready";
}

TEST(GameStartPoint, AnAdsSdkReadyFirstWaitsForTheProfile) {
    Bed bed;
    bed.adsInitFrames = 1;
    // The latency applies to the separate cloud calls of a new player, so the profile takes
    // several times 6 frames, while the SDK is ready after about one.
    bed.cloudLatencyFrames = 6;
    StartUp s(bed);
    ASSERT_TRUE(s.FramesUntil([&] { return s.AdsReady(); }, 10));
    ASSERT_FALSE(s.ProfileLoaded());

    int waited = 0;
    // The scene is checked before the frame is stepped, because the frame that fills the bar may
    // be followed at once by the scene change.
    while (s.Fill() < 1.0f && waited < 200) {
        ASSERT_EQ(s.SceneName(), "Initialize") << "frame " << waited;
        s.Frames(1);
        ++waited;
    }
    EXPECT_TRUE(s.ProfileLoaded());
    EXPECT_GT(waited, 10);
    EXPECT_TRUE(s.FramesUntil([&] { return s.SceneName() == "Game"; }, 3));
}

TEST(GameStartPoint, TheBarJumpsToFullAtFinishOrWaitsJustUnderFullForASlowProfile) {
    struct Case {
        const char* name;
        float barSeconds;
        int cloudLatencyFrames;
        float lowestBeforeFull;
        float highestBeforeFull;
        // The least number of frames in a row that the bar must show its last value before it
        // becomes full.
        int framesHeldAtLeast;
    };
    // With the quick profile the bar has done about 12 of 100 frames, some 0.12, when it jumps to
    // 1, which is below the 0.3 allowed. With the slow one it climbs from 0 to 0.9 in ten frames
    // and then rests there for the thirty or so that remain, well above the 20 asked for.
    const Case cases[] = {
        // 100 frames of bar against a profile in a dozen frames.
        {"quick profile", 10.0f, 1, 0.0f, 0.3f, 1},
        // 10 frames of bar against a profile in some forty: it sits at its last value, 0.9.
        {"slow profile", 1.0f, 8, 0.9f - 1e-4f, 0.9f + 1e-4f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bed bed;
        bed.barSeconds = c.barSeconds;
        bed.cloudLatencyFrames = c.cloudLatencyFrames;
        StartUp s(bed);
        s.Frames(1);
        ASSERT_EQ(s.Fill(), 0.0f) << "the bar's first frame shows 0";
        // No fill the bar shows is -1, so the first reading counts as new and sets held to 1.
        float last = -1;
        int held = 0;
        for (int i = 0; i < 300 && s.Fill() < 1.0f; ++i) {
            // Counts equal readings in a row: 0.8, 0.9, 0.9, 0.9 gives 1, 1, 2, 3. Exact
            // comparison works, as a resting bar returns the same float again.
            held = s.Fill() == last ? held + 1 : 1;
            last = s.Fill();
            s.Frames(1);
        }
        ASSERT_EQ(s.Fill(), 1.0f);
        // The loop stops at the full bar without storing it, so last is the value shown just
        // before.
        EXPECT_GE(last, c.lowestBeforeFull);
        EXPECT_LE(last, c.highestBeforeFull);
        EXPECT_GE(held, c.framesHeldAtLeast);
        EXPECT_TRUE(s.ProfileLoaded()) << "full only once the profile is in";
    }
}

TEST(GameStartPoint, AFailedSignInOrLoadEndsTheRunWithAMessageAndOpensNothing) {
    struct Case {
        engine::CloudCall call;
        const char* name;
    };
    // Save can be reached only because the cloud is empty here: a player with a stored profile
    // makes no save during start-up.
    for (const Case& c :
         {Case{engine::CloudCall::InitializeServices, "services"},
          Case{engine::CloudCall::SignInAnonymously, "sign-in"}, Case{engine::CloudCall::Load, "load"},
          Case{engine::CloudCall::Save, "the new player's first save"}}) {
        SCOPED_TRACE(c.name);
        StartUp s;
        // One failure is enough, since start-up ends at the first error and does not repeat the
        // call.
        s.cloud.Faults().FailNext(c.call, 1, "no network");
        ASSERT_TRUE(s.FramesUntil([&] { return s.exit.IsRequested(); }, 60)) << s.Errors();
        EXPECT_EQ(s.exit.Code(), engine::ExitRequest::StartUpFailed);
        EXPECT_NE(s.exit.Message().find("CloudError: no network"), std::string::npos) << s.exit.Message();
        // Thirty more frames are longer than the 10-frame bar and the 3-frame SDK delay, so a
        // scene that opened late in spite of the error would show up.
        s.Frames(30);
        EXPECT_EQ(s.SceneName(), "Initialize");
        EXPECT_LT(s.Fill(), 1.0f) << "the bar is never finished";
        EXPECT_EQ(s.Logged("LoadFirstScene"), 0);
        EXPECT_EQ(s.w.Reports(), (Reports{{"GameScene", R"({"Enter":"Initialize"})"}}));
        EXPECT_EQ(s.Logged("GameStartPoint: start-up failed: CloudError: no network"), 1) << s.Errors();
    }
}

TEST(GameStartPoint, AStartThatGoesWellRequestsNoExit) {
    StartUp s;
    ASSERT_TRUE(s.FramesUntil([&] { return s.SceneName() == "Game"; })) << s.Errors();
    EXPECT_FALSE(s.exit.IsRequested());
}

TEST(GameStartPoint, MissingPiecesFailNamingTheFieldAndOpenNothing) {
    struct Case {
        const char* name;
        Bed bed;
        const char* named;
        Reports reports;
    };
    const Report enter{"GameScene", R"({"Enter":"Initialize"})"};
    Bed noBar, noAds, emptyCatalogue, emptyEntry, noProject;
    noBar.startFields = R"({"_adsInitializer": "Ads"})";
    noAds.startFields = R"({"_loadingView": "Loading"})";
    emptyCatalogue.levels = "[]";
    // A list with one entry that refers to no level, unlike the empty list above; the error then
    // names the index as well.
    emptyEntry.levels = "[null]";
    noProject.projectScope = false;
    const Case cases[] = {
        {"no loading view", noBar, "_loadingView", {enter}},
        {"no ads initializer", noAds, "_adsInitializer", {enter}},
        {"empty catalogue", emptyCatalogue, "field '_levels'", {enter}},
        {"empty first entry", emptyEntry, "field '_levels[0]'", {enter}},
        {"no profile service", noProject, "_userStorage is not injected", {enter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUp s(c.bed);
        // By default the bar takes 10 frames, the SDK 3 and the profile about a dozen, so a
        // healthy start would have left Initialize long before frame 60.
        s.Frames(60);
        EXPECT_EQ(s.SceneName(), "Initialize");
        EXPECT_NE(s.Errors().find("MissingObjectError"), std::string::npos) << s.Errors();
        EXPECT_NE(s.Errors().find(c.named), std::string::npos) << s.Errors();
        // The Enter report is sent even in these cases, so it comes before the missing piece is
        // noticed.
        EXPECT_EQ(s.w.Reports(), c.reports);
    }
}

} // namespace
