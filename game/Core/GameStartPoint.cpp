#include "game/Core/GameStartPoint.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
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
    AnalyticsSystem::Instance().SendEvent(AEGameScene(ParamGameScene::Enter, "Initialize"));
    _loadingView->Play();
    co_await _userStorage->Autorization();
    if (!self) co_return;
    co_await _userStorage->Load();
    if (!self) co_return;
    _loadingView->Finish();
    StartRoutine(Starting());
}

engine::Routine GameStartPoint::Starting() {
    co_await engine::WaitUntil([this] { return _adsInitializer->IsInit(); });
    LoadFirstScene();
}

void GameStartPoint::LoadFirstScene() {
    engine::Log::Info("LoadFirstScene");
    if (_userStorage->User().OpenedLevels >= 2) {
        GetWorld().LoadScene("MainMenu");
        return;
    }
    AnalyticsSystem::Instance().SendEvent(AEGameScene(ParamGameScene::Exit, "Initialize"));
    GetWorld().LoadScene<Level*>("Game", _levelsFabric->Levels().at(0).Get());
}

}  // namespace game
