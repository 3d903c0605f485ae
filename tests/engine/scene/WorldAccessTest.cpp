#include "engine/scene/WorldAccess.h"

#include <cstddef>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// What code outside engine/scene can reach on a world, one requires-expression a call.
template <class W> struct Reaches {
    // The lifecycle's books and the start-up steps: a component calling them would break the lifecycle.
    static constexpr bool lifecycle[] = {
        (requires(W & w, Component& c) { w.CreateOne(c); }),
        (requires(W & w, GameObject& o) { w.Activate(o); }),
        (requires(W & w, GameObject& o) { w.Deactivate(o); }),
        (requires(W & w, Component& c) { w.EnableComponent(c); }),
        (requires(W & w, Component& c) { w.DisableComponent(c); }),
        (requires(Component & c, const Container& s) { W::InjectComponent(c, s); }),
        (requires(W & w) { w.RunBeforeFirstSceneHooks(); }),
        (requires(W & w, const GameObject& o) { w.BuildProjectScope(o); }),
        (requires(W & w) { w.FlushSceneLoad(); }),
    };
    // Filling a live copy's injected fields is the game's to do; it leaves the lifecycle alone.
    static constexpr bool injectTree = requires(GameObject & o, const Container& s) { W::InjectTree(o, s); };
};

// The index of the first call reached, -1 when none is: a failing assertion shows which.
template <std::size_t N> constexpr int FirstReached(const bool (&calls)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (calls[i])
            return static_cast<int>(i);
    return -1;
}

static_assert(FirstReached(Reaches<World>::lifecycle) == -1);
static_assert(Reaches<World>::injectTree);

} // namespace
