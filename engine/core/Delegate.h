#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <class Signature> class Delegate;

// A callable with an identity, so that it can be unsubscribed again.
// Two delegates are equal when they bind the same method of the same object
// (or the same free function, or the same explicit key for a lambda).
template <class R, class... Args> class Delegate<R(Args...)> {
  public:
    Delegate() = default;

    template <auto Method, class T> static Delegate Of(T* target) {
        Delegate d;
        d._target = target;
        d._stub = &MemberStub<T, Method>;
        return d;
    }

    static Delegate Of(R (*function)(Args...)) {
        Delegate d;
        d._target = reinterpret_cast<void*>(function);
        d._stub = &FreeStub;
        return d;
    }

    // A lambda's identity is the key it is given (usually the subscribing object).
    template <class F> static Delegate Of(const void* key, F&& fn) {
        Delegate d;
        d._target = const_cast<void*>(key);
        d._fn = std::make_shared<std::function<R(Args...)>>(std::forward<F>(fn));
        d._stub = &LambdaStub;
        return d;
    }

    R operator()(Args... args) const { return _stub(*this, std::forward<Args>(args)...); }
    explicit operator bool() const { return _stub != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._target == b._target && a._stub == b._stub;
    }

  private:
    using Stub = R (*)(const Delegate&, Args...);

    template <class T, auto Method> static R MemberStub(const Delegate& d, Args... args) {
        return (static_cast<T*>(d._target)->*Method)(std::forward<Args>(args)...);
    }
    static R FreeStub(const Delegate& d, Args... args) {
        return reinterpret_cast<R (*)(Args...)>(d._target)(std::forward<Args>(args)...);
    }
    static R LambdaStub(const Delegate& d, Args... args) { return (*d._fn)(std::forward<Args>(args)...); }

    void* _target = nullptr;
    Stub _stub = nullptr;
    std::shared_ptr<std::function<R(Args...)>> _fn;
};

} // namespace engine
