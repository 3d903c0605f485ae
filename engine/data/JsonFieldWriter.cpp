/*
 * Builds a JSON tree from visited fields, keeping a stack of pointers to the open containers. Put
 * adds each value to the innermost one, and a Begin call opens a new container there until its
 * End. References become paths, or indices that JsonFieldReader resolves against the same clone
 * table.
 */
#include "engine/data/JsonFieldWriter.h"

#include "engine/data/Asset.h"
#include "engine/data/CloneTable.h"
#include "engine/data/EventBinding.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

using nlohmann::json;

JsonFieldWriter::JsonFieldWriter(CloneTable* clone) : _clone(clone) {
    _stack.push_back(&_root);
}

// In a list the name is ignored and the value appended, so elements must be visited in order.
void JsonFieldWriter::Put(const char* name, json value) {
    json& top = *_stack.back();
    if (top.is_array())
        top.push_back(std::move(value));
    else
        top[name ? name : ""] = std::move(value);
}

void JsonFieldWriter::EnumValue(const char* name, int& v, const char* const* names, int count) {
    // The check keeps the lookup inside the names; any other value is written as its number.
    if (v >= 0 && v < count)
        Put(name, names[v]);
    else
        Put(name, v);
}

json JsonFieldWriter::RefJson(EngineObject* target) {
    if (!target)
        return nullptr;
    if (_clone) {
        // The index is the position just filled, so the first reference gives {"$ref": 0}.
        _clone->objects.push_back(target);
        return json{{"$ref", _clone->objects.size() - 1}};
    }
    if (auto* go = dynamic_cast<GameObject*>(target))
        return go->Path();
    if (auto* c = dynamic_cast<Component*>(target))
        return c->Owner().Path();
    return nullptr;
}

void JsonFieldWriter::ObjectRef(const char* name, Ref<GameObject>& r) {
    Put(name, RefJson(r.Get()));
}

void JsonFieldWriter::ComponentRef(const char* name, Ref<Component>& r, std::type_index, IsA) {
    Put(name, RefJson(r.Get()));
}

void JsonFieldWriter::AssetRef(const char* name, std::shared_ptr<Asset>& a, std::type_index) {
    if (!a) {
        Put(name, nullptr);
        return;
    }
    if (_clone) {
        _clone->assets.push_back(a);
        Put(name, json{{"$asset", _clone->assets.size() - 1}});
        return;
    }
    Put(name, a->AssetPath());
}

void JsonFieldWriter::Binding(const char* name, EventBinding& b) {
    if (_clone) {
        // Stores the address, not a copy: the binding must stay in place until the copy has been
        // read.
        _clone->bindings.push_back(&b);
        Put(name, json{{"$binding", _clone->bindings.size() - 1}});
        return;
    }
    json calls = json::array();
    for (const auto& call : b.calls)
        calls.push_back({{"target", RefJson(call.target.Get())}, {"method", call.method}});
    Put(name, std::move(calls));
}

bool JsonFieldWriter::BeginRecord(const char* name) {
    Put(name, json::object());
    json& top = *_stack.back();
    // The pointer stays valid because nothing is added to the parent until EndRecord pops this
    // entry.
    _stack.push_back(top.is_array() ? &top.back() : &top[name ? name : ""]);
    return true;
}

void JsonFieldWriter::EndRecord() {
    _stack.pop_back();
}

bool JsonFieldWriter::BeginList(const char* name, std::size_t&) {
    Put(name, json::array());
    json& top = *_stack.back();
    _stack.push_back(top.is_array() ? &top.back() : &top[name ? name : ""]);
    return true;
}

void JsonFieldWriter::EndList() {
    _stack.pop_back();
}

} // namespace engine
