/*
 * Drives a ScrollRect with simulated touches and checks where its content ends up and which
 * buttons hear a click. Touches are written into an InputState, which the EventSystem installed on
 * the bed's world turns into drags and clicks as frames run. Click probes on the buttons write to
 * the shared journal, and Take hands back what has gathered there. Positions are screen pixels
 * with y growing downwards, so scrolling on through the content lowers ContentTop.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiBed.h"
#include "engine/input/InputState.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerTestBed.h"

namespace engine {
namespace {

using pointer_test::ClickProbe;
using pointer_test::Lines;
using ui_test::UiBed;

// A 300 x 200 view (top-left (120, 380)) over a column of five 300 x 100 buttons: the content
// is 500 tall, its top on the view's top, so it scrolls 300 at most.
class ScrollRectTest : public ::testing::Test {
  protected:
    ScrollRectTest() {
        view = bed.Rect("View", nullptr, {300, 200});
        view->Owner().AddComponent<Image>()->SetColor({0, 0, 0, 0});
        view->Owner().AddComponent<RectMask2D>();
        content = bed.Rect("Content", &view->Owner(), {300, 500});
        // Anchors and pivot at the top centre tie the content's top edge to the view's, so a
        // change of height moves only the bottom edge.
        content->SetAnchorMin({0.5f, 0});
        content->SetAnchorMax({0.5f, 0});
        content->SetPivot({0.5f, 0});
        content->SetAnchoredPosition({0, 0});
        content->Owner().AddComponent<VerticalLayoutGroup>();
        for (int i = 0; i < 5; ++i) {
            RectTransform* button =
                bed.Rect(("Button" + std::to_string(i)).c_str(), &content->Owner(), {300, 100});
            button->Owner().AddComponent<Image>();
            pointer_test::AddProbe<ClickProbe>(&button->Owner(), "Button" + std::to_string(i));
        }
        scroll = view->Owner().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    // Runs one frame with one touch report in it. BeginFrame has to come before the report, and
    // the world steps after it, so a press, a move and a release are seen in separate frames.
    void Frame(auto report) {
        input.BeginFrame();
        report();
        bed.t.Frames(1);
    }
    // Presses at `from`, moves by each step in turn, releases where it ends.
    void Drag(Vec2 from, const std::vector<Vec2>& steps) {
        Frame([&] { input.SetPrimaryTouch(from, true); });
        for (Vec2 step : steps) {
            from = from + step;
            Frame([&] { input.MovePrimaryTouch(from); });
        }
        Frame([&] { input.SetPrimaryTouch(from, false); });
    }
    // A drag without steps is a press and a release at the same point, which never reaches the
    // drag threshold.
    void Tap(Vec2 at) { Drag(at, {}); }
    float ContentTop() const { return UiBed::TopLeft(*content).y; }
    Lines Take() { return testing_support::Journal::Main().Take(); }

    UiBed bed;
    InputState input;
    // Declared after bed and input because its initialiser uses both; members are built in this
    // order and destroyed in reverse.
    std::unique_ptr<EventSystem> events = EventSystem::Install(*bed.t.world, input);
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerAndDoesNotClickTheButtonPressed) {
    // The first 10 pixels only reach the drag threshold; each move after that scrolls.
    Drag({270, 430}, {{5, -10}, {0, -100}});
    // Both steps count, 10 + 100 = 110, so the pixels spent on reaching the threshold are not
    // lost.
    EXPECT_FLOAT_EQ(ContentTop(), 380 - 110);
    EXPECT_FLOAT_EQ(UiBed::TopLeft(*content).x, 120) << "the horizontal axis is locked";
    EXPECT_EQ(Take(), Lines{}) << "released over the button it pressed, yet scrolled";

    // With its top at 270 the content has Button1 at 370 to 470, so the same point that was over
    // Button0 now hits Button1.
    Tap({270, 430});
    EXPECT_EQ(Take(), Lines{"Button1.Click"});
}

TEST_F(ScrollRectTest, TheContentStopsAtEitherEndOfTheView) {
    // The finger travels 1010 up, but the content moves only 500 - 200 = 300, from 380 to 80.
    Drag({270, 430}, {{0, -10}, {0, -1000}});
    EXPECT_FLOAT_EQ(ContentTop(), 80) << "its bottom on the view's bottom";
    Drag({270, 430}, {{0, 10}, {0, 1000}});
    EXPECT_FLOAT_EQ(ContentTop(), 380) << "its top on the view's top";
}

TEST_F(ScrollRectTest, AContentThatShrinksIsPutBackAndOneNoTallerThanTheViewKeepsItsTopOnTheView) {
    scroll->ScrollBy({0, -300});
    EXPECT_FLOAT_EQ(ContentTop(), 80);
    // 150 is less than the view's 200, which leaves nothing to scroll. The correction is looked
    // for after a frame has run, not straight after the resize.
    content->SetSizeDelta({300, 150});
    bed.t.Frames(1);
    EXPECT_FLOAT_EQ(ContentTop(), 380);
    scroll->ScrollBy({0, -50});
    EXPECT_FLOAT_EQ(ContentTop(), 380);
}

TEST_F(ScrollRectTest, WhatScrolledOutOfTheMaskedViewCannotBeTapped) {
    Tap({270, 700}); // over Button3, below the view
    EXPECT_EQ(Take(), Lines{});
    scroll->ScrollBy({0, -300});
    // The content's top is at 80, so Button4 covers 480 to 580, the last 100 pixels of the view.
    Tap({270, 540}); // Button4 has come into the view
    EXPECT_EQ(Take(), Lines{"Button4.Click"});
}

TEST_F(ScrollRectTest, AFittedGridOfCopiesScrollsOverAllOfThemAndStopsAtTheLast) {
    // The level map: copies of a template button in rows of 4, the content fitted to them.
    bed.t.world->Destroy(&content->Owner());
    bed.t.Frames(1);
    content = bed.Rect("Map", &view->Owner(), {300, 10});
    content->SetAnchorMin({0.5f, 0});
    content->SetAnchorMax({0.5f, 0});
    content->SetPivot({0.5f, 0});
    content->SetAnchoredPosition({0, 0});
    auto* grid = content->Owner().AddComponent<GridLayoutGroup>();
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    grid->SetCellSize({70, 70});
    grid->SetSpacing({6, 10});
    content->Owner().AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    // The scroll rect is still bound to the old content until this call; the member was reassigned
    // above so that ContentTop measures the new one.
    scroll->SetContent(content);
    RectTransform* level = bed.Rect("Level", nullptr, {10, 10});
    level->Owner().AddComponent<Image>();
    // The template is switched off so that it takes no part itself. The loop switches on the
    // copies made from it and gives each its own probe name.
    level->Owner().SetActive(false);
    for (int i = 0; i < 12; ++i) {
        GameObject* copy = bed.t.world->Instantiate(level->Owner(), &content->Owner());
        copy->SetActive(true);
        pointer_test::AddProbe<ClickProbe>(copy, "Level" + std::to_string(i + 1));
    }
    bed.t.Frames(1);
    // Three rows of 70, 10 apart.
    EXPECT_FLOAT_EQ(content->Size().y, 230);
    Drag({270, 430}, {{0, -10}, {0, -500}});
    // The content is 230 tall in a view of 200, so it can move by 30 at most, however far the
    // finger goes.
    EXPECT_FLOAT_EQ(ContentTop(), 380 - 30);
    // The last row now ends on the view's bottom (580): the last level's cell holds 540.
    Tap({120 + 2 + 3 * 76 + 35, 545});
    EXPECT_EQ(Take(), Lines{"Level12.Click"});
}

} // namespace
} // namespace engine
