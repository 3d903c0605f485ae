#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// A scope of single-instance services, keyed by contract type. A scene's scope
// sees its parent (the project-wide scope) for whatever it does not register itself.
class Container {
  public:
    explicit Container(const Container* parent = nullptr) : _parent(parent) {}

    void* Resolve(std::type_index contract) const;
    template <class T> T* Resolve() const { return static_cast<T*>(Resolve(std::type_index(typeid(T)))); }
    bool Has(std::type_index contract) const { return Resolve(contract) != nullptr; }

    const Container* Parent() const { return _parent; }

  private:
    friend class ContainerBuilder;
    const Container* _parent;
    std::unordered_map<std::type_index, void*> _services;
    std::vector<std::shared_ptr<void>> _owned;
};

// What an installer is handed while its scope is built.
class ContainerBuilder {
  public:
    explicit ContainerBuilder(Container& target) : _target(target) {}

    // Registers an existing instance under its own class.
    template <class T> void RegisterInstance(T* instance) { Put(typeid(T), instance); }

    // Registers an existing instance under the given contracts only.
    template <class... Contracts, class T> void RegisterInstanceAs(T* instance) {
        (Put(typeid(Contracts), static_cast<Contracts*>(instance)), ...);
    }

    // Registers a new instance that the scope owns for its lifetime.
    template <class T> T* RegisterOwned(std::unique_ptr<T> instance) {
        T* raw = instance.get();
        _target._owned.push_back(std::shared_ptr<T>(std::move(instance)));
        RegisterInstance(raw);
        return raw;
    }

  private:
    void Put(std::type_index contract, void* instance);
    Container& _target;
};

// A component that fills a scope when it is built.
class IInstaller {
  public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(ContainerBuilder& builder) = 0;
};

} // namespace engine
