/*
 * Loads the result-screen components with empty fields and no installer, and checks that they fail
 * in a reported way. Each test builds its own BareScene, which registers the component types,
 * loads the JSON and runs one frame. The first test then searches the errors collected in the
 * world, and the second calls the components directly and expects exceptions.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/core/Errors.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameComponents.h"
#include "game/UI/Game/ComletedLevelViewState.h"
#include "game/UI/Game/FallenLevelViewState.h"
#include "game/UI/Game/FallenRestartLevelView.h"
#include "game/UI/Game/Gift.h"
#include "game/UI/Game/GiftView.h"
#include "game/UI/Game/RouletteView.h"
#include "support/TestWorld.h"

namespace {

// A scene of bare result components: nothing set, nothing injected.
class BareScene {
  public:
    BareScene() {
        // Registration comes before Load because the JSON names its components by type string.
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        t.Load("Bare", R"({"objects": [
          {"name": "Completed", "components": [{"type": "CanvasGroup"}, {"type": "ComletedLevelViewState"}]},
          {"name": "TimeOver", "components": [{"type": "CanvasGroup"}, {"type": "FallenLevelViewState"}]},
          {"name": "Lost", "components": [{"type": "CanvasGroup"}, {"type": "FallenRestartLevelView"}]},
          {"name": "Roulette", "components": [{"type": "RouletteView"}]},
          {"name": "Gift", "components": [{"type": "Gift"}]},
          {"name": "Panel", "components": [{"type": "CanvasGroup"}, {"type": "GiftView"}]}
        ]})");
        // The frame runs before a test reads t.errors, so errors from loading and from the first
        // frame are both in the list.
        t.Frames(1);
    }
    // A substring match, so text added around a message does not matter, while a change in its
    // wording does.
    bool LoggedError(const std::string& text) const {
        for (const auto& e : t.errors)
            if (e.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The path must name an object in the JSON above that carries a T, since neither lookup is
    // checked.
    template <class T> T& Get(const char* path) {
        return *t.world->ActiveScene().Find(path)->GetComponent<T>();
    }

    testing_support::TestWorld t;
};

TEST(ResultScreensData, MissingReferencesAreLoggedByNameNotDereferenced) {
    BareScene s;
    // "is not set" stands for a reference the scene should fill, "is not injected" for one the
    // container should. Errors outside this list do not fail the test.
    for (const char* expected : {
             "ComletedLevelViewState on 'Completed': _nextLevel is not set",
             "ComletedLevelViewState on 'Completed': _stateMashineUI is not injected",
             "FallenLevelViewState on 'TimeOver': _forGold is not set",
             "FallenLevelViewState on 'TimeOver': _stateMashineUI is not injected",
             "FallenRestartLevelView on 'Lost': _stateMashineUI is not injected",
             "GiftView on 'Panel': _conteiner is not set",
         }) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(s.LoggedError(expected));
    }
}

TEST(ResultScreensData, OperationsOnBareComponentsThrowMissingObjectError) {
    BareScene s;
    // The calls share one scene, so each must throw even after earlier calls on the same component
    // have thrown.
    EXPECT_THROW(s.Get<game::ComletedLevelViewState>("Completed").Enter(), engine::MissingObjectError);
    EXPECT_THROW(s.Get<game::ComletedLevelViewState>("Completed").OnClickNext(), engine::MissingObjectError);
    EXPECT_THROW(s.Get<game::ComletedLevelViewState>("Completed").ComletedReward(),
                 engine::MissingObjectError);
    EXPECT_THROW(s.Get<game::FallenLevelViewState>("TimeOver").OnClickForGold(), engine::MissingObjectError);
    EXPECT_THROW(s.Get<game::FallenLevelViewState>("TimeOver").ContinueLevel(), engine::MissingObjectError);
    EXPECT_THROW(s.Get<game::FallenRestartLevelView>("Lost").Enter(), engine::MissingObjectError);
    EXPECT_THROW(s.Get<game::RouletteView>("Roulette").Play(), engine::MissingObjectError);
    EXPECT_THROW(s.Get<game::RouletteView>("Roulette").Stop(), engine::MissingObjectError);
    EXPECT_THROW(s.Get<game::Gift>("Gift").Open(), engine::MissingObjectError);
    EXPECT_THROW(s.Get<game::Gift>("Gift").AddGift(), engine::MissingObjectError);
    // The gift is null and _conteiner is unset too; the expected exception type does not tell
    // which of them is met first.
    EXPECT_THROW(s.Get<game::GiftView>("Panel").Open(nullptr, 800), engine::MissingObjectError);
}

} // namespace
