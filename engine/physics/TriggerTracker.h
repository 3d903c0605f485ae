#pragma once
#include <compare>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/physics/Bounds2D.h"
#include "engine/physics/TrackedCollider.h"
#include "engine/physics/TriggerEvent.h"

namespace engine {

// Keeps the set of overlapping (trigger, other) pairs from one physics step to the next.
// Each step gets every enabled collider; a collider missing from the list is disabled or
// gone, and its pairs end with an exit that reads it as not enabled. Only pairs with a
// trigger and at least one moving side count; two plain colliders never report.
// Events come exits first (so a collider passing from one trigger into the next ends up
// in the new one), then enters, each sorted by (trigger id, other id): the same input
// always gives the same events in the same order.
class TriggerTracker {
  public:
    // Throws std::invalid_argument for a repeated id or a missing shape, before changing
    // anything. The events stay valid until the next call.
    std::span<const TriggerEvent> Step(std::span<const TrackedCollider> enabled);

    // Ends every pair of one collider at once, between steps (it is being switched off and
    // its partners must hear now). The exits read it as not enabled and come sorted as
    // Step's do; they stay valid until the next call.
    std::span<const TriggerEvent> Remove(ColliderId id);

    bool IsTouching(ColliderId trigger, ColliderId other) const;
    std::size_t PairCount() const { return _pairs.size(); }
    // Forgets every pair without reporting (the world is being torn down).
    void Clear() { _pairs.clear(); }

  private:
    struct Pair {
        ColliderId trigger;
        ColliderId other;
        auto operator<=>(const Pair&) const = default;
    };

    void SortInput(std::span<const TrackedCollider> enabled);
    void FindPairs(std::span<const TrackedCollider> enabled);
    void Diff();
    bool IsPresent(ColliderId id) const;

    std::vector<Pair> _pairs; // sorted
    std::vector<Pair> _next;
    std::vector<TriggerEvent> _events;
    std::vector<std::size_t> _order;     // input indices by id
    std::vector<ColliderId> _presentIds; // sorted
    std::vector<Bounds2D> _bounds;       // by input index
};

} // namespace engine
