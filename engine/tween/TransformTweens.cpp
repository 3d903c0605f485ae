/*
 * Builds tweens that move, scale and rotate a Transform, with that transform as target. Most pass
 * a getter and a setter to the runner's To; jumps and rotations need their own drivers and go
 * through Make. The lambdas and drivers refer to the transform without owning it, so they rely on
 * the runner dropping a tween whose target has died.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/AngleDriver.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {
namespace {

// Adds arcs in y to a straight eased move. It writes the whole position at each step, so another
// position tween on the same transform would be overwritten or overwrite it.
class JumpDriver final : public TweenDriver {
  public:
    // A count of 0 or less becomes one jump.
    JumpDriver(Transform& transform, Vec3 end, float power, int count)
        : _transform(&transform), _end(end), _power(power), _count(count > 0 ? count : 1) {}

    void Start() override { _start = _transform->Position(); }
    void Apply(float s) override {
        Vec3 p = TweenLerp(_start, _end, s);
        // One parabola per jump, 4u(1-u) peaking at 1 halfway through it.
        const float u = s * static_cast<float>(_count);
        // The fraction of the current jump. With 2 jumps, s = 0.25 gives u = 0.5 and phase 0.5,
        // the full power above the line; s = 1 gives u = 2 and phase 0, so no arc is left at the
        // end. floor also keeps the phase within 0..1 when a Back ease makes s negative.
        const float phase = u - std::floor(u);
        p.y += _power * 4 * phase * (1 - phase);
        _transform->SetPosition(p);
    }

  private:
    Transform* _transform;
    Vec3 _end;
    float _power;
    int _count;
    Vec3 _start{};
};

// Both move families share one shape: read a Vec3, replace one component, write it back.
template <class Read, class Write>
TweenHandle Axis(TweenRunner& runner, Transform& t, int axis, float end, float duration, Read read,
                 Write write) {
    // Capturing the reference t by reference binds to the Transform itself, not to this function's
    // parameter, so the lambda stays valid after Axis returns. read is copied.
    auto get = [&t, axis, read] {
        const Vec3 v = read(t);
        return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
    };
    auto set = [&t, axis, read, write](float value) {
        // Read afresh at each write: a vector kept from the start would undo what other tweens did
        // to the remaining two components.
        Vec3 v = read(t);
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
        write(t, v);
    };
    return runner.To(get, set, end, duration, &t);
}

// These pairs capture nothing and only tell Axis which property to read and write. A pair must
// stay in one space: reading world and writing local positions would shift the other axes under a
// moved parent.
constexpr auto World = [](const Transform& t) { return t.Position(); };
constexpr auto SetWorld = [](Transform& t, Vec3 v) { t.SetPosition(v); };
constexpr auto Local = [](const Transform& t) { return t.LocalPosition(); };
constexpr auto SetLocal = [](Transform& t, Vec3 v) { t.SetLocalPosition(v); };
constexpr auto LocalScale = [](const Transform& t) { return t.LocalScale(); };
constexpr auto SetLocalScale = [](Transform& t, Vec3 v) { t.SetLocalScale(v); };

} // namespace

TweenHandle Move(TweenRunner& runner, Transform& t, Vec3 end, float duration) {
    return runner.To([&t] { return t.Position(); }, [&t](Vec3 v) { t.SetPosition(v); }, end, duration, &t);
}
TweenHandle MoveX(TweenRunner& runner, Transform& t, float end, float duration) {
    return Axis(runner, t, 0, end, duration, World, SetWorld);
}
TweenHandle MoveY(TweenRunner& runner, Transform& t, float end, float duration) {
    return Axis(runner, t, 1, end, duration, World, SetWorld);
}
TweenHandle MoveZ(TweenRunner& runner, Transform& t, float end, float duration) {
    return Axis(runner, t, 2, end, duration, World, SetWorld);
}

TweenHandle LocalMove(TweenRunner& runner, Transform& t, Vec3 end, float duration) {
    return runner.To([&t] { return t.LocalPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); }, end,
                     duration, &t);
}
TweenHandle LocalMoveX(TweenRunner& runner, Transform& t, float end, float duration) {
    return Axis(runner, t, 0, end, duration, Local, SetLocal);
}
TweenHandle LocalMoveY(TweenRunner& runner, Transform& t, float end, float duration) {
    return Axis(runner, t, 1, end, duration, Local, SetLocal);
}
TweenHandle LocalMoveZ(TweenRunner& runner, Transform& t, float end, float duration) {
    return Axis(runner, t, 2, end, duration, Local, SetLocal);
}

TweenHandle Jump(TweenRunner& runner, Transform& t, Vec3 end, float power, int count, float duration) {
    return runner.Make<JumpDriver>(duration, &t, t, end, power, count);
}

// All axes end equal even from an uneven start: (1, 2, 1) scaled to 3 passes (2, 2.5, 2) at half
// progress.
TweenHandle Scale(TweenRunner& runner, Transform& t, float end, float duration) {
    return Scale(runner, t, Vec3{end, end, end}, duration);
}
TweenHandle Scale(TweenRunner& runner, Transform& t, Vec3 end, float duration) {
    return runner.To([&t] { return t.LocalScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, end, duration,
                     &t);
}
TweenHandle ScaleX(TweenRunner& runner, Transform& t, float end, float duration) {
    return Axis(runner, t, 0, end, duration, LocalScale, SetLocalScale);
}

// The setter may receive angles outside 0..360: from 350 to 10 the driver writes -10 up to 10. The
// lambdas are named because their types are template arguments of the driver.
TweenHandle RotateZ(TweenRunner& runner, Transform& t, float endDegrees, float duration) {
    auto get = [&t] { return t.RotationZ(); };
    auto set = [&t](float d) { t.SetRotationZ(d); };
    return runner.Make<AngleDriver<decltype(get), decltype(set)>>(duration, &t, get, set, endDegrees);
}
TweenHandle LocalRotateZ(TweenRunner& runner, Transform& t, float endDegrees, float duration) {
    auto get = [&t] { return t.LocalRotationZ(); };
    auto set = [&t](float d) { t.SetLocalRotationZ(d); };
    return runner.Make<AngleDriver<decltype(get), decltype(set)>>(duration, &t, get, set, endDegrees);
}

} // namespace engine::tween
