#pragma once
#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/localization/ITextTarget.h"
#include "engine/render/TextDraw.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <> struct EnumNames<TextAlign> {
    static constexpr const char* Names[] = {"Left", "Center", "Right"};
};
template <> struct EnumNames<TextVerticalAlign> {
    static constexpr const char* Names[] = {"Top", "Middle", "Bottom"};
};

// A label: UTF-8 text placed in its rect, one line unless it holds '\n' or wraps. The font size
// is in canvas pixels and follows the object's scale; the text does not turn with its object.
// Localized texts write to it through ITextTarget. Not hit by taps by default.
// Data fields: "text", "fontSize", "color", "alignment", "verticalAlignment", "wrap", "raycastTarget".
class Text final : public Graphic, public ITextTarget {
  public:
    Text() : Graphic(false) { SetColor(Color::Black()); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) override { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlign Alignment() const { return _alignment; }
    void SetAlignment(TextAlign align) { _alignment = align; }
    TextVerticalAlign VerticalAlignment() const { return _verticalAlignment; }
    void SetVerticalAlignment(TextVerticalAlign align) { _verticalAlignment = align; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }

    void Draw(DrawList& list, const Camera* camera, float alpha) const override;

    void Fields(FieldVisitor& v) override;

  private:
    std::string _text;
    float _fontSize = 24;
    TextAlign _alignment = TextAlign::Center;
    TextVerticalAlign _verticalAlignment = TextVerticalAlign::Middle;
    bool _wrap = false;
};

} // namespace engine
