/*
 * Keeps one record per component class in a table shared by the whole process, found by data name
 * or by C++ type. Add fills the list and both indexes, while the lookups return pointers into the
 * list, so a type registered again is overwritten in place and earlier pointers see the new
 * values.
 */
#include "engine/scene/ComponentRegistry.h"

#include <deque>

#include "engine/core/Errors.h"

namespace engine {
namespace {

struct Table {
    // Both maps point into this deque; emplace_back at its end leaves existing elements where they
    // are.
    std::deque<ComponentType> types; // stable addresses
    std::unordered_map<std::string, ComponentType*> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};

Table& GetTable() {
    static Table table;
    return table;
}

} // namespace

ComponentType& ComponentRegistry::Add(ComponentType type) {
    Table& t = GetTable();
    if (auto it = t.byType.find(type.type); it != t.byType.end()) {
        *it->second = std::move(type); // registering twice keeps one entry
        return *it->second;
    }
    ComponentType& stored = t.types.emplace_back(std::move(type));
    t.byName[stored.name] = &stored;
    t.byType[stored.type] = &stored;
    return stored;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
    auto& m = GetTable().byName;
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    auto& m = GetTable().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

std::string ComponentRegistry::NameOf(std::type_index type) {
    if (const ComponentType* t = Find(type))
        return t->name;
    return DemangledName(type.name());
}

void ComponentRegistry::SetExecutionOrder(const std::string& name, int order) {
    auto& m = GetTable().byName;
    auto it = m.find(name);
    if (it == m.end())
        throw DataError("unknown component type '" + name + "'");
    // AttachComponent copies this number into each component, so a change reaches only components
    // attached afterwards.
    it->second->executionOrder = order;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& t : GetTable().types)
        names.push_back(t.name);
    return names;
}

} // namespace engine
