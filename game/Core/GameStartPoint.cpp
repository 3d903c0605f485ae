/*
 * Start launches Boot, a coroutine that signs the player in and then loads the profile through the
 * injected storage. On success Boot hands over to the Starting routine, which polls the ads
 * component until it is initialised and then calls LoadFirstScene; on a caught failure EndRun
 * requests the exit instead. The reference-returning accessors test their field or service on each
 * call and throw when it is unset, so the steps between them carry no null checks.
 */
#include "game/Core/GameStartPoint.h"

#include <string>

#include "engine/app/ExitRequest.h"
#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AEGameScene.h"
#include "game/Services/Monetization/AdsInitializer.h"
#include "game/UI/LoadingView/LoadingView.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

void GameStartPoint::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_loadingView", _loadingView);
    engine::Field(v, "_adsInitializer", _adsInitializer);
    engine::Inject(v, "_userStorage", _userStorage);
    engine::Inject(v, "_levelsFabric", _levelsFabric);
}

void GameStartPoint::Start() {
    // Nobody awaits the sequence: a failure ends it and reaches the log, and no scene opens.
    Boot();
}

engine::Task<void> GameStartPoint::Boot() {
    // The scene may be gone when a wait ends (the window closed): check before touching it.
    const engine::Ref<GameStartPoint> self = this;
    // Sent before the accessors below can throw, so the entry is reported even when the loading
    // view or the storage is missing.
    AnalyticsSystem::Instance().SendEvent(AEGameScene(ParamGameScene::Enter, "Initialize"));
    Loading().Play();
    // Fetched outside the try: a missing storage ends Boot with its MissingObjectError and does
    // not go through EndRun.
    UserStorage& storage = Storage();
    std::string failure;
    try {
        co_await storage.Autorization();
        if (!self)
            co_return;
        co_await storage.Load();
    } catch (const std::exception& e) {
        // Never empty, even for an exception without text, because the separator is always added;
        // an empty string below therefore means success.
        failure = engine::ErrorTypeName(e) + ": " + e.what();
    }
    // Covers the wait for Load and a failure thrown by either wait; EndRun and Loading run only on
    // a live component.
    if (!self)
        co_return;
    if (!failure.empty()) {
        EndRun(failure);
        co_return;
    }
    Loading().Finish();
    StartRoutine(Starting());
}

void GameStartPoint::EndRun(const std::string& failure) {
    // Without a profile no scene can open: a loading bar that never ends is worse than a clear stop.
    engine::Log::Error("GameStartPoint: start-up failed: " + failure);
    engine::Platform::Exit().Request(engine::ExitRequest::StartUpFailed,
                                     "start-up failed, the player's data could not be loaded: " + failure);
}

engine::Routine GameStartPoint::Starting() {
    Ads(); // an unset field fails at once, not in the wait's first test
    // Ads() is looked up again at each test, so a reference that becomes empty during the wait
    // throws instead of being dereferenced.
    co_await engine::WaitUntil([this] { return Ads().IsInit(); });
    LoadFirstScene();
}

void GameStartPoint::LoadFirstScene() {
    engine::Log::Info("LoadFirstScene");
    // With OpenedLevels at 0 or 1 the player goes straight into the first level; from 2 on the
    // menu opens.
    if (Storage().User().OpenedLevels >= 2) {
        GetWorld().LoadScene("MainMenu");
        return;
    }
    // Resolved before the exit event, so an empty catalogue throws with neither the event sent nor
    // the scene requested.
    Level& first = FirstLevel();
    AnalyticsSystem::Instance().SendEvent(AEGameScene(ParamGameScene::Exit, "Initialize"));
    GetWorld().LoadScene<Level*>("Game", &first);
}

LoadingView& GameStartPoint::Loading() const {
    if (!_loadingView)
        throw engine::MissingObjectError("GameStartPoint on '" + Owner().Path() +
                                         "': _loadingView is not set");
    return *_loadingView;
}

AdsInitializer& GameStartPoint::Ads() const {
    if (!_adsInitializer)
        throw engine::MissingObjectError("GameStartPoint on '" + Owner().Path() +
                                         "': _adsInitializer is not set");
    return *_adsInitializer;
}

UserStorage& GameStartPoint::Storage() const {
    if (_userStorage == nullptr)
        throw engine::MissingObjectError("GameStartPoint on '" + Owner().Path() +
                                         "': _userStorage is not injected");
    return *_userStorage;
}

Level& GameStartPoint::FirstLevel() const {
    if (_levelsFabric == nullptr)
        throw engine::MissingObjectError("GameStartPoint on '" + Owner().Path() +
                                         "': _levelsFabric is not injected");
    const auto& levels = _levelsFabric->Levels();
    // front() on an empty vector is undefined, hence the test first. The error tells the cases
    // apart: no entries names _levels, an empty first entry names _levels[0].
    Level* first = levels.empty() ? nullptr : levels.front().Get();
    if (first == nullptr)
        throw engine::MissingObjectError("LevelsFabric '" + _levelsFabric->AssetPath() + "', field '" +
                                         (levels.empty() ? "_levels" : "_levels[0]") +
                                         "': no level template to start with");
    return *first;
}

} // namespace game
