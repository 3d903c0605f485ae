/*
 * Simulates and draws a burst of particles that hold only a scatter offset, a flight time and an
 * age. Play fills the list, Update ages the particles and retires those whose flight is over, and
 * Draw works out each position afresh from the age. The live count must match the live flags,
 * since Update and Draw return early when it is zero. Events are raised only once that state is
 * settled, because listeners may call back in.
 */
#include "engine/ui/UiParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/graphics/ScreenQuad.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int MaxParticles = 1000;

} // namespace

void UiParticleBurst::Play() {
    // A negative count becomes 0, which still raises the play events but leaves nothing to update.
    const int count = std::clamp(_count, 0, MaxParticles);
    _particles.assign(static_cast<std::size_t>(count), Particle{});
    for (Particle& p : _particles) {
        const float angle = _random.Range(0.0f, 360.0f) * DegToRad;
        // The lower bound keeps particles off the origin: a spread of 80 reaches 32 to 80 units.
        const float reach = _spread * _random.Range(0.4f, 1.0f);
        p.scatter = {std::cos(angle) * reach, std::sin(angle) * reach};
        // Staggered flights make the arrivals trickle in rather than land at once.
        p.flight = std::max(0.0f, _duration) * _random.Range(0.75f, 1.0f);
        p.live = true;
    }
    _live = count;
    // A listener may stop, replay or destroy the burst.
    const Ref<Component> self(this);
    _onPlay.Invoke();
    if (self)
        Played.Invoke();
}

void UiParticleBurst::Stop() {
    _particles.clear();
    _live = 0;
}

void UiParticleBurst::OnEnable() {
    if (_playOnAwake)
        Play();
}

void UiParticleBurst::Update() {
    if (_live == 0)
        return;
    const float dt = Time::DeltaTime();
    const bool attracted = _target.Get() != nullptr;
    int arrived = 0;
    for (Particle& p : _particles) {
        if (!p.live)
            continue;
        p.age += dt;
        // A flight of 0, from a zero or negative duration, ends on the first Update.
        if (p.age < p.flight)
            continue;
        p.live = false;
        --_live;
        if (attracted)
            ++arrived;
    }
    // Raised after the walk: a listener may replay, stop or destroy the burst.
    const Ref<Component> self(this);
    // The count is local, so a listener that calls Stop or Play does not cancel the arrivals still
    // to be raised; only destroying the burst does.
    for (int i = 0; i < arrived && self; ++i) {
        _onArrived.Invoke();
        if (self)
            Arrived.Invoke();
    }
}

Vec2 UiParticleBurst::PositionOf(const Particle& p, Vec2 origin, const Transform* target) const {
    const float u = p.flight > 0 ? Clamp01(p.age / p.flight) : 1;
    if (!target) {
        // Fast at first, then slowing: halfway through the flight a particle is already 0.75 of
        // the way out.
        const float out = 1 - (1 - u) * (1 - u);
        return origin + p.scatter * out;
    }
    // A curve out through the scatter point and onto the attractor.
    const float e = u * u * (3 - 2 * u);
    // Control point of a quadratic curve. With origin (0, 0), scatter (40, 0) and target (0, 200),
    // it is (80, 0) and the midpoint is (40, 50).
    const Vec2 control = origin + p.scatter * 2.0f;
    return origin * ((1 - e) * (1 - e)) + control * (2 * (1 - e) * e) + target->Position().XY() * (e * e);
}

void UiParticleBurst::Draw(DrawList& list, const Camera* camera, float alpha) const {
    if (_live == 0)
        return;
    const Transform& t = GetTransform();
    const Vec2 origin = t.Position().XY();
    const Vec2 scale = t.LossyScale().XY();
    const Transform* target = _target.Get();
    SpriteDraw draw;
    if (_sprite)
        draw.texture = _sprite->AssetPath();
    for (const Particle& p : _particles) {
        if (!p.live)
            continue;
        const float u = p.flight > 0 ? Clamp01(p.age / p.flight) : 1;
        // Attracted particles stay opaque until they land; the others fade linearly to nothing.
        const float fade = target ? 1 : 1 - u;
        // The rotation is fixed at 0, so sprites follow the object's scale but not its turn.
        const ScreenQuad quad =
            ScreenQuad::Place(Affine2::TRS(PositionOf(p, origin, target), 0, scale), {0, 0}, _size, camera);
        draw.position = quad.centre;
        draw.size = quad.size;
        draw.rotation = quad.rotation;
        draw.color = Tinted(alpha * fade);
        list.AddSprite(draw);
    }
}

void UiParticleBurst::Fields(FieldVisitor& v) {
    Field(v, "sprite", _sprite);
    Graphic::Fields(v);
    Field(v, "count", _count);
    Field(v, "duration", _duration);
    Field(v, "spread", _spread);
    Field(v, "size", _size);
    Field(v, "target", _target);
    Field(v, "playOnAwake", _playOnAwake);
    Field(v, "onPlay", _onPlay);
    Field(v, "onArrived", _onArrived);
}

void UiParticleBurst::Methods(MethodList& methods) {
    methods.Add("Play", [this] { Play(); });
    methods.Add("Stop", [this] { Stop(); });
}

} // namespace engine
