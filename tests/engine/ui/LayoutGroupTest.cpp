/*
 * Checks where row, column and grid layout groups put the children of a panel and what sizes they
 * give them. Most tests build a panel and children through UiBed, run the group, and compare each
 * child's top-left corner with an offset from the panel's own corner. Layout is reached in several
 * ways: by calling Layout directly, through changes that take effect at once, by running a frame,
 * and by loading a scene. Offsets grow to the right and downwards, except on the world-space
 * canvas, where down means a smaller y.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiBed.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using ui_test::UiBed;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A 300 x 200 panel centred on the screen: its top-left corner is at (120, 380).
class LayoutGroupTest : public ::testing::Test {
  protected:
    LayoutGroupTest() { panel = bed.Rect("Panel", nullptr, {300, 200}); }

    // Children start at (400, 400), away from the places the tests expect, so a group that did
    // nothing would not pass by chance. The order of the sizes is the sibling order, which the
    // groups follow.
    std::vector<RectTransform*> Children(const std::vector<Vec2>& sizes) {
        std::vector<RectTransform*> out;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            out.push_back(
                bed.Rect(("Child" + std::to_string(i)).c_str(), &panel->Owner(), sizes[i], {400, 400}));
        return out;
    }
    void ExpectAt(const std::vector<RectTransform*>& children, const std::vector<Vec2>& offsets) {
        // A failed ASSERT leaves only this helper, before the loop could index past the shorter
        // list; the calling test carries on.
        ASSERT_EQ(children.size(), offsets.size());
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            SCOPED_TRACE(i);
            // Subtracting the panel's corner lets the tables hold offsets inside the panel. It
            // holds only for a 300 x 200 panel on the 540 x 960 screen: 270 - 150 = 120 and 480 -
            // 100 = 380.
            ExpectNear(UiBed::TopLeft(*children[i]) - Vec2{120, 380}, offsets[i]);
        }
    }

    UiBed bed;
    RectTransform* panel = nullptr;
};

// Row: the widths 50 + 60 + 30 and two gaps of 10 take 160 of 280, leaving 120. Centred, the row
// starts at 5 + 60 = 65; aligned right, at 5 + 120 = 125. Across the row each child is placed by
// itself: the middle one, 40 high, gets 7 + (180 - 40) / 2 = 77. Column: 90 + 20 = 110 of 180
// leaves 70, so aligned low it starts at 7 + 70 = 77.
TEST_F(LayoutGroupTest, RowsAndColumnsPackChildrenByTheirSizesPlacedByTheAlignment) {
    struct Case {
        const char* name;
        bool vertical;
        TextAnchor alignment;
        std::vector<Vec2> offsets;
    };
    // Padding left 5, right 15, top 7, bottom 13 leaves 280 x 180; spacing 10.
    const Case cases[] = {
        {"row, upper left", false, TextAnchor::UpperLeft, {{5, 7}, {65, 7}, {135, 7}}},
        {"row, middle centre", false, TextAnchor::MiddleCenter, {{65, 87}, {125, 77}, {195, 82}}},
        {"row, lower right", false, TextAnchor::LowerRight, {{125, 167}, {185, 147}, {255, 157}}},
        {"column, upper left", true, TextAnchor::UpperLeft, {{5, 7}, {5, 37}, {5, 87}}},
        {"column, lower centre", true, TextAnchor::LowerCenter, {{120, 77}, {115, 107}, {130, 157}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiBed fresh;
        // The member now points into the fresh bed, which ends with this pass of the loop, so
        // nothing after the loop may use panel.
        panel = fresh.Rect("Panel", nullptr, {300, 200});
        std::vector<RectTransform*> children;
        for (Vec2 size : {Vec2{50, 20}, Vec2{60, 40}, Vec2{30, 30}})
            children.push_back(fresh.Rect("Child", &panel->Owner(), size, {400, 400}));
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical)
            group = panel->Owner().AddComponent<VerticalLayoutGroup>();
        else
            group = panel->Owner().AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom.
        group->SetPadding({5, 15, 7, 13});
        group->SetSpacing(10);
        group->SetChildAlignment(c.alignment);
        group->Layout();
        ExpectAt(children, c.offsets);
        for (RectTransform* child : children)
            EXPECT_EQ(child->Size(), child->SizeDelta()) << "sizes are kept";
    }
}

TEST_F(LayoutGroupTest, ControlledSizesShareTheRowAndFillAcrossIt) {
    const auto children = Children({{50, 20}, {60, 40}, {30, 30}});
    auto* group = panel->Owner().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({5, 15, 7, 13});
    group->SetSpacing(10);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->Layout();
    // Two gaps of 10 come off the 280 inside the padding, and the three children share the rest
    // equally, about 86.67 each, whatever their own widths were. The last one then ends at 285,
    // just where the right padding of 15 begins.
    const float share = (280 - 20) / 3.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(children[i]->Size(), {share, 180});
        ExpectNear(UiBed::TopLeft(*children[i]) - Vec2{120, 380},
                   {5 + static_cast<float>(i) * (share + 10), 7});
    }
}

// One step is cell plus spacing: 60 + 10 = 70 across and 40 + 5 = 45 down. Two fixed rows for five
// children need three columns, and cells are still filled along the row first. Flexible fits four
// columns, 4 x 60 + 3 x 10 = 270, since a fifth would need 340. From the lower right, the first
// child takes the last cell at (70, 90) and the odd fifth one ends up in the top row.
TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCornerAndSizesEveryCell) {
    struct Case {
        const char* name;
        GridConstraint constraint;
        int count;
        GridCorner corner;
        std::vector<Vec2> offsets;
    };
    // Cells 60 x 40, spacing (10, 5); five children.
    const Case cases[] = {
        {"two columns",
         GridConstraint::FixedColumnCount,
         2,
         GridCorner::UpperLeft,
         {{0, 0}, {70, 0}, {0, 45}, {70, 45}, {0, 90}}},
        {"two columns from the lower right",
         GridConstraint::FixedColumnCount,
         2,
         GridCorner::LowerRight,
         {{70, 90}, {0, 90}, {70, 45}, {0, 45}, {70, 0}}},
        {"two rows",
         GridConstraint::FixedRowCount,
         2,
         GridCorner::UpperLeft,
         {{0, 0}, {70, 0}, {140, 0}, {0, 45}, {70, 45}}},
        {"as many columns as fit 300",
         GridConstraint::Flexible,
         0,
         GridCorner::UpperLeft,
         {{0, 0}, {70, 0}, {140, 0}, {210, 0}, {0, 45}}},
        {"a count below one is one",
         GridConstraint::FixedColumnCount,
         0,
         GridCorner::UpperLeft,
         {{0, 0}, {0, 45}, {0, 90}, {0, 135}, {0, 180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiBed fresh;
        panel = fresh.Rect("Panel", nullptr, {300, 200});
        std::vector<RectTransform*> children;
        // The 10 x 10 start size differs from the cell, so the size check below proves that the
        // grid resized them. In the one-column case the last cell runs from 180 to 220, past the
        // panel's height of 200: cells overflow and are not shrunk.
        for (int i = 0; i < 5; ++i)
            children.push_back(fresh.Rect("Cell", &panel->Owner(), {10, 10}, {400, 400}));
        auto* grid = panel->Owner().AddComponent<GridLayoutGroup>();
        grid->SetCellSize({60, 40});
        grid->SetSpacing({10, 5});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->Layout();
        ExpectAt(children, c.offsets);
        for (RectTransform* child : children)
            ExpectNear(child->Size(), {60, 40});
    }
}

TEST_F(LayoutGroupTest, TheLevelMapGridCentresItsRowsAndReportsTheHeightItNeeds) {
    const auto children = Children(std::vector<Vec2>(12, Vec2{10, 10}));
    auto* grid = panel->Owner().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({60, 40});
    grid->SetSpacing({10, 10});
    grid->SetPadding({0, 0, 20, 20});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    grid->Layout();
    // Four columns take 270 of 300: 15 spare each side.
    ExpectNear(UiBed::TopLeft(*children[0]) - Vec2{120, 380}, {15, 20});
    // Child 11 is in column 3 of row 2, counting from zero, with steps of 70 and 50.
    ExpectNear(UiBed::TopLeft(*children[11]) - Vec2{120, 380}, {15 + 3 * 70, 20 + 2 * 50});
    // The preferred width is that of the four columns, not of the panel, and the height is padding
    // 40, three rows of 40 and two gaps of 10, so 180.
    ExpectNear(grid->PreferredSize(), {270, 40 + 3 * 40 + 2 * 10});
}

TEST_F(LayoutGroupTest, CopiesMadeUnderTheGroupAndChildrenSwitchedOnOrOffAreLaidOutAtOnce) {
    const auto children = Children({{50, 20}, {60, 40}});
    // This test calls neither Layout nor Frames, so the positions below must come from the changes
    // themselves. The second child at 60 = 50 + 10 shows that the spacing set after the component
    // was added already counts.
    auto* group = panel->Owner().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    // Enabling laid the row out.
    ExpectAt(children, {{0, 0}, {60, 0}});

    // The copy is 50 wide and goes last, at 50 + 10 + 60 + 10 = 130.
    GameObject* copy = bed.t.world->Instantiate(children[0]->Owner(), &panel->Owner());
    ExpectNear(UiBed::TopLeft(*copy->GetComponent<RectTransform>()) - Vec2{120, 380}, {130, 0});

    // An inactive child leaves no gap: the second moves to 0 and the copy to 60 + 10 = 70.
    // Switched on again, the child returns to its old place in front, not to the end.
    children[0]->Owner().SetActive(false);
    ExpectAt({children[1], copy->GetComponent<RectTransform>()}, {{0, 0}, {70, 0}});
    children[0]->Owner().SetActive(true);
    ExpectAt({children[0], children[1], copy->GetComponent<RectTransform>()}, {{0, 0}, {60, 0}, {130, 0}});
}

TEST_F(LayoutGroupTest, EachFramePutsBackWhatMovedAndFollowsResizesAndDestroys) {
    const auto children = Children({{50, 20}, {60, 40}, {30, 30}});
    auto* group = panel->Owner().AddComponent<VerticalLayoutGroup>();
    bed.t.Frames(1);
    children[1]->SetAnchoredPosition({-100, -100});
    // Growing the first child to 50 moves the second to 50 and the third to 50 + 40 = 90; no
    // spacing was set.
    children[0]->SetSizeDelta({50, 50});
    bed.t.Frames(1);
    ExpectAt(children, {{0, 0}, {0, 50}, {0, 90}});

    // From here on children[1] must not be used, which is why the list below is made from the
    // other two.
    bed.t.world->Destroy(&children[1]->Owner());
    bed.t.Frames(1);
    ExpectAt({children[0], children[2]}, {{0, 0}, {0, 50}});

    // The group has to be off before the child is moved, or the next frame would put the child
    // back.
    group->SetEnabled(false);
    children[0]->SetAnchoredPosition({0, 0});
    bed.t.Frames(1);
    ExpectNear(children[0]->AnchoredPosition(), {0, 0}); // a disabled group leaves them alone
}

// In world units y grows upwards, so padding and spacing are taken off the top edge: the first
// child is at -1, the second at -1 - 1 - 0.5 = -2.5. The panel's top-left corner is read from
// GetWorldCorners because the (120, 380) of the other tests is in screen pixels.
TEST_F(LayoutGroupTest, OnAWorldSpaceCanvasTheTopIsTheHighY) {
    bed.canvas->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    panel->SetSizeDelta({10, 8});
    const auto children = Children({{2, 1}, {3, 2}});
    auto* group = panel->Owner().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({1, 0, 1, 0});
    group->SetSpacing(0.5f);
    group->Layout();
    Vec3 corners[4];
    panel->GetWorldCorners(corners);
    const Vec2 top = corners[1].XY();
    ExpectNear(UiBed::TopLeft(*children[0]), top + Vec2{1, -1});
    ExpectNear(UiBed::TopLeft(*children[1]), top + Vec2{1, -2.5f});
}

// No frame is run after Load, so the height and the positions must be right as soon as it returns.
// Four cells in three columns make two rows, and the fitter replaces the height of 10 in the data
// with 120.
TEST(LayoutGroupScene, ALoadedSceneIsLaidOutBeforeItsFirstFrame) {
    UiBed bed;
    bed.t.Load(
        "Map",
        R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
        "children": [{"name": "Grid", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [300, 10], "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                                 "pivot": [0.5, 0]}},
            {"type": "GridLayoutGroup", "fields": {"cellSize": [100, 50], "spacing": [0, 10],
                                                   "padding": {"top": 5, "bottom": 5},
                                                   "constraint": "FixedColumnCount", "constraintCount": 3}},
            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
          "children": [{"name": "A", "components": [{"type": "RectTransform"}]},
                       {"name": "B", "components": [{"type": "RectTransform"}]},
                       {"name": "C", "components": [{"type": "RectTransform"}]},
                       {"name": "D", "components": [{"type": "RectTransform"}]}]}]}]})");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(bed.t.errors.empty()) << bed.t.errors.front();
    GameObject* grid = bed.t.world->ActiveScene().Find("Canvas/Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(grid->GetComponent<RectTransform>()->Size().y, 5 + 50 + 10 + 50 + 5);
    // D starts the second row, 5 + 50 + 10 = 65 down. The pivot is on the top edge, so the fitted
    // height grows downwards and the grid's top stays at 0.
    ExpectNear(UiBed::TopLeft(*grid->Find("D")->GetComponent<RectTransform>()), {120, 5 + 60});
}

} // namespace
} // namespace engine
