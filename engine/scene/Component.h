#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/EngineObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class FieldVisitor;
class GameObject;
class Transform;
class World;
class Scene;
class Routine;
class RoutineHandle;

// Zero-argument operations a component offers to event bindings stored in data.
class MethodList {
  public:
    void Add(std::string name, std::function<void()> call) {
        _methods.emplace_back(std::move(name), std::move(call));
    }
    const std::function<void()>* Find(std::string_view name) const;

  private:
    std::vector<std::pair<std::string, std::function<void()>>> _methods;
};

// A behaviour attached to a scene object. The world calls, in this order:
//   Awake (when created) -> OnEnable -> Start (first frame) -> Update / LateUpdate
//   (each frame) -> OnDisable -> OnDestroy.
// Awake and OnEnable run only while the object is active in the hierarchy; an object
// that is inactive defers them until it is next activated. OnDisable always precedes
// OnDestroy. Exceptions thrown by any callback are logged and the frame goes on.
class Component : public EngineObject {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    // The component's own switch (a widget can be switched off without deactivating its object).
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, created, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enableCalled; }

    // Class name as data files spell it.
    std::string TypeName() const;

    template <class T> T* GetComponent() const;

    // Starts a timed routine hosted by this component: the first step runs inside the call.
    // An empty handle means the routine ended within that first step.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Fields declared once for data, injection and copies.
    virtual void Fields(FieldVisitor& visitor) { (void)visitor; }
    // Operations that data may bind to events.
    virtual void Methods(MethodList& methods) { (void)methods; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class World;
    friend class TreeBuilder;

    GameObject* _owner = nullptr;
    long long _sequence = 0; // tree order when created; breaks execution-order ties
    int _executionOrder = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyed = false;
    bool _startQueued = false;
};

} // namespace engine

// GetComponent's body needs the whole GameObject.
#include "engine/scene/GameObject.h"
