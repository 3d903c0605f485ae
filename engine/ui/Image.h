#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/ImageFill.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <> struct EnumNames<FillMethod> {
    static constexpr const char* Names[] = {"None", "Horizontal", "Vertical", "Radial360"};
};
template <> struct EnumNames<FillOrigin> {
    static constexpr const char* Names[] = {"Left", "Right", "Bottom", "Top"};
};

// A picture filling its rect (a solid rect of its colour without a sprite). A fill method other
// than None shows only FillAmount() of it (loading bars, timers). preserveAspect shrinks the
// picture to the sprite's aspect inside the rect, placed by the pivot. Hit by taps by default.
// Data fields: "sprite", "color", "raycastTarget", "fillMethod", "fillOrigin", "fillAmount",
// "fillClockwise", "preserveAspect".
class Image final : public Graphic {
  public:
    Image() : Graphic(true) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    FillMethod GetFillMethod() const { return _fill.method; }
    void SetFillMethod(FillMethod method) { _fill.method = method; }
    FillOrigin GetFillOrigin() const { return _fill.origin; }
    void SetFillOrigin(FillOrigin origin) { _fill.origin = origin; }
    float FillAmount() const { return _fill.amount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { _fill.amount = Clamp01(amount); }
    bool FillClockwise() const { return _fill.clockwise; }
    void SetFillClockwise(bool clockwise) { _fill.clockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    void Draw(DrawList& list, const Camera* camera, float alpha) const override;

    void Fields(FieldVisitor& v) override;

  private:
    Area Fitted(Area area) const;

    std::shared_ptr<Sprite> _sprite;
    ImageFill _fill;
    bool _preserveAspect = false;
};

} // namespace engine
