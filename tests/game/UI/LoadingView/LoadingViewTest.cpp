/*
 * Checks a loading bar by stepping a small scene frame by frame and reading the fill amount of its
 * image. The fixture loads the scene and looks up the view and image; the tests then call Play,
 * advance frames, and call Finish at different moments. The last test loads a scene whose view has
 * no bar set and follows the failure along two routes: collected by the world during a run, thrown
 * to the caller by Finish.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/UI/LoadingView/LoadingView.h"
#include "support/TestWorld.h"

using game::LoadingView;

namespace {

struct Bar {
    testing_support::TestWorld t;
    LoadingView* view = nullptr;
    engine::Image* image = nullptr;

    // A bar of exactly one second at 10 frames a second.
    Bar() {
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::Register<LoadingView>("LoadingView");
        // Equal minimum and maximum durations leave a single possible run length, so the tests can
        // expect exact fill values.
        t.Load("Initialize", R"({"objects": [
          {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
           "children": [{"name": "Fill", "components": [{"type": "RectTransform"},
              {"type": "Image", "fields": {"fillMethod": "Horizontal"}}]}]},
          {"name": "Loading", "components": [{"type": "LoadingView",
              "fields": {"_progressBar": "Canvas/Fill", "_minDuration": 1, "_maxDuration": 1}}]}]})");
        view = t.world->ActiveScene().Find("Loading")->GetComponent<LoadingView>();
        image = t.world->ActiveScene().Find("Canvas/Fill")->GetComponent<engine::Image>();
        // Starting half full means the 0 expected right after Play has to be written by the view.
        image->SetFillAmount(0.5f);
    }
    void Frames(int n) { t.Frames(n, 0.1f); }
};

} // namespace

TEST(LoadingView, RunsLinearlyFromZeroAndStopsJustUnderFull) {
    Bar bar;
    bar.view->Play();
    EXPECT_FLOAT_EQ(bar.image->FillAmount(), 0.0f) << "the first frame shows 0";
    // Frame n shows (n - 1) * 0.1, so the fifth frame shows 0.4, not 0.5.
    bar.Frames(5);
    EXPECT_NEAR(bar.image->FillAmount(), 0.4f, 1e-4) << "each frame shows the time from before its own";
    // Fifteen frames make 1.5 seconds, well past the end. The tenth frame wrote 0.9, and full is
    // shown only once Finish is called.
    bar.Frames(10);
    EXPECT_NEAR(bar.image->FillAmount(), 0.9f, 1e-4) << "left at its last value, just under full";
    EXPECT_FALSE(bar.view->IsProcessing());
    bar.view->Finish();
    EXPECT_FLOAT_EQ(bar.image->FillAmount(), 1.0f);
}

TEST(LoadingView, FinishJumpsToFullAndStopsTheRun) {
    Bar bar;
    bar.view->Play();
    bar.Frames(3);
    bar.view->Finish();
    EXPECT_FLOAT_EQ(bar.image->FillAmount(), 1.0f);
    // A run still alive would overwrite the full bar here, with about 0.7 by the eighth frame.
    bar.Frames(5);
    EXPECT_FLOAT_EQ(bar.image->FillAmount(), 1.0f) << "the stopped run no longer moves the bar";
}

TEST(LoadingView, FinishWithNoRunStillShowsFull) {
    Bar bar;
    bar.view->Finish();
    EXPECT_FLOAT_EQ(bar.image->FillAmount(), 1.0f);
}

TEST(LoadingView, AnUnsetBarFailsNamingItsFieldInsteadOfBeingSkipped) {
    testing_support::TestWorld t;
    engine::RegisterEngineComponents();
    engine::ComponentRegistry::Register<LoadingView>("LoadingView");
    t.Load("Initialize", R"({"objects": [{"name": "Loading", "components": [{"type": "LoadingView"}]}]})");
    auto* view = t.world->ActiveScene().Find("Loading")->GetComponent<LoadingView>();

    view->Play();
    // Asserted rather than expected, because the next line indexes the first error.
    ASSERT_EQ(t.errors.size(), 1u) << "the run ends at its first step";
    EXPECT_NE(t.errors[0].find("_progressBar"), std::string::npos) << t.errors[0];
    EXPECT_FALSE(view->IsProcessing());
    try {
        view->Finish();
        // Reached only when Finish returns normally; without it a silent return would pass the
        // test.
        ADD_FAILURE() << "no error";
    } catch (const engine::MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("_progressBar"), std::string::npos) << e.what();
    }
}
