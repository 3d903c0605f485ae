#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// What the engine knows of a component class: its data name, how to make one,
// its execution order (lower first; ties go by tree order) and what it requires.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    int executionOrder = 0;
    std::vector<std::type_index> requires_;
};

// The process-wide table of component classes. Registration is explicit (each module
// has a Register function) so nothing depends on static-initialisation order.
class ComponentRegistry {
public:
    template <class T, class... Required>
    static ComponentType& Register(std::string name, int executionOrder = 0) {
        ComponentType t;
        t.name = std::move(name);
        t.type = typeid(T);
        t.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        t.executionOrder = executionOrder;
        t.requires_ = {std::type_index(typeid(Required))...};
        return Add(std::move(t));
    }

    static const ComponentType* Find(const std::string& name);
    static const ComponentType* Find(std::type_index type);
    static std::string NameOf(std::type_index type);
    // Scene data may fix the order of creation per class ("ExecutionOrder.json").
    static void SetExecutionOrder(const std::string& name, int order);
    static std::vector<std::string> Names();

private:
    static ComponentType& Add(ComponentType type);
};

}  // namespace engine
