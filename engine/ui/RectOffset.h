#pragma once
#include "engine/data/Fields.h"

namespace engine {

// Space kept free inside each edge of a rect, in its units. Data: {"left", "right", "top", "bottom"}.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }

    void Fields(FieldVisitor& v) {
        Field(v, "left", left);
        Field(v, "right", right);
        Field(v, "top", top);
        Field(v, "bottom", bottom);
    }
};

} // namespace engine
