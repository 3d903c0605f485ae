/*
 * Sets up small worlds in code, runs RenderSystem::Build and checks the draw command list it
 * leaves, not pixels. The fixture's helpers hide an id in the red channel of each colour, which
 * lets DrawnIds report the drawing order as plain numbers. The tests cover order, placement and
 * size, opacity, text and the ads banner. The fixture's system builds only when a test calls
 * Build; the last test makes a second one that builds during each frame. Positions rest on a 540 x
 * 960 screen with its centre at (270, 480).
 */
#include "engine/graphics/RenderSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/assets/Sprite.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/localization/ITextTarget.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Commands are told apart by the red channel of their colour: the test's id / 100.
float Id(const DrawCommand& c) {
    return c.color.r * 100;
}

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class RenderSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Sprite::RegisterLoaders();
        RegisterEngineComponents();
        // At scale 1 this 100 x 50 image covers 1 x 0.5 world units, which is 96 x 48 px with the
        // fixture's camera.
        t.files.Write("sprites/wide.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"/>)");
        wide = t.assets.Load<Sprite>("sprites/wide.svg");
        GameObject* eye = t.world->CreateObject("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        // The orthographic size keeps its default; the expected numbers below count on 96 pixels a
        // unit.
        camera = eye->AddComponent<Camera>();
        camera->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
    }

    // Makes a sprite that is ready to be drawn; tests then switch off one condition at a time. The
    // id must stay below 100 to fit a colour channel.
    SpriteRenderer& WorldSprite(int id, int order, Vec3 position, GameObject* parent = nullptr) {
        GameObject* object = t.world->CreateObject("Sprite" + std::to_string(id), parent);
        object->GetTransform().SetPosition(position);
        auto* r = object->AddComponent<SpriteRenderer>();
        r->SetSprite(wide);
        r->SetColor({id / 100.0f, 1, 1, 1});
        r->SetSortingOrder(order);
        return *r;
    }
    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* object = t.world->CreateObject(name);
        object->AddComponent<Canvas>()->SetSortingOrder(order);
        object->AddComponent<RectTransform>();
        return object;
    }
    // The image has no sprite and is drawn as a plain rectangle, so canvas tests need no asset.
    Image& UiImage(int id, GameObject* parent, float alpha = 1) {
        GameObject* object = t.world->CreateObject("Image" + std::to_string(id), parent);
        auto* image = object->AddComponent<Image>();
        image->SetColor({id / 100.0f, 1, 1, alpha});
        return *image;
    }

    // Builds anew on each call, so a test can change the world and simply ask again. Rounding is
    // needed because id / 100 * 100 in floats may miss the whole number slightly.
    std::vector<float> DrawnIds() {
        system.Build();
        std::vector<float> ids;
        for (const DrawCommand& c : system.List().Commands())
            ids.push_back(std::round(Id(c)));
        return ids;
    }
    // The reference points into the list that the next Build fills again, so read it before
    // building once more.
    const DrawCommand& Only() {
        system.Build();
        EXPECT_EQ(system.List().Size(), 1u);
        return system.List().Commands().front();
    }

    testing_support::TestWorld t;
    // Comes after t because it takes t's world, and is therefore destroyed before it. The false
    // turns off building at the draw phase.
    RenderSystem system{*t.world, false};
    std::shared_ptr<Sprite> wide;
    Camera* camera = nullptr;
};

using Ids = std::vector<float>;

