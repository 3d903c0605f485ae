#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// A requirement that a base class (an abstract one, say) meets: any component that is a
// Base satisfies it, and Default is what gets added when none is there.
//   Register<Item, Rigidbody2D, Requires<Collider2D, BoxCollider2D>, SpriteRenderer>("Item");
template <class Base, class Default> struct Requires {};

// One component another needs on its object.
struct ComponentRequirement {
    std::type_index added = typeid(void);            // made when nothing satisfies it
    bool (*satisfiedBy)(const Component&) = nullptr; // is-a test, so subclasses count

    template <class R> static ComponentRequirement Of() {
        if constexpr (IsRequires<R>::value) {
            using Base = typename IsRequires<R>::BaseType;
            using Default = typename IsRequires<R>::DefaultType;
            static_assert(std::is_base_of_v<Base, Default>,
                          "the default must be a kind of the required class");
            return {typeid(Default), &Is<Base>};
        } else {
            return {typeid(R), &Is<R>};
        }
    }

  private:
    template <class T> struct IsRequires : std::false_type {};
    template <class B, class D> struct IsRequires<Requires<B, D>> : std::true_type {
        using BaseType = B;
        using DefaultType = D;
    };
    template <class T> static bool Is(const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }
};

// What the engine knows of a component class: its data name, how to make one,
// its execution order (lower first; ties go by tree order) and what it requires.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    int executionOrder = 0;
    std::vector<ComponentRequirement> requires_;
};

// The process-wide table of component classes. Registration is explicit (each layer keeps one
// list of its classes) so nothing depends on static-initialisation order.
class ComponentRegistry {
  public:
    // Required: component classes, or Requires<Base, Default>, added with T when missing.
    template <class T, class... Required>
    static ComponentType& Register(std::string name, int executionOrder = 0) {
        ComponentType t;
        t.name = std::move(name);
        t.type = typeid(T);
        t.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        t.executionOrder = executionOrder;
        t.requires_ = {ComponentRequirement::Of<Required>()...};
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

} // namespace engine
