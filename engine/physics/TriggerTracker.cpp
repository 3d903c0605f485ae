/*
 * Finds the overlapping pairs of a step and reports how they differ from those of the step before.
 * SortInput orders the input by id, FindPairs fills _next in that order, and Diff compares it with
 * _pairs before the two are swapped. Diff and the binary searches rely on both lists staying
 * sorted. Step and Remove share _events, so each call overwrites the result of the last.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

std::span<const TriggerEvent> TriggerTracker::Step(std::span<const TrackedCollider> enabled) {
    SortInput(enabled);
    FindPairs(enabled);
    Diff();
    // Only after Diff, which needs the old pairs. The old list becomes the buffer that the next
    // step clears and refills.
    _pairs.swap(_next);
    return _events;
}

void TriggerTracker::SortInput(std::span<const TrackedCollider> enabled) {
    _order.resize(enabled.size());
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        if (!enabled[i].shape)
            throw std::invalid_argument("TriggerTracker: collider " + std::to_string(enabled[i].id) +
                                        " has no shape");
        _order[i] = i;
    }
    std::sort(_order.begin(), _order.end(),
              [&](std::size_t a, std::size_t b) { return enabled[a].id < enabled[b].id; });
    _presentIds.clear();
    for (const std::size_t i : _order) {
        // Equal ids are neighbours after the sort, so comparing with the last one added finds
        // every repeat.
        if (!_presentIds.empty() && _presentIds.back() == enabled[i].id)
            throw std::invalid_argument("TriggerTracker: collider " + std::to_string(enabled[i].id) +
                                        " given twice");
        _presentIds.push_back(enabled[i].id);
    }
}

void TriggerTracker::FindPairs(std::span<const TrackedCollider> enabled) {
    _bounds.resize(enabled.size());
    for (std::size_t i = 0; i < enabled.size(); ++i)
        _bounds[i] = enabled[i].shape->Bounds();
    // Both loops walk ids in order, so pairs come out sorted.
    _next.clear();
    for (const std::size_t t : _order) {
        const TrackedCollider& trigger = enabled[t];
        if (!trigger.isTrigger)
            continue;
        // Runs over all colliders rather than only later ones: two overlapping triggers give both
        // (1, 2) and (2, 1).
        for (const std::size_t o : _order) {
            const TrackedCollider& other = enabled[o];
            if (o == t || !(trigger.moving || other.moving))
                continue;
            // Cheap rejection by bounds before the exact shape test.
            if (!_bounds[t].Overlaps(_bounds[o]))
                continue;
            if (trigger.shape->Overlaps(*other.shape))
                _next.push_back({trigger.id, other.id});
        }
    }
}

// Walks the two sorted lists side by side, once for exits and once for enters. Old (1, 2), (1, 3)
// against new (1, 3), (2, 1) gives exit (1, 2), then enter (2, 1).
void TriggerTracker::Diff() {
    _events.clear();
    auto old = _pairs.begin();
    auto now = _next.begin();
    while (old != _pairs.end()) {
        while (now != _next.end() && *now < *old)
            ++now;
        if (now == _next.end() || *old < *now) {
            _events.push_back({TriggerEvent::Kind::Exit, old->trigger, old->other, IsPresent(old->trigger),
                               IsPresent(old->other)});
        }
        ++old;
    }
    old = _pairs.begin();
    for (const Pair& p : _next) {
        while (old != _pairs.end() && *old < p)
            ++old;
        if (old == _pairs.end() || p < *old)
            _events.push_back({TriggerEvent::Kind::Enter, p.trigger, p.other, true, true});
    }
}

std::span<const TriggerEvent> TriggerTracker::Remove(ColliderId id) {
    _events.clear();
    for (const Pair& p : _pairs)
        if (p.trigger == id || p.other == id)
            _events.push_back({TriggerEvent::Kind::Exit, p.trigger, p.other, p.trigger != id, p.other != id});
    // erase_if keeps the order of the remaining pairs, so IsTouching can go on searching them.
    std::erase_if(_pairs, [id](const Pair& p) { return p.trigger == id || p.other == id; });
    return _events;
}

bool TriggerTracker::IsPresent(ColliderId id) const {
    return std::binary_search(_presentIds.begin(), _presentIds.end(), id);
}

bool TriggerTracker::IsTouching(ColliderId trigger, ColliderId other) const {
    return std::binary_search(_pairs.begin(), _pairs.end(), Pair{trigger, other});
}

} // namespace engine
