#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Container;
class GameObject;
} // namespace engine

namespace game {

// The level scene's keeper of its injection container, so that the live level, copied
// from a template after the scene was injected, can inject its own tree. The first holder
// created while no live one exists becomes Instance; a second one stays without a container.
class GameLevelConteinerDI : public engine::Component {
  public:
    // The holder in force, or nullptr when none is alive.
    static GameLevelConteinerDI* Instance() { return s_instance.Get(); }

    // Fills the injected fields of every component of gameObject and below, inactive ones
    // included, from the kept container. Throws MissingObjectError when none is kept.
    void InjectRecursive(engine::GameObject& gameObject);

  protected:
    void Awake() override { InitHot(); }

  private:
    void InitHot();
    void Initialize();

    static inline engine::Ref<GameLevelConteinerDI> s_instance;
    const engine::Container* _container = nullptr;
};

} // namespace game
