#pragma once
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {

class LayoutGroup;

// Whether a fitter sizes its rect on an axis.
enum class FitMode { Unconstrained, PreferredSize };
template <> struct EnumNames<FitMode> {
    static constexpr const char* Names[] = {"Unconstrained", "PreferredSize"};
};

// Sizes its object's RectTransform to what the layout group on the same object needs (the
// group's PreferredSize(): its children's block plus padding) on the axes set to
// "PreferredSize", each time that group lays out, just before it does. The content of a
// ScrollRect holding a grid of level buttons takes "verticalFit": "PreferredSize", so it grows
// with the buttons and the view scrolls over all of them. Without a layout group it does nothing.
// Data fields: "horizontalFit", "verticalFit".
class ContentSizeFitter final : public Component {
  public:
    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    // Resizes the rect to `group`'s preferred size (called by the group).
    void Fit(LayoutGroup& group) const;

    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override { Relayout(); }

  private:
    void Relayout() const;

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace engine
