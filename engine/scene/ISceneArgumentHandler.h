#pragma once

namespace engine {

// A component that takes the typed argument a scene was opened with. The loader
// hands it over while the scene wakes, right after the component is created and
// enabled, and only when the component's object is active.
template <class T> class ISceneArgumentHandler {
  public:
    virtual ~ISceneArgumentHandler() = default;
    virtual void OnSceneLoaded(T argument) = 0;
};

} // namespace engine
