#pragma once
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/scene/EngineObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRunner.h"

// Colour and opacity tweens for anything that shows a colour: sprite renderers, images,
// texts, panel groups. T offers Color() or GetColor() with SetColor(Color) for the colour
// tweens, Alpha() or GetAlpha() with SetAlpha(float) for FadeAlpha. When T is an engine
// object it is the target: the tween ends silently with it and KillTweensOf(target) stops it.
namespace engine::tween {

namespace detail {

template <class T> engine::Color ReadColor(const T& target) {
    if constexpr (requires { target.GetColor(); })
        return target.GetColor();
    else
        return target.Color();
}

template <class T> float ReadAlpha(const T& target) {
    if constexpr (requires { target.GetAlpha(); })
        return target.GetAlpha();
    else
        return target.Alpha();
}

template <class T> const EngineObject* TargetOf(const T& target) {
    if constexpr (std::is_base_of_v<EngineObject, T>)
        return &target;
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const EngineObject*>(&target);
    else
        return nullptr;
}

} // namespace detail

// Colour alpha from its value when the tween starts to `alpha`; r, g, b untouched.
template <class T> TweenHandle Fade(TweenRunner& runner, T& target, float alpha, float duration) {
    T* t = &target;
    return runner.To([t] { return detail::ReadColor(*t).a; },
                     [t](float a) {
                         engine::Color c = detail::ReadColor(*t);
                         c.a = a;
                         t->SetColor(c);
                     },
                     alpha, duration, detail::TargetOf(target));
}

// All four channels to `end`.
template <class T> TweenHandle ColorTo(TweenRunner& runner, T& target, engine::Color end, float duration) {
    T* t = &target;
    return runner.To([t] { return detail::ReadColor(*t); }, [t](engine::Color c) { t->SetColor(c); }, end,
                     duration, detail::TargetOf(target));
}

// An opacity property of its own (a panel group's alpha).
template <class T> TweenHandle FadeAlpha(TweenRunner& runner, T& target, float alpha, float duration) {
    T* t = &target;
    return runner.To([t] { return detail::ReadAlpha(*t); }, [t](float a) { t->SetAlpha(a); }, alpha, duration,
                     detail::TargetOf(target));
}

} // namespace engine::tween
