#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/ColliderId.h"
#include "engine/physics/TrackedCollider.h"
#include "engine/physics/TriggerEvent.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/scene/FramePhase.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider2D;
class Component;
class Rigidbody2D;
class World;

// The world's trigger events. Each physics phase it takes every enabled collider on an
// active object of the active scene, then of the persistent one, and tells the
// ITriggerHandler2D components which pairs began or stopped overlapping: exits first,
// then enters, each in tree order of (trigger, other). A collider that switches off, is
// destroyed or whose object goes inactive ends its pairs at that moment instead, while
// it can still be read. Colliders under one Rigidbody2D never report each other.
//
// The owner holds it: Install registers it with the world and the returned object
// unregisters on destruction, which must come before the world's. One per world.
class Physics2D final : public IFrameSystem {
  public:
    explicit Physics2D(World& world);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static std::unique_ptr<Physics2D> Install(World& world);

    void Step(FramePhase phase) override;
    bool IsTouching(const Collider2D& trigger, const Collider2D& other) const;

    // Enabled colliders on active objects holding the point, in tree order (active scene
    // first, then persistent). `out` is cleared first.
    static void OverlapPointAll(World& world, Vec2 worldPoint, std::vector<Collider2D*>& out);
    static Collider2D* OverlapPoint(World& world, Vec2 worldPoint);

  private:
    friend class Collider2D;

    struct Entry {
        Ref<Collider2D> collider;
        // The body's slot and generation (0: none): a body freed since the scan never
        // matches one made later at the same address.
        std::uint64_t body = 0;
    };
    // Events being handed out at one depth of nesting (a handler may switch a collider
    // off, which hands out its exits inside the outer delivery).
    struct Batch {
        std::vector<TriggerEvent> events;
        std::vector<char> done;
        std::size_t next = 0;
        std::vector<Ref<Component>> handlers;
    };
    class BatchScope;

    void Scan();
    void Track(Collider2D& collider);
    void ColliderLeft(Collider2D& collider);
    void DeliverPendingExits(ColliderId id, Batch& current);
    bool CancelPendingEnter(const TriggerEvent& exit);
    void Fill(Batch& batch, std::span<const TriggerEvent> events);
    void Run(Batch& batch);
    void Deliver(const TriggerEvent& event, std::vector<Ref<Component>>& handlers);
    void Notify(const TriggerEvent& event, const Ref<Collider2D>& trigger, const Ref<Collider2D>& other,
                bool otherSide, std::vector<Ref<Component>>& handlers);
    bool StillDue(const TriggerEvent& event, const Ref<Collider2D>& trigger,
                  const Ref<Collider2D>& other) const;
    const Entry* Find(ColliderId id) const;
    std::uint32_t IndexOf(ColliderId id) const;

    World& _world;
    TriggerTracker _tracker;
    std::vector<Entry> _entries; // last scan, tree order
    std::vector<TrackedCollider> _tracked;
    std::vector<std::pair<ColliderId, std::uint32_t>> _byId; // sorted: id -> entry index
    std::vector<std::unique_ptr<Batch>> _batches;
    std::size_t _depth = 0;
};

} // namespace engine
