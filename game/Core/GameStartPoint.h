#pragma once
#include <string>

#include "engine/core/Task.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class AdsInitializer;
class Level;
class LevelsFabric;
class LoadingView;
class UserStorage;

// Runs the start-up scene: reports the entry, fills the loading bar while the player
// signs in and the profile loads, waits for the ads SDK, then opens the first scene.
// A failed sign-in or profile load is logged and ends the run through Platform::Exit()
// (ExitRequest::StartUpFailed); no scene opens. An unset scene field, a
// missing service or an empty catalogue is a MissingObjectError naming it, met where
// the sequence first needs it.
class GameStartPoint final : public engine::Component {
  public:
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    engine::Task<void> Boot();
    engine::Routine Starting();
    void LoadFirstScene();
    void EndRun(const std::string& failure);

    LoadingView& Loading() const;
    AdsInitializer& Ads() const;
    UserStorage& Storage() const;
    Level& FirstLevel() const;

    engine::Ref<LoadingView> _loadingView;
    engine::Ref<AdsInitializer> _adsInitializer;
    UserStorage* _userStorage = nullptr;
    LevelsFabric* _levelsFabric = nullptr;
};

} // namespace game
