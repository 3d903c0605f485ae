/*
 * Declares a visitor that turns visited fields into one JSON tree, with plain values converted
 * inline and passed to Put. Visit the fields, close each record and list, then read the tree
 * through Result.
 */
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldVisitor.h"

namespace engine {

struct CloneTable;

// Writes fields to JSON. With a clone table, references and assets are written as
// indices into it, so a template copy can point them at the copy's own objects.
class JsonFieldWriter final : public FieldVisitor {
  public:
    // The table is borrowed and must outlive the visits; null makes references come out as paths.
    explicit JsonFieldWriter(CloneTable* clone = nullptr);
    // Refers into the writer, so copy the JSON if it is needed longer.
    const nlohmann::json& Result() const { return _root; }

    void Value(const char* name, int& v) override { Put(name, v); }
    // Stored as a double, which holds a float exactly, so reading it back gives the same value.
    void Value(const char* name, float& v) override { Put(name, v); }
    void Value(const char* name, bool& v) override { Put(name, v); }
    void Value(const char* name, std::string& v) override { Put(name, v); }
    void Value(const char* name, Vec2& v) override { Put(name, nlohmann::json::array({v.x, v.y})); }
    void Value(const char* name, Vec3& v) override { Put(name, nlohmann::json::array({v.x, v.y, v.z})); }
    void Value(const char* name, Color& v) override {
        Put(name, nlohmann::json::array({v.r, v.g, v.b, v.a}));
    }
    void Value(const char* name, Color32& v) override {
        Put(name, nlohmann::json::array({v.r, v.g, v.b, v.a}));
    }
    void EnumValue(const char* name, int& v, const char* const* names, int count) override;
    void ObjectRef(const char* name, Ref<GameObject>& r) override;
    void ComponentRef(const char* name, Ref<Component>& r, std::type_index type, IsA isA) override;
    void AssetRef(const char* name, std::shared_ptr<Asset>& a, std::type_index type) override;
    // Injected fields get no key in the JSON.
    void Inject(const char*, void*&, std::type_index) override {}
    void Binding(const char* name, EventBinding& b) override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    bool BeginList(const char* name, std::size_t& count) override;
    // The index is not needed, since Put appends elements in visiting order.
    void BeginElement(std::size_t) override {}
    void EndList() override;

  private:
    void Put(const char* name, nlohmann::json value);
    nlohmann::json RefJson(EngineObject* target);

    CloneTable* _clone;
    nlohmann::json _root = nlohmann::json::object();
    // Open containers, innermost last; the first entry is the root and stays while Begin and End
    // calls balance.
    std::vector<nlohmann::json*> _stack;
};

} // namespace engine
