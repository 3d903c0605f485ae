#include "engine/scene/WorldAccess.h"

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// What code outside engine/scene can reach on a world. The lifecycle's books and the
// start-up steps must stay out of reach: a component calling them would break the lifecycle.
template <class W>
concept ReachesCreateOne = requires(W& w, Component& c) {
    w.CreateOne(c);
};
template <class W>
concept ReachesActivate = requires(W& w, GameObject& o) {
    w.Activate(o);
};
template <class W>
concept ReachesDeactivate = requires(W& w, GameObject& o) {
    w.Deactivate(o);
};
template <class W>
concept ReachesEnable = requires(W& w, Component& c) {
    w.EnableComponent(c);
};
template <class W>
concept ReachesDisable = requires(W& w, Component& c) {
    w.DisableComponent(c);
};
template <class W>
concept ReachesInjectComponent = requires(Component& c, const Container& s) {
    W::InjectComponent(c, s);
};
template <class W>
concept ReachesHooks = requires(W& w) {
    w.RunBeforeFirstSceneHooks();
};
template <class W>
concept ReachesProjectScope = requires(W& w, const GameObject& o) {
    w.BuildProjectScope(o);
};
template <class W>
concept ReachesFlush = requires(W& w) {
    w.FlushSceneLoad();
};
template <class W>
concept ReachesInjectTree = requires(GameObject& o, const Container& s) {
    W::InjectTree(o, s);
};

static_assert(!ReachesCreateOne<World> && !ReachesActivate<World> && !ReachesDeactivate<World>);
static_assert(!ReachesEnable<World> && !ReachesDisable<World> && !ReachesInjectComponent<World>);
static_assert(!ReachesHooks<World> && !ReachesProjectScope<World> && !ReachesFlush<World>);
// Filling a live copy's injected fields is the game's to do; it leaves the lifecycle alone.
static_assert(ReachesInjectTree<World>);

} // namespace
