#pragma once
#include <cmath>

#include "engine/math/Vec.h"

namespace engine {

// A 2D affine map: p' = M p + t. Enough for parent chains of translate, rotate-about-z and scale.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1; // column-major 2x2: [a c; b d]
    float tx = 0, ty = 0;

    static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
        const float r = degrees * DegToRad;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const {
        const float det = a * d - b * c;
        if (det == 0)
            return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

} // namespace engine