TEST_F(RenderSystemTest, WorldSpritesDrawBySortingOrderThenFartherFirstThenTreeOrder) {
    WorldSprite(1, 0, {0, 0, 0});
    WorldSprite(2, 0, {0, 0, 5});   // farther from the camera: under 1
    WorldSprite(3, -1, {0, 0, -5}); // lower order wins over nearness
    WorldSprite(4, 0, {0, 0, 0});   // ties keep tree order
    WorldSprite(5, 5, {0, 0, 0}).SetEnabled(false);
    WorldSprite(6, 5, {0, 0, 0}).Owner().SetActive(false);
    WorldSprite(7, 5, {0, 0, 0}).SetSprite(nullptr);
    // Sprite 9 is created first, as its object is the parent passed for 8. The child's own sorting
    // order counts, not its parent's.
    WorldSprite(8, 2, {0, 0, -1}, &WorldSprite(9, 1, {0, 0, 0}).Owner());
    // Order -1 puts 3 first. Within order 0, sprite 2 is 15 units from the camera and 1 and 4 are
    // 10, so 2 is drawn under them. Then come 9 with order 1 and 8 with order 2. Sprites 5, 6 and
    // 7 are left out: disabled, inactive and without a sprite.
    EXPECT_EQ(DrawnIds(), (Ids{3, 2, 1, 4, 9, 8}));
    EXPECT_EQ(system.ClearColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(RenderSystemTest, WorldSpritesAreSizedScaledTurnedAndMirroredThroughTheCamera) {
    // One unit right and two up from the centre: 270 + 96 = 366, and 480 - 192 = 288, since the
    // screen's y points down.
    SpriteRenderer& r = WorldSprite(1, 0, {1, 2, 0});
    Transform& tr = r.GetTransform();
    tr.SetLocalScale({2, 1, 1});
    tr.SetRotationZ(30);
    const DrawCommand& c = Only();
    EXPECT_EQ(c.kind, DrawKind::Sprite);
    EXPECT_EQ(system.List().StringOf(c), "sprites/wide.svg");
    // 96 pixels a unit; the world's y-up turn is counter-clockwise, the screen's clockwise.
    ExpectNear(c.position, {366, 288});
    // 1 x 0.5 units scaled by (2, 1) gives 2 x 0.5 units, times 96.
    ExpectNear(c.size, {192, 48});
    EXPECT_NEAR(c.rotation, -30, 1e-3f);
    EXPECT_FALSE(c.flipX);

    // A negative scale has to come out as a flip with a positive size, and must leave the rotation
    // as it was.
    tr.SetLocalScale({-2, 1, 1});
    const DrawCommand& mirrored = Only();
    EXPECT_TRUE(mirrored.flipX);
    EXPECT_NEAR(mirrored.rotation, -30, 1e-3f);
    ExpectNear(mirrored.size, {192, 48});

    // The component's flip and the negative scale are two mirrorings, which cancel out.
    r.SetFlipX(true);
    EXPECT_FALSE(Only().flipX);

    // Twice the size halves the scale to 48 pixels a unit, and the drawn size with it.
    camera->SetOrthographicSize(10);
    ExpectNear(Only().size, {96, 24});
}

TEST_F(RenderSystemTest, CanvasesDrawAfterTheWorldBySortingOrderEachInTreeOrder) {
    // Created before "Bottom", so only the sorting order can put it last.
    GameObject* top = MakeCanvas("Top", 10);
    GameObject* bottom = MakeCanvas("Bottom", 3);
    UiImage(50, top);
    Image& panel = UiImage(30, bottom);
    UiImage(31, &panel.Owner());
    UiImage(32, bottom);
    WorldSprite(1, 100, {0, 0, 0});
    // Sprite 1 comes first in spite of its order of 100: sprite orders and canvas orders are not
    // compared with each other. Inside a canvas a parent is drawn before its children, and 31
    // before its parent's sibling 32.
    EXPECT_EQ(DrawnIds(), (Ids{1, 30, 31, 32, 50}));

    // Without a camera the world is not drawn, but the canvases are, on black.
    camera->Owner().SetActive(false);
    EXPECT_EQ(DrawnIds(), (Ids{30, 31, 32, 50}));
    EXPECT_EQ(system.ClearColor(), Color::Black());
}

TEST_F(RenderSystemTest, CanvasesWithANegativeSortingOrderDrawBehindTheWorld) {
    GameObject* hud = MakeCanvas("Hud", 0);
    GameObject* back = MakeCanvas("Back", -1);
    GameObject* farBack = MakeCanvas("FarBack", -5);
    UiImage(40, hud);
    UiImage(20, back);
    UiImage(10, farBack);
    WorldSprite(2, -10, {0, 0, 0}); // the room's lowest sprite still covers the background
    WorldSprite(3, 5, {0, 0, 0});
    // Canvases at -5 and -1 come before the whole world, even before the sprite with order -10; a
    // canvas at 0 comes after it.
    EXPECT_EQ(DrawnIds(), (Ids{10, 20, 2, 3, 40}));

    // Without a camera the background still draws under the other canvases.
    camera->Owner().SetActive(false);
    EXPECT_EQ(DrawnIds(), (Ids{10, 20, 40}));
}

TEST_F(RenderSystemTest, PanelGroupAlphaMultipliesDownTheTree) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image& panel = UiImage(10, canvas, 0.8f);
    panel.Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image& inner = UiImage(11, &panel.Owner());
    inner.Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    UiImage(12, &inner.Owner(), 0.5f);
    system.Build();
    const auto& commands = system.List().Commands();
    ASSERT_EQ(commands.size(), 3u);
    // Each alpha is the image's own times the groups on its object and above: 0.8 * 0.5 = 0.4,
    // then 1 * 0.5 * 0.5 = 0.25, then 0.5 * 0.5 * 0.5 = 0.125. A group thus also fades the image
    // on its own object.
    EXPECT_FLOAT_EQ(commands[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(commands[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(commands[2].color.a, 0.125f);

    // A group at zero hides its subtree entirely.
    panel.Owner().GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(DrawnIds(), Ids{});
}

TEST_F(RenderSystemTest, OverlayCanvasWorldUnitsAreCanvasPixels) {
    Image& image = UiImage(1, MakeCanvas("Canvas", 0));
    image.GetRectTransform()->SetSizeDelta({40, 20});
    // No camera scale or y flip applies to an overlay canvas, so these numbers reach the command
    // unchanged.
    image.GetTransform().SetPosition({123, 456, 0});
    const DrawCommand& c = Only();
    ExpectNear(c.position, {123, 456});
    ExpectNear(c.size, {40, 20});
    EXPECT_EQ(system.List().StringOf(c), ""); // no sprite: a solid rect of its colour

    // On a y-down plane the object's turn is already clockwise on screen.
    image.GetTransform().SetRotationZ(15);
    EXPECT_NEAR(Only().rotation, 15, 1e-3f);
}

TEST_F(RenderSystemTest, ImagesFillAndKeepTheirSpritesAspectPlacedByThePivot) {
    Image& image = UiImage(1, MakeCanvas("Canvas", 0));
    RectTransform& rt = *image.GetRectTransform();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({100, 100});
    rt.SetAnchoredPosition({10, 10});
    image.SetSprite(wide);
    image.SetPreserveAspect(true);
    image.SetFillMethod(FillMethod::Horizontal);
    // Past the full amount on purpose: the command has to carry 1.
    image.SetFillAmount(1.5f);
    // The rect is 100 x 100 with its top-left corner at (10, 10). Keeping 2:1 makes the image 100
    // x 50, and the pivot holds it at that corner, so it spans (10, 10) to (110, 60). The
    // command's position is the centre, (60, 35).
    const DrawCommand& c = Only();
    // 2:1 in a square, kept at the top-left corner by the pivot.
    ExpectNear(c.position, {60, 35});
    ExpectNear(c.size, {100, 50});
    EXPECT_EQ(c.fill.method, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(c.fill.amount, 1);
}

TEST_F(RenderSystemTest, TextsFillTheirRectAndScaleTheirFont) {
    GameObject* label = t.world->CreateObject("Label", MakeCanvas("Canvas", 0));
    Text* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->GetRectTransform()->SetSizeDelta({200, 40});
    // Looked up by interface, the way code that does not know the Text class can reach it.
    ITextTarget* target = label->GetComponent<ITextTarget>();
    ASSERT_NE(target, nullptr);
    target->SetText("Привет, Marrowby");
    label->GetTransform().SetLocalScale({2, 2, 1});
    const DrawCommand& c = Only();
    EXPECT_EQ(c.kind, DrawKind::Text);
    EXPECT_EQ(system.List().StringOf(c), "Привет, Marrowby");
    // A text command is placed by its top-left corner, unlike an image's. The scaled rect is 400 x
    // 80 around (270, 480), so the corner is (70, 440).
    ExpectNear(c.position, {270 - 200, 480 - 40});
    ExpectNear(c.size, {400, 80});
    // The object's scale applies to the font too: 20 * 2.
    EXPECT_FLOAT_EQ(c.fontSize, 40);

    // An empty text adds no command at all.
    text->SetText("");
    system.Build();
    EXPECT_TRUE(system.List().Empty());
}

TEST_F(RenderSystemTest, WorldSpaceCanvasesAreDrawnThroughTheMainCamera) {
    GameObject* sign = MakeCanvas("Sign", 0);
    sign->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    sign->GetComponent<RectTransform>()->SetSizeDelta({2, 1});
    // Here the rect is measured in world units and y points up: (1, 1) lands at (366, 384), and 2
    // x 1 units make 192 x 96 px.
    sign->GetTransform().SetPosition({1, 1, 0});
    sign->AddComponent<Image>();
    const DrawCommand& c = Only();
    ExpectNear(c.position, {366, 384});
    ExpectNear(c.size, {192, 96});
    EXPECT_FALSE(c.flipX);

    // Unlike an overlay canvas, this one has no place on the screen without a camera, so nothing
    // is drawn.
    camera->SetEnabled(false);
    system.Build();
    EXPECT_TRUE(system.List().Empty());
}

TEST_F(RenderSystemTest, AVisibleAdsBannerIsAStripAtTheBottomOverEverything) {
    MainThreadQueue queue;
    AdsSimulation simulation;
    // Both delays are zero, so that a few drains of the queue are enough for the banner to appear.
    simulation.initDelayFrames = 0;
    simulation.loadDelayFrames = 0;
    AdsSdk ads(queue, simulation);
    PlatformServices services;
    services.ads = &ads;
    // Declared after ads and services, so it is destroyed before them at the end of the test.
    ScopedPlatform platform(services);
    UiImage(1, MakeCanvas("Canvas", 100));
    EXPECT_EQ(DrawnIds(), (Ids{1}));

    ads.Init("0123456789abcdef0123456789abcdef0123456789abcdef", {AdType::Banner});
    ads.Show(AdShowStyle::BannerBottom);
    // The limit of ten makes a banner that does not appear fail the assertion below and not hang
    // the test.
    for (int i = 0; i < 10 && !ads.BannerVisible(); ++i)
        queue.Drain();
    ASSERT_TRUE(ads.BannerVisible());
    system.Build();
    const auto& commands = system.List().Commands();
    // The image, the strip and its label. The last two follow even a canvas of order 100.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[1].kind, DrawKind::Rect);
    // The strip is placed by its top-left corner and spans the full width of 540.
    ExpectNear(commands[1].position, {0, 960 - RenderSystem::BannerHeight});
    ExpectNear(commands[1].size, {540, RenderSystem::BannerHeight});
    EXPECT_EQ(commands[2].kind, DrawKind::Text);
    EXPECT_EQ(system.List().StringOf(commands[2]), "Ad");
}

TEST_F(RenderSystemTest, BuildsAtTheDrawPhaseOnlyWhenAskedToAndReusesItsStorage) {
    // -1 means nothing has been built yet, and it must stay so after a frame, since this system
    // builds only on request.
    EXPECT_EQ(system.BuiltFrame(), -1);
    t.Frames(1);
    EXPECT_EQ(system.BuiltFrame(), -1);

    // Leaving out the second argument makes this system build during each frame's draw phase.
    RenderSystem eachFrame(*t.world);
    GameObject* canvas = MakeCanvas("Canvas", 0);
    for (int i = 0; i < 20; ++i)
        UiImage(i, canvas);
    // The remainders mix three sorting orders with four depths, so the sprites do not arrive
    // already sorted.
    for (int i = 0; i < 20; ++i)
        WorldSprite(i, i % 3, {0, 0, static_cast<float>(i % 4)});
    t.Frames(2);
    EXPECT_EQ(eachFrame.BuiltFrame(), t.world->FrameIndex());
    EXPECT_EQ(eachFrame.List().Size(), 40u);
    // Taken after two frames, once the storage has grown to hold the 20 images and 20 sprites. The
    // world then stays unchanged, so a different capacity after five more frames would mean the
    // list had been allocated again.
    const std::size_t commands = eachFrame.List().CommandCapacity();
    const std::size_t strings = eachFrame.List().StringCapacity();
    t.Frames(5);
    EXPECT_EQ(eachFrame.List().CommandCapacity(), commands);
    EXPECT_EQ(eachFrame.List().StringCapacity(), strings);
}

} // namespace
} // namespace engine
