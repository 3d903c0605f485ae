/*
 * Runs the same tests on two adapters that put a UI image and a sprite renderer behind one sprite
 * element interface. A small struct per pair names the adapter, its widget and their type names in
 * scene data, and the typed fixture loads one object carrying both. Tests act through the
 * interface pointer and look at the widget, or the other way round, which shows that the adapter
 * passes calls on and keeps no state of its own for colour, sprite or enabled flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/EngineComponents.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Errors.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/Animations/ImageAdapter.h"
#include "game/Animations/SpriteRendererAdapter.h"
#include "game/GameComponents.h"
#include "support/TestWorld.h"

namespace {

// Each adapter with the widget it drives.
struct OverImage {
    using Adapter = game::ImageAdapter;
    using Widget = engine::Image;
    // The two names are spliced into the scene JSON as component types, so they must match the
    // registered names.
    static constexpr const char* Name = "ImageAdapter";
    static constexpr const char* WidgetName = "Image";
};
struct OverRenderer {
    using Adapter = game::SpriteRendererAdapter;
    using Widget = engine::SpriteRenderer;
    static constexpr const char* Name = "SpriteRendererAdapter";
    static constexpr const char* WidgetName = "SpriteRenderer";
};

// P is one of the structs above. The fixture is a template base, so the typed tests have to reach
// its members through this->.
template <class P> class SpriteElementAdapter : public ::testing::Test {
  protected:
    using Adapter = typename P::Adapter;
    using Widget = typename P::Widget;

    SpriteElementAdapter() {
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        t.Load("Frames", std::string(R"({"objects": [{"name": "Frame", "components": [{"type": ")") +
                             P::WidgetName + R"("}, {"type": ")" + P::Name + R"("}]}]})");
        engine::GameObject* frame = t.world->ActiveScene().Find("Frame");
        adapter = frame->GetComponent<Adapter>();
        widget = frame->GetComponent<Widget>();
        // The same object as adapter, seen through the interface that both kinds share.
        element = adapter;
    }
    void Play(float seconds) { t.Frames(static_cast<int>(seconds / (1.0f / 64) + 0.5f), 1.0f / 64); }

    testing_support::TestWorld t;
    Adapter* adapter = nullptr;
    Widget* widget = nullptr;
    game::ISpriteElement* element = nullptr;
};

using Adapters = ::testing::Types<OverImage, OverRenderer>;
TYPED_TEST_SUITE(SpriteElementAdapter, Adapters);

TYPED_TEST(SpriteElementAdapter, AddedAtRunTimeItBringsTheWidgetItDrives) {
    engine::GameObject* bare = this->t.world->CreateObject("Bare");
    // Adding the adapter alone must create the widget too, and the colour set next must arrive
    // there.
    auto* added = bare->template AddComponent<typename TestFixture::Adapter>();
    auto* brought = bare->template GetComponent<typename TestFixture::Widget>();
    ASSERT_NE(brought, nullptr);
    added->SetColor({1, 1, 1, 0.25f});
    EXPECT_FLOAT_EQ(brought->GetColor().a, 0.25f);
}

TYPED_TEST(SpriteElementAdapter, ColourAndSpriteAreTheWidgets) {
    const engine::Color tint{0.25f, 0.5f, 0.75f, 0.5f};
    this->element->SetColor(tint);
    EXPECT_EQ(this->widget->GetColor(), tint);
    // Written to the widget directly: an adapter with a cached colour would still return the tint.
    this->widget->SetColor(engine::Color::White());
    EXPECT_EQ(this->element->Color(), engine::Color::White());

    this->t.files.Write("frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"/>)");
    const auto sprite = engine::Sprite::FromFile(this->t.files.Dir() + "/frame.svg", "frame.svg");
    this->element->SetSprite(sprite);
    EXPECT_EQ(this->widget->GetSprite(), sprite);
    EXPECT_EQ(this->element->Sprite(), sprite);
}

TYPED_TEST(SpriteElementAdapter, EnabledSwitchesTheWidgetNotTheAdapter) {
    this->element->SetEnabled(false);
    EXPECT_FALSE(this->widget->Enabled());
    EXPECT_FALSE(this->element->Enabled());
    // The adapter's own Enabled answers for the widget, so the cast is needed to ask for the flag
    // of the component itself.
    EXPECT_TRUE(static_cast<engine::Component*>(this->adapter)->Enabled());
    this->widget->SetEnabled(true);
    EXPECT_TRUE(this->element->Enabled());
}

TYPED_TEST(SpriteElementAdapter, FadeMovesTheAlphaAloneFromItsValueWhenTheTweenStarts) {
    this->widget->SetColor({0.2f, 0.4f, 0.6f, 1});
    engine::TweenHandle fade = this->element->DOFade(0, 0.5f);
    EXPECT_TRUE(fade.IsActive());
    // The alpha changes after DOFade but before a frame has run. The fade must still end at 0 on
    // time and leave the other channels alone.
    this->widget->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    this->Play(0.5f);
    const engine::Color c = this->widget->GetColor();
    EXPECT_FLOAT_EQ(c.a, 0);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FALSE(fade.IsActive());

    // The second fade starts from a half-transparent widget. Its midpoint is checked by bounds, so
    // the test does not depend on the easing curve.
    this->widget->SetColor({1, 1, 1, 0.5f});
    this->element->DOFade(1, 1);
    this->Play(0.5f);
    const float halfway = this->widget->GetColor().a;
    EXPECT_GT(halfway, 0.5f) << "starts from 0.5, not from 0";
    EXPECT_LT(halfway, 1);
}

TYPED_TEST(SpriteElementAdapter, WithoutItsWidgetEveryCallNamesTheObject) {
    // Destroys the widget alone; the object and the adapter live on, with nothing left to drive.
    this->t.world->Destroy(this->widget);
    try {
        (void)this->element->Color();
        // Reached if Color returns normally; it ends the test there.
        FAIL() << "no error";
    } catch (const engine::MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("'Frame'"), std::string::npos) << e.what();
    }
    EXPECT_THROW(this->element->SetEnabled(true), engine::MissingObjectError);
    // The error comes from the call itself, not from a later frame of the tween.
    EXPECT_THROW(this->element->DOFade(1, 1), engine::MissingObjectError);
}

} // namespace
