/*
 * Checks which object receives a tap when overlay UI, world colliders and a background canvas lie
 * over one another. Probes and button listeners write lines to a journal, and Take returns what
 * was logged since the last call, in order. The panel tests share the scene built by their
 * fixture, which starts with the panel shown, and change the flags of its canvas group.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineComponents.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/Button.h"
#include "engine/ui/events/RaycasterTestBed.h"

using namespace engine;
using namespace pointer_test;

TEST_F(Raycasters, UiGraphicOccludesWorldCollidersUnderIt) {
    AddProbe<ClickProbe>(WorldThing("Box", {0, 0, 0}), "world");
    GameObject* ui = UiBox("Hud", canvas, Centre - Vec2(50, 50), {100, 100});
    AddProbe<ClickProbe>(ui, "ui");
    bed.Tap(Centre);
    EXPECT_EQ(bed.Take(), (Lines{"ui.Click"}));
    ui->GetComponent<Image>()->SetRaycastTarget(false);
    bed.Tap(Centre);
    EXPECT_EQ(bed.Take(), (Lines{"world.Click"}));
}

// A button and a world object under a full-screen panel with its own close button.
class HiddenPanel : public Raycasters {
  protected:
    HiddenPanel() {
        RegisterEngineComponents();
        AddProbe<ClickProbe>(WorldThing("Box", {0, 0, 0}), "world");
        GameObject* under = UiBox("Play", canvas, {0, 0}, {100, 100});
        Listen(under->AddComponent<Button>(), "play");
        // Added after Play to the same canvas, so it covers Play. Close hangs under the panel, so
        // the group's flags reach the button too.
        panel = UiBox("Panel", canvas, {0, 0}, Screen::Size());
        group = Attach<CanvasGroup>(panel);
        Listen(UiBox("Close", panel, {400, 0}, {100, 100})->AddComponent<Button>(), "close");
    }

    void Listen(Button* button, std::string label) {
        button->OnClick().Subscribe(
            Delegate<void()>::Of(button, [label] { testing_support::Journal::Main().Add(label); }));
    }
    // What a panel view's Show and Hide do.
    void Show() {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    void Hide() {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    Lines TapEach() {
        // (50, 50) is over Play, the centre is over the world box, and (450, 50) is over Close,
        // which spans 400 to 500.
        for (Vec2 p : {Vec2{50, 50}, Centre, Vec2{450, 50}})
            bed.Tap(p);
        return bed.Take();
    }

    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(HiddenPanel, ShownPanelBlocksWhatLiesUnderItAndHiddenOneLetsTouchesThrough) {
    EXPECT_EQ(TapEach(), (Lines{"close"}));
    Hide();
    EXPECT_EQ(TapEach(), (Lines{"play", "world.Click"}));
    Show();
    EXPECT_EQ(TapEach(), (Lines{"close"}));
}

TEST_F(HiddenPanel, PanelNotInteractableStillBlocksButItsButtonsDoNotClick) {
    group->SetInteractable(false);
    // The first two taps stop at the panel and the third at a button that refuses it, so nothing
    // is logged.
    EXPECT_TRUE(TapEach().empty());
}

TEST_F(Raycasters, BackgroundCanvasesAreHitOnlyWhereNoWorldColliderOrOverlayGraphicIs) {
    GameObject* back = bed.Make("Background");
    Attach<Canvas>(back)->SetSortingOrder(-1);
    AddProbe<ClickProbe>(UiBox("Picture", back, {0, 0}, Screen::Size()), "background");
    AddProbe<ClickProbe>(WorldThing("Box", {0, 0, 0}), "world");
    AddProbe<ClickProbe>(UiBox("Menu", canvas, {0, 0}, {100, 100}), "menu");
    // The picture fills the screen and lies under all three points, yet it gets just the last tap,
    // where nothing else is.
    for (Vec2 p : {Centre, Vec2{50, 50}, Vec2{400, 800}})
        bed.Tap(p);
    EXPECT_EQ(bed.Take(), (Lines{"world.Click", "menu.Click", "background.Click"}));
}
