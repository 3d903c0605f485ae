/*
 * Type-erases a callable into a fixed buffer plus a pointer to a static table of invoke, move and
 * destroy functions. The constructor puts either the callable itself or a unique_ptr to it in the
 * buffer and picks the matching table, InlineOps or HeapOps. Calls, moves and destruction then go
 * through _ops without knowing the stored type. A null _ops means empty.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 48> class InlineFunction;

// A move-only callable that keeps callables of up to `Capacity` bytes inside itself, so
// storing a small lambda allocates nothing; a larger one goes to the heap. Like
// std::function it may be empty; an empty std::function or null pointer gives an empty one.
template <class R, class... Args, std::size_t Capacity> class InlineFunction<R(Args...), Capacity> {
  public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}

    // Excluding InlineFunction itself leaves moves and the deleted copy to their own constructors
    // instead of wrapping one InlineFunction in another.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) InlineFunction(F&& f) {
        using Fn = std::decay_t<F>;
        // Returning here leaves _ops null, so operator bool reports false.
        if (IsNull(f))
            return;
        if constexpr (FitsInline<Fn>) {
            ::new (static_cast<void*>(_buffer)) Fn(std::forward<F>(f));
            _ops = &InlineOps<Fn>;
        } else {
            ::new (static_cast<void*>(_buffer)) std::unique_ptr<Fn>(std::make_unique<Fn>(std::forward<F>(f)));
            _ops = &HeapOps<Fn>;
        }
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        // Without this test a self-move would destroy the callable and then find nothing to take.
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }

    R operator()(Args... args) {
        if (!_ops)
            throw std::bad_function_call();
        return _ops->invoke(_buffer, std::forward<Args>(args)...);
    }

  private:
    struct Ops {
        R (*invoke)(void* self, Args&&... args);
        void (*move)(void* from, void* to) noexcept; // constructs at `to`, destroys `from`
        void (*destroy)(void* self) noexcept;
    };

    // With Capacity 48 a lambda holding six 8-byte pointers fits, while a seventh sends it to the
    // heap. A callable whose move may throw goes there too, because moving an InlineFunction is
    // noexcept.
    template <class Fn>
    static constexpr bool
        FitsInline = sizeof(Fn) <= Capacity &&
                     alignof(Fn) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<Fn>;

    // The test is chosen at compile time because a lambda in general has no comparison with
    // nullptr; such types count as non-null.
    template <class Fn> static bool IsNull(const Fn& f) {
        if constexpr (std::is_pointer_v<std::decay_t<Fn>> || std::is_member_pointer_v<std::decay_t<Fn>>)
            return f == nullptr;
        else if constexpr (IsStdFunction<std::decay_t<Fn>>::value)
            return !f;
        else
            return false;
    }

    template <class T> struct IsStdFunction : std::false_type {};
    template <class S> struct IsStdFunction<std::function<S>> : std::true_type {};

    // The pointer comes from the raw byte buffer and not from the placement new, so std::launder
    // is needed to reach the object living there.
    template <class Fn> static Fn& As(void* p) { return *std::launder(static_cast<Fn*>(p)); }

    template <class Fn>
    static constexpr Ops InlineOps{[](void* self, Args&&... args) -> R {
                                       return std::invoke(As<Fn>(self), std::forward<Args>(args)...);
                                   },
                                   [](void* from, void* to) noexcept {
                                       ::new (to) Fn(std::move(As<Fn>(from)));
                                       As<Fn>(from).~Fn();
                                   },
                                   [](void* self) noexcept { As<Fn>(self).~Fn(); }};

    template <class Fn>
    static constexpr Ops HeapOps{[](void* self, Args&&... args) -> R {
                                     // The buffer holds the unique_ptr, so reaching the callable
                                     // takes a second dereference.
                                     return std::invoke(*As<std::unique_ptr<Fn>>(self),
                                                        std::forward<Args>(args)...);
                                 },
                                 [](void* from, void* to) noexcept {
                                     ::new (to) std::unique_ptr<Fn>(std::move(As<std::unique_ptr<Fn>>(from)));
                                     As<std::unique_ptr<Fn>>(from).~unique_ptr();
                                 },
                                 [](void* self) noexcept { As<std::unique_ptr<Fn>>(self).~unique_ptr(); }};

    // Expects this object to be empty, as it builds over _buffer without destroying what is there;
    // move assignment therefore calls Reset first.
    void TakeFrom(InlineFunction& other) noexcept {
        if (!other._ops)
            return;
        other._ops->move(other._buffer, _buffer);
        _ops = other._ops;
        // The move has already destroyed the source's object, so a null _ops keeps other's
        // destructor from destroying it again.
        other._ops = nullptr;
    }

    void Reset() noexcept {
        if (_ops) {
            const Ops* ops = _ops;
            _ops = nullptr; // cleared first: the callable's destructor may look at us
            ops->destroy(_buffer);
        }
    }

    // Stays uninitialised until a callable is stored; its alignment matches the limit in
    // FitsInline.
    alignas(std::max_align_t) std::byte _buffer[Capacity];
    const Ops* _ops = nullptr;
};

} // namespace engine
