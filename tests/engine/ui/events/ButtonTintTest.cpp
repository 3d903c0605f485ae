/*
 * Drives a Button through touches, its own setters and its parent CanvasGroup, then checks the
 * tint its target graphic carries. The fixture puts an Image and a Button on one object and gives
 * that object an area in the front fake raycaster, so a press runs from the bed's input through
 * the event system to the button, which tints the image. Other tests cover the drawn colour, a
 * target and colours loaded from data, and a button with no graphic.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/Button.h"
#include "engine/ui/events/PointerTestBed.h"

using namespace engine;
using namespace pointer_test;

namespace {

constexpr Vec2 OnButton{50, 50};
constexpr Vec2 Away{300, 300};
constexpr Color Pressed = Button::DefaultPressedColor;
constexpr Color Disabled = Button::DefaultDisabledColor;

// A button with its image under a panel group, hit through the fake raycaster.
class ButtonTint : public ::testing::Test {
  public:
    ButtonTint() {
        RegisterEngineComponents();
        panel = bed.Make("Panel");
        group = panel->AddComponent<CanvasGroup>();
        object = bed.Make("Button", panel);
        image = object->AddComponent<Image>();
        button = object->AddComponent<Button>();
        bed.front->Add(object, {0, 0}, {100, 100});
        bed.Idle();
    }

    // Public because the case lambdas reach these members through a ButtonTint&, which C++ does
    // not allow a derived test class to do with protected ones.
    PointerBed bed;
    GameObject* panel = nullptr;
    GameObject* object = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTint, TheImageShowsTheButtonsStateAtOnce) {
    struct Case {
        const char* state;
        std::function<void(ButtonTint&)> act;
        Color tint;
    };
    const Case cases[] = {
        {"idle", [](ButtonTint&) {}, Color::White()},
        {"held", [](ButtonTint& f) { f.bed.Press(OnButton); }, Pressed},
        {"held, dragged off",
         [](ButtonTint& f) {
             f.bed.Press(OnButton);
             f.bed.MoveTo(Away);
         },
         Pressed},
        {"released", [](ButtonTint& f) { f.bed.Tap(OnButton); }, Color::White()},
        {"released elsewhere",
         [](ButtonTint& f) {
             f.bed.Press(OnButton);
             f.bed.Release(Away);
         },
         Color::White()},
        {"not interactable", [](ButtonTint& f) { f.button->SetInteractable(false); }, Disabled},
        {"pressed while not interactable",
         [](ButtonTint& f) {
             f.button->SetInteractable(false);
             f.bed.Press(OnButton);
         },
         Disabled},
        {"turned off while held",
         [](ButtonTint& f) {
             f.bed.Press(OnButton);
             // No frame runs after this setter, so the tint has to change within the call, and
             // disabled wins over a press still being held.
             f.button->SetInteractable(false);
         },
         Disabled},
        {"interactable again",
         [](ButtonTint& f) {
             f.button->SetInteractable(false);
             f.button->SetInteractable(true);
         },
         Color::White()},
        {"group not interactable",
         [](ButtonTint& f) {
             f.group->SetInteractable(false);
             // A group change gets one frame to reach the button, unlike the button's own setters.
             f.bed.Idle();
         },
         Disabled},
        {"group disabled",
         [](ButtonTint& f) {
             f.group->SetInteractable(false);
             // The group is still marked not interactable, but once disabled it has no say, so the
             // button goes back to white.
             f.group->SetEnabled(false);
             f.bed.Idle();
         },
         Color::White()},
        {"button disabled",
         [](ButtonTint& f) {
             f.button->SetInteractable(false);
             // Disabling the component takes its tint off the image, although the button is still
             // marked not interactable.
             f.button->SetEnabled(false);
         },
         Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.act(*this);
        EXPECT_EQ(image->Tint(), c.tint);
        // Back to the start for the next case.
        bed.Release(Away);
        // The cases share one fixture, so each switch a case may have flipped is turned back on,
        // whichever case ran.
        button->SetEnabled(true);
        button->SetInteractable(true);
        group->SetEnabled(true);
        group->SetInteractable(true);
        bed.Idle();
        // An ASSERT, so a tint left over from one case ends the test instead of spoiling the
        // results of the next.
        ASSERT_EQ(image->Tint(), Color::White());
    }
}

TEST_F(ButtonTint, TheTintMultipliesTheImagesOwnColourWhichStaysAsSet) {
    image->SetColor({0.5f, 1, 1, 0.8f});
    button->SetInteractable(false);
    DrawList list;
    image->Draw(list, nullptr, 1);
    ASSERT_EQ(list.Size(), 1u);
    const Color drawn = list.Commands().front().color;
    // The tint multiplies channel by channel, alpha included: red is 0.5 times the disabled red,
    // while green, set to 1, comes out as the disabled green itself.
    EXPECT_FLOAT_EQ(drawn.r, 0.5f * Disabled.r);
    EXPECT_FLOAT_EQ(drawn.g, Disabled.g);
    EXPECT_FLOAT_EQ(drawn.a, 0.8f * Disabled.a);
    EXPECT_EQ(image->GetColor(), (Color{0.5f, 1, 1, 0.8f}));
}

TEST_F(ButtonTint, DataChoosesTheColoursAndAnotherTargetGraphic) {
    // The target path starts at the button's own object and leads to a Text on its child, so the
    // tint is not tied to images or to the button's object.
    bed.t.Load("Menu", R"({"objects": [{"name": "Play", "components": [
        {"type": "Image"},
        {"type": "Button", "fields": {"targetGraphic": "Play/Label", "normalColor": [1, 1, 0, 1],
           "pressedColor": [0, 1, 0, 1], "disabledColor": [1, 0, 0, 0.5]}}],
        "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]})");
    GameObject* play = bed.t.world->ActiveScene().Find("Play");
    auto* label = play->Find("Label")->GetComponent<Text>();
    auto* playButton = play->GetComponent<Button>();
    bed.front->Add(play, {200, 0}, {300, 100});
    EXPECT_EQ(label->Tint(), (Color{1, 1, 0, 1}));
    EXPECT_EQ(play->GetComponent<Image>()->Tint(), Color::White()); // not its target
    bed.Press({250, 50});
    EXPECT_EQ(label->Tint(), (Color{0, 1, 0, 1}));
    bed.Release({250, 50});
    playButton->SetInteractable(false);
    EXPECT_EQ(label->Tint(), (Color{1, 0, 0, 0.5f}));
}

TEST_F(ButtonTint, AButtonWithoutAnImageStillClicks) {
    GameObject* bare = bed.Make("Bare");
    auto* plain = bare->AddComponent<Button>();
    int clicks = 0;
    plain->OnClick().Subscribe(Delegate<void()>::Of(&clicks, [&] { ++clicks; }));
    bed.front->Add(bare, {200, 200}, {300, 300});
    bed.Tap({250, 250});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(plain->TargetGraphic(), nullptr);
    EXPECT_TRUE(bed.t.errors.empty());
}

} // namespace
