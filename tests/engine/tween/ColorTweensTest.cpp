#include <gtest/gtest.h>

#include "engine/tween/ColorTweens.h"
#include "engine/tween/TweenRunner.h"

using namespace engine;

namespace {

// The two spellings a colour property has across our widgets.
class Renderer : public EngineObject {
  public:
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color c) { _color = c; }
    void Destroy() { Kill(); }

  private:
    engine::Color _color{1, 1, 1, 1};
};

class Image : public EngineObject {
  public:
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color c) { _color = c; }

  private:
    engine::Color _color{0.5f, 0.5f, 0.5f, 0};
};

class Group : public EngineObject {
  public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }

  private:
    float _alpha = 1;
};

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

} // namespace

// Fade writes alpha alone. Renderer goes from 0.5 to 0, so half a second gives 0.25, while Image
// climbs from 0 to 0.5. The green tint set midway must survive the second update.
TEST(ColorTweens, FadeDrivesAlphaFromItsValueAtStartAndLeavesTheRestAlone) {
    TweenRunner runner;
    Renderer r;
    Image i;
    tween::Fade(runner, r, 0, 1).SetEase(Ease::Linear);
    tween::Fade(runner, i, 1, 1).SetEase(Ease::Linear);
    r.SetColor({1, 0, 0, 0.5f}); // before the tween starts: its start alpha is 0.5
    runner.Update(0.5f);
    ExpectColor(r.Color(), {1, 0, 0, 0.25f});
    ExpectColor(i.GetColor(), {0.5f, 0.5f, 0.5f, 0.5f});
    r.SetColor({0, 1, 0, r.Color().a}); // someone else changes the tint meanwhile
    runner.Update(0.5f);
    ExpectColor(r.Color(), {0, 1, 0, 0});
}

TEST(ColorTweens, ColorToDrivesAllFourChannels) {
    TweenRunner runner;
    Renderer r;
    // In floats this is (1, 0, 0.2, 128/255), so halfway from white the blue channel is (1 + 0.2)
    // / 2 = 0.6.
    const Color highlight = Color32{255, 0, 51, 128}.ToColor();
    tween::ColorTo(runner, r, highlight, 0.2f).SetEase(Ease::Linear);
    runner.Update(0.1f);
    ExpectColor(r.Color(), {1, 0.5f, 0.6f, (1 + 128 / 255.0f) / 2});
    runner.Update(0.1f);
    ExpectColor(r.Color(), highlight);
}

TEST(ColorTweens, FadeAlphaDrivesAnOpacityProperty) {
    TweenRunner runner;
    Group g;
    tween::FadeAlpha(runner, g, 0.03f, 1).SetEase(Ease::Linear);
    runner.Update(1);
    EXPECT_NEAR(g.Alpha(), 0.03f, 1e-6);
}

TEST(ColorTweens, TheColouredObjectIsTheTarget) {
    TweenRunner runner;
    Renderer a, b;
    tween::Fade(runner, a, 0, 1);
    TweenHandle other = tween::Fade(runner, b, 0, 1);
    EXPECT_EQ(runner.KillTweensOf(a), 1);
    runner.Update(0.5f);
    b.Destroy();
    runner.Update(0.1f);
    EXPECT_FALSE(other.IsActive());
    // The tween of a was killed before any update, so its alpha was never written.
    EXPECT_EQ(a.Color().a, 1);
}
