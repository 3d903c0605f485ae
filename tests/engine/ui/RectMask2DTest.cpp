/*
 * Checks that nested RectMask2D components limit both taps and drawing to the area their rects
 * share. The fixture nests two overlapping masks with an image inside and leaves one image
 * outside; the tests then compare raycast hits at chosen points and the clip rects of the render
 * commands.
 */
#include "engine/ui/RectMask2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiBed.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using ui_test::UiBed;

// An outer mask 300 x 200 (top-left (120, 380)) holding an inner one shifted right by 200,
// each with an image the size of its rect; a loose image outside both.
class RectMask2DTest : public ::testing::Test {
  protected:
    RectMask2DTest() {
        outer = bed.Rect("Outer", nullptr, {300, 200});
        outer->Owner().AddComponent<Image>();
        outer->Owner().AddComponent<RectMask2D>();
        inner = bed.Rect("Inner", &outer->Owner(), {300, 200}, {200, 0});
        inner->Owner().AddComponent<Image>();
        inner->Owner().AddComponent<RectMask2D>();
        // The inner rect spans x 320 to 620, so this image is centred at 470 - 120 = 350 and lies
        // in the part both masks cover.
        deep = bed.Rect("Deep", &inner->Owner(), {40, 40}, {-120, 0});
        deep->Owner().AddComponent<Image>();
        loose = bed.Rect("Loose", nullptr, {40, 40}, {0, 300});
        loose->Owner().AddComponent<Image>();
    }

    std::vector<std::string> Hits(Vec2 point) {
        std::vector<GameObject*> found;
        GraphicRaycaster::Raycast(*bed.t.world, point, found);
        std::vector<std::string> names;
        for (GameObject* o : found)
            names.push_back(o->Name());
        return names;
    }

    UiBed bed;
    RectTransform* outer = nullptr;
    RectTransform* inner = nullptr;
    RectTransform* deep = nullptr;
    RectTransform* loose = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(RectMask2DTest, TapsHitOnlyWhereEveryMaskAboveHoldsThePoint) {
    EXPECT_EQ(Hits({400, 480}), (Names{"Inner", "Outer"}));
    EXPECT_EQ(Hits({480, 480}), Names{}) << "inside the inner rect, outside the outer";
    EXPECT_EQ(Hits({350, 480}), (Names{"Deep", "Inner", "Outer"}));
    EXPECT_EQ(Hits({270, 780}), Names{"Loose"});

    // The outer image still ends at x = 420, so with its mask off only Inner is found at 480.
    outer->Owner().GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(Hits({480, 480}), Names{"Inner"});
}

TEST_F(RectMask2DTest, DrawingIsClippedToTheOverlapOfTheMasksAbove) {
    RenderSystem render(*bed.t.world, false);
    render.Build();
    const auto& commands = render.List().Commands();
    ASSERT_EQ(commands.size(), 4u);
    const Rect outerClip{{120, 380}, {300, 200}};
    // The outer mask ends at x = 420 and the inner one starts at 320, which leaves a strip 100
    // wide. A mask also clips the image on its own object, so Inner and Deep share this clip.
    const Rect both{{320, 380}, {100, 200}};
    const Rect expected[] = {outerClip, both, both};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(commands[i].clipped);
        EXPECT_EQ((Rect{commands[i].clipMin, commands[i].clipSize}), expected[i]);
    }
    EXPECT_FALSE(commands[3].clipped) << "the loose image is under no mask";

    // Moved wholly out of the outer mask, the inner subtree adds nothing.
    inner->SetAnchoredPosition({400, 0});
    // The inner rect now starts at x = 520, beyond the outer edge at 420. The list has to be built
    // again to show it, and only Outer and Loose remain.
    render.Build();
    EXPECT_EQ(render.List().Commands().size(), 2u);
}

} // namespace
} // namespace engine
