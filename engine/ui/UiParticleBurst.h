#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/data/EventBinding.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A burst of small sprites drawn in its canvas: `count` particles leave the object's position
// in random directions. With an attractor they curve onto it and each one that lands raises
// "onArrived" (the data binding) then Arrived; without one they spread out and fade. Positions
// are read every frame, so the burst follows its object and the attractor as they move. Plays
// when enabled if "playOnAwake", on scaled time. Every start (that enable or a Play() call)
// raises "onPlay" (the data binding) then Played, once, inside the starting call, after the
// particles are laid out and before any of them moves, whatever their count. Never hit by taps.
// Data fields: "sprite", "color", "count", "duration" (seconds of flight), "spread" (plane
// units), "size", "target", "playOnAwake", "onPlay", "onArrived". Methods: "Play", "Stop".
class UiParticleBurst final : public Graphic {
  public:
    UiParticleBurst() : Graphic(false) {}

    // Starts a new burst, dropping any particles still flying, and raises onPlay / Played.
    void Play();
    void Stop();
    bool IsPlaying() const { return _live > 0; }
    int LiveCount() const { return _live; }

    Transform* Attractor() const { return _target.Get(); }
    void SetAttractor(Transform* target) { _target = Ref<Transform>(target); }
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    // Raised once per start, after the "onPlay" binding.
    Event<> Played;
    // Raised once per particle that reaches the attractor, after the data binding.
    Event<> Arrived;

    void Draw(DrawList& list, const Camera* camera, float alpha) const override;
    bool HitTest(Vec2) const override { return false; }

    void Fields(FieldVisitor& v) override;
    void Methods(MethodList& methods) override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    struct Particle {
        Vec2 scatter; // where it flies out to, from the origin
        float flight = 1;
        float age = 0;
        bool live = false;
    };

    Vec2 PositionOf(const Particle& p, Vec2 origin, const Transform* target) const;

    std::shared_ptr<Sprite> _sprite;
    int _count = 12;
    float _duration = 1;
    float _spread = 80;
    Vec2 _size{16, 16};
    Ref<Transform> _target;
    bool _playOnAwake = true;
    EventBinding _onPlay;
    EventBinding _onArrived;

    std::vector<Particle> _particles;
    int _live = 0;
    Random _random;
};

} // namespace engine
