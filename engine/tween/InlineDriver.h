#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenDriver.h"

namespace engine {

// Holds one tween's driver. Drivers up to `Capacity` bytes are built inside it, so a
// pooled slot can take a new tween without allocating; larger ones live on the heap.
class InlineDriver {
  public:
    static constexpr std::size_t Capacity = 96;

    InlineDriver() = default;
    InlineDriver(const InlineDriver&) = delete;
    InlineDriver& operator=(const InlineDriver&) = delete;
    ~InlineDriver() { Reset(); }

    template <class D, class... A> D& Emplace(A&&... args) {
        static_assert(std::is_base_of_v<TweenDriver, D>);
        Reset();
        if constexpr (sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t)) {
            D* driver = ::new (static_cast<void*>(_buffer)) D(std::forward<A>(args)...);
            _driver = driver;
            return *driver;
        } else {
            auto driver = std::make_unique<D>(std::forward<A>(args)...);
            D& result = *driver;
            _heap = std::move(driver);
            _driver = _heap.get();
            return result;
        }
    }

    void Reset() noexcept {
        if (_driver && !_heap)
            _driver->~TweenDriver();
        _driver = nullptr;
        _heap.reset();
    }

    explicit operator bool() const { return _driver != nullptr; }
    TweenDriver* operator->() const { return _driver; }

  private:
    alignas(std::max_align_t) std::byte _buffer[Capacity];
    TweenDriver* _driver = nullptr; // into _buffer, or _heap's
    std::unique_ptr<TweenDriver> _heap;
};

} // namespace engine
