/*
 * Records a frame of one rectangle, one sprite and one text into a draw list and checks what the
 * list holds afterwards. Both tests record through FillFrame: one reads the commands and their
 * strings back, the other clears and refills the list and compares its capacities.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

void FillFrame(DrawList& list, int frame) {
    list.AddRect({0, 0}, {540, 100}, {0, 0, 1, 1});
    // The key is built in a temporary: the list must keep its own copy.
    const std::string key = "sprites/item_" + std::to_string(frame % 1) + ".png";
    // The remainder by 1 is 0 whatever the frame, so refills store equally long strings and need
    // no more room than the first.
    list.AddSprite({.texture = key, .position = {270, 480}, .size = {64, 32}, .rotation = 15});
    list.AddText({.text = "Привет", .rectMin = {10, 20}, .rectSize = {200, 40}, .fontSize = 30});
}

TEST(DrawList, KeepsCommandsInOrderWithTheirStrings) {
    DrawList list;
    FillFrame(list, 0);
    ASSERT_EQ(list.Size(), 3u);
    const auto& c = list.Commands();
    EXPECT_EQ(c[0].kind, DrawKind::Rect);
    EXPECT_EQ(c[1].kind, DrawKind::Sprite);
    EXPECT_EQ(list.StringOf(c[1]), "sprites/item_0.png");
    EXPECT_FLOAT_EQ(c[1].rotation, 15);
    EXPECT_EQ(c[1].pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(c[2].kind, DrawKind::Text);
    EXPECT_EQ(list.StringOf(c[2]), "Привет");
    EXPECT_EQ(c[2].position, Vec2(10, 20));
    // A rectangle has no string, and asking for it must give an empty one.
    EXPECT_EQ(list.StringOf(c[0]), "");
}

TEST(DrawList, ClearKeepsStorageSoASteadyFrameDoesNotGrow) {
    DrawList list;
    FillFrame(list, 0);
    const std::size_t commands = list.CommandCapacity();
    const std::size_t strings = list.StringCapacity();
    for (int frame = 1; frame < 10; ++frame) {
        list.Clear();
        EXPECT_TRUE(list.Empty());
        FillFrame(list, frame);
    }
    EXPECT_EQ(list.CommandCapacity(), commands);
    EXPECT_EQ(list.StringCapacity(), strings);
}

} // namespace
} // namespace engine
