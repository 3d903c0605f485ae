#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/scene/EngineObject.h"

namespace engine {

// A non-owning reference to a scene object or component that knows when its
// target is gone. `if (ref)` is the alive test; Get() is nullptr once destroyed.
// T may be an interface that the target implements.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        Set(other.Get());
    }

    T* Get() const { return _ptr && EngineObject::IsAlive(_slot, _generation) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the Ref was set to something, even if that is gone now.
    bool WasSet() const { return _ptr != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    void Set(T* target) {
        _ptr = target;
        if (!target)
            return;
        const EngineObject* base = AsObject(target);
        if (!base) {
            _ptr = nullptr;
            return;
        }
        _slot = base->SlotIndex();
        _generation = base->SlotGeneration();
    }
    static const EngineObject* AsObject(T* target) {
        if constexpr (std::is_base_of_v<EngineObject, T>)
            return target;
        else
            return dynamic_cast<const EngineObject*>(target);
    }

    T* _ptr = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// The alive test on a raw pointer to an engine object.
inline bool IsAlive(const EngineObject* o) {
    return o && o->IsAlive();
}

} // namespace engine
