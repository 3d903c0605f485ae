/*
 * Turns the colliders of the scene tree into enter and exit calls on handler components. A step
 * scans the tree into _entries, _tracked and _byId, lets the tracker compare the pairs with the
 * last step, then sorts the events into a batch and delivers them one by one. Handlers may disable
 * colliders in the middle of this, which enters ColliderLeft and opens a nested batch while the
 * outer ones wait. The scan's tables must therefore stay unchanged until the outermost delivery
 * ends, and each event is checked again before every call.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::uint32_t NotFound = std::numeric_limits<std::uint32_t>::max();

// The body a collider moves with: the nearest one on its object or above.
const Rigidbody2D* BodyOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (const Rigidbody2D* body = o->GetComponent<Rigidbody2D>())
            return body;
    return nullptr;
}

// Calls `visit` for every collider on an active object, in tree order, until it returns true.
template <class F> bool VisitTree(GameObject& object, F& visit) {
    if (!object.ActiveInHierarchy())
        return false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* c = dynamic_cast<Collider2D*>(object.ComponentAt(i)); c && c->IsAlive() && visit(*c))
            return true;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (VisitTree(*object.Child(i), visit))
            return true;
    return false;
}

template <class F> void VisitColliders(World& world, F visit) {
    for (Scene* scene : {&world.ActiveScene(), &world.PersistentScene()})
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (VisitTree(*scene->Root(i), visit))
                return;
}

} // namespace

// Hands out one depth's reusable batch for the length of a delivery.
class Physics2D::BatchScope {
  public:
    // Batches are held by pointer, so growing _batches for a deeper level leaves the outer levels'
    // Batch references valid. They are kept after use, and their vectors keep their capacity for
    // later steps.
    explicit BatchScope(Physics2D& physics) : _physics(physics) {
        if (physics._depth == physics._batches.size())
            physics._batches.push_back(std::make_unique<Batch>());
        _batch = physics._batches[physics._depth++].get();
    }
    ~BatchScope() { --_physics._depth; }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;
    Batch& Get() const { return *_batch; }

  private:
    Physics2D& _physics;
    Batch* _batch;
};

Physics2D::Physics2D(World& world) : _world(world) {
    _world.AddSystem(FramePhase::Physics, this);
}

Physics2D::~Physics2D() {
    _world.RemoveSystem(this);
    // Colliders may outlive this object, so the back pointers set by Track are cleared here.
    for (Entry& e : _entries)
        if (Collider2D* c = e.collider.Get(); c && c->_physics == this)
            c->_physics = nullptr;
}

std::unique_ptr<Physics2D> Physics2D::Install(World& world) {
    return std::make_unique<Physics2D>(world);
}

void Physics2D::Step(FramePhase phase) {
    // A step asked for by a running handler is ignored: Scan would rebuild the tables that the
    // outer delivery is still reading.
    if (phase != FramePhase::Physics || _depth != 0)
        return;
    Scan();
    BatchScope scope(*this);
    Fill(scope.Get(), _tracker.Step(_tracked));
    Run(scope.Get());
}

// Reflects the last step, less any pairs removed since. The order of arguments matters, as pairs
// are stored as (trigger, other).
bool Physics2D::IsTouching(const Collider2D& trigger, const Collider2D& other) const {
    return _tracker.IsTouching(trigger.Id(), other.Id());
}

void Physics2D::OverlapPointAll(World& world, Vec2 worldPoint, std::vector<Collider2D*>& out) {
    out.clear();
    VisitColliders(world, [&](Collider2D& c) {
        if (c.OverlapPoint(worldPoint))
            out.push_back(&c);
        return false;
    });
}

Collider2D* Physics2D::OverlapPoint(World& world, Vec2 worldPoint) {
    Collider2D* found = nullptr;
    VisitColliders(world, [&](Collider2D& c) {
        if (c.OverlapPoint(worldPoint))
            found = &c;
        return found != nullptr;
    });
    return found;
}

void Physics2D::Scan() {
    _entries.clear();
    _tracked.clear();
    _byId.clear();
    VisitColliders(_world, [this](Collider2D& c) {
        if (c.IsActiveAndEnabled())
            Track(c);
        return false;
    });
    // Entries were added in tree order; IndexOf needs them sorted by id for its binary search.
    std::sort(_byId.begin(), _byId.end());
}

void Physics2D::Track(Collider2D& collider) {
    const Rigidbody2D* body = BodyOf(collider.Owner());
    // Packs the slot into the high 32 bits and the generation into the low ones: slot 3,
    // generation 2 gives 3 * 2^32 + 2 = 12884901890.
    const std::uint64_t bodyId = body ? std::uint64_t{body->SlotIndex()} << 32 | body->SlotGeneration() : 0;
    const ColliderId id = collider.Id();
    _byId.emplace_back(id, static_cast<std::uint32_t>(_entries.size()));
    _entries.push_back({Ref<Collider2D>(&collider), bodyId});
    // The tracker only borrows the shape pointer. It is read inside _tracker.Step, before any
    // handler gets to run.
    _tracked.push_back({id, &collider.WorldShape(), collider.IsTrigger(), body != nullptr});
    collider._physics = this;
}

// Runs inside the collider's OnDisable: the last moment its partners can be told with
// the collider still in memory (a destroyed component is freed at the end of the frame).
void Physics2D::ColliderLeft(Collider2D& collider) {
    collider._physics = nullptr;
    const ColliderId id = collider.Id();
    BatchScope scope(*this);
    Batch& batch = scope.Get();
    // Exits still waiting in outer batches belong to pairs the tracker has already dropped, so
    // Remove below does not report them a second time.
    DeliverPendingExits(id, batch);
    Fill(batch, _tracker.Remove(id));
    // All exits are matched against waiting enters before the first handler runs. If an enter is
    // still waiting, both it and its exit are marked done.
    for (std::size_t i = 0; i < batch.events.size(); ++i)
        if (CancelPendingEnter(batch.events[i]))
            batch.done[i] = 1;
    Run(batch);
}

// Exits of this step not yet handed out (a handler is running) go now, while both sides can be read.
void Physics2D::DeliverPendingExits(ColliderId id, Batch& current) {
    // The last level is the batch ColliderLeft has just opened, so only the levels below it are
    // searched.
    const std::size_t outer = _depth - 1;
    for (std::size_t d = 0; d < outer; ++d) {
        Batch& b = *_batches[d];
        for (std::size_t i = b.next; i < b.events.size(); ++i) {
            const TriggerEvent& e = b.events[i];
            if (b.done[i] || e.kind != TriggerEvent::Kind::Exit || (e.trigger != id && e.other != id))
                continue;
            // Marked before the call, so that a handler which disables another collider cannot
            // have the same exit delivered again. The current batch's handler list is used because
            // the outer one is being iterated further up the stack.
            b.done[i] = 1;
            Deliver(e, current.handlers);
        }
    }
}

// A pair whose enter nobody heard yet ends silently: no exit without an enter.
bool Physics2D::CancelPendingEnter(const TriggerEvent& exit) {
    for (std::size_t d = 0; d + 1 < _depth; ++d) {
        Batch& b = *_batches[d];
        // Starts at next: an enter already being delivered lies before it and is not cancelled, so
        // its exit still goes out.
        for (std::size_t i = b.next; i < b.events.size(); ++i) {
            const TriggerEvent& e = b.events[i];
            if (!b.done[i] && e.kind == TriggerEvent::Kind::Enter && e.trigger == exit.trigger &&
                e.other == exit.other) {
                b.done[i] = 1;
                return true;
            }
        }
    }
    return false;
}

void Physics2D::Fill(Batch& batch, std::span<const TriggerEvent> events) {
    // Copied because the tracker's span ends with its next call, and a handler that disables a
    // collider causes one.
    batch.events.assign(events.begin(), events.end());
    std::stable_sort(
        batch.events.begin(), batch.events.end(), [this](const TriggerEvent& a, const TriggerEvent& b) {
            const bool aExit = a.kind == TriggerEvent::Kind::Exit, bExit = b.kind == TriggerEvent::Kind::Exit;
            if (aExit != bExit)
                return aExit;
            // Tree order comes from the position in the last scan. An id not in that scan gets
            // NotFound and sorts last, and the stable sort keeps the tracker's order among equals.
            const std::uint32_t at = IndexOf(a.trigger), bt = IndexOf(b.trigger);
            return at != bt ? at < bt : IndexOf(a.other) < IndexOf(b.other);
        });
    batch.done.assign(batch.events.size(), 0);
    batch.next = 0;
}

void Physics2D::Run(Batch& batch) {
    while (batch.next < batch.events.size()) {
        // next moves on before the delivery, so a nested search of this batch sees only events not
        // yet begun.
        const std::size_t i = batch.next++;
        if (batch.done[i])
            continue;
        batch.done[i] = 1;
        Deliver(batch.events[i], batch.handlers);
    }
}

void Physics2D::Deliver(const TriggerEvent& event, std::vector<Ref<Component>>& handlers) {
    const Entry* t = Find(event.trigger);
    const Entry* o = Find(event.other);
    // An id without an entry has no collider to name, so its event is dropped. Pairs on one body
    // are filtered here because the tracker knows only whether a collider moves; the test for
    // non-zero keeps two colliders without a body from matching.
    if (!t || !o || (t->body && t->body == o->body))
        return;
    const Ref<Collider2D> trigger = t->collider, other = o->collider;
    Notify(event, trigger, other, false, handlers);
    // A trigger on the other side hears through its own event of the pair.
    if (StillDue(event, trigger, other) && !other->IsTrigger())
        Notify(event, trigger, other, true, handlers);
}

// One side of an event: the trigger's object hears of the other collider, or the other's
// object hears of the trigger. A handler that ends the pair stops the rest of an enter.
void Physics2D::Notify(const TriggerEvent& event, const Ref<Collider2D>& trigger,
                       const Ref<Collider2D>& other, bool otherSide, std::vector<Ref<Component>>& handlers) {
    if (!StillDue(event, trigger, other))
        return;
    const GameObject& object = (otherSide ? other : trigger)->Owner();
    const Ref<Collider2D>& argument = otherSide ? trigger : other;
    handlers.clear();
    // Collected first, as references, because a handler may add or destroy components while the
    // list is being worked through.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (Component* c = object.ComponentAt(i); IsAlive(c) && dynamic_cast<ITriggerHandler2D*>(c))
            handlers.emplace_back(c);
    const bool enter = event.kind == TriggerEvent::Kind::Enter;
    for (const Ref<Component>& ref : handlers) {
        // Repeated before each call, since the previous handler may have ended the pair or
        // destroyed a collider. It also ensures that argument.Get() below is not null.
        if (!StillDue(event, trigger, other))
            return;
        Component* c = ref.Get();
        if (!c)
            continue;
        auto* handler = dynamic_cast<ITriggerHandler2D*>(c);
        Collider2D& arg = *argument.Get();
        SafeCall(
            [c, enter] {
                return c->TypeName() + " on '" + c->Owner().Path() + "' " +
                       (enter ? "OnTriggerEnter2D" : "OnTriggerExit2D");
            },
            [&] { enter ? handler->OnTriggerEnter2D(arg) : handler->OnTriggerExit2D(arg); });
    }
}

bool Physics2D::StillDue(const TriggerEvent& event, const Ref<Collider2D>& trigger,
                         const Ref<Collider2D>& other) const {
    if (!trigger || !other)
        return false;
    // An exit needs only both colliders, as its pair has already left the tracker. An enter also
    // needs the pair to be still touching.
    return event.kind == TriggerEvent::Kind::Exit || _tracker.IsTouching(event.trigger, event.other);
}

const Physics2D::Entry* Physics2D::Find(ColliderId id) const {
    const std::uint32_t i = IndexOf(id);
    return i == NotFound ? nullptr : &_entries[i];
}

std::uint32_t Physics2D::IndexOf(ColliderId id) const {
    auto it = std::lower_bound(_byId.begin(), _byId.end(), id,
                               [](const auto& e, ColliderId v) { return e.first < v; });
    return it != _byId.end() && it->first == id ? it->second : NotFound;
}

} // namespace engine
