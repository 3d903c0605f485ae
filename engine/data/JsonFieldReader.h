#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/EventBinding.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

class AssetDatabase;
struct CloneTable;

// Where a reader resolves what fields refer to.
struct ReadContext {
    std::string file;                                               // named in every error
    std::function<GameObject*(const std::string& path)> findObject; // scene or template relative
    AssetDatabase* assets = nullptr;
    const CloneTable* clone = nullptr; // set when reading a template copy
};

// Reads fields from JSON. Absent fields keep their defaults; a wrong kind of value, a
// number the field cannot hold, an unknown field or a dangling reference throws
// DataError naming the file, the object and the field.
class JsonFieldReader final : public FieldVisitor {
  public:
    JsonFieldReader(const nlohmann::json& fields, const ReadContext& context, std::string owner);
    // The reader keeps a pointer to `fields`: a temporary would dangle.
    JsonFieldReader(const nlohmann::json&& fields, const ReadContext& context, std::string owner) = delete;
    // Throws when the JSON holds a field nobody asked for (a typo in the data).
    void CheckAllFieldsKnown() const;
    // A whole number that fits an int; false for any other value (fractions, 3000000000, texts).
    static bool ToInt(const nlohmann::json& j, int& out);
    // A copy of field `name` as data gives it (nullopt when absent), counted as known: for a
    // field whose reading is put off until it is needed, by another reader over the copy.
    std::optional<nlohmann::json> Keep(const char* name);

    void Value(const char* name, int& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, bool& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, Vec2& v) override;
    void Value(const char* name, Vec3& v) override;
    void Value(const char* name, Color& v) override;
    void Value(const char* name, Color32& v) override;
    void EnumValue(const char* name, int& v, const char* const* names, int count) override;
    void ObjectRef(const char* name, Ref<GameObject>& r) override;
    void ComponentRef(const char* name, Ref<Component>& r, std::type_index type, IsA isA) override;
    void AssetRef(const char* name, std::shared_ptr<Asset>& a, std::type_index type) override;
    void Inject(const char*, void*&, std::type_index) override {}
    void Binding(const char* name, EventBinding& b) override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    bool BeginList(const char* name, std::size_t& count) override;
    void BeginElement(std::size_t index) override;
    void EndList() override;

  private:
    struct Frame {
        const nlohmann::json* node;
        std::string path;
        std::set<std::string> visited;
        std::size_t element = 0;
        bool isList = false;
    };

    const nlohmann::json* Take(const char* name);
    [[noreturn]] void Fail(const char* name, const std::string& what) const;
    std::string FieldPath(const char* name) const;
    GameObject* ResolveObject(const char* name, const nlohmann::json& j);
    EventBinding::Call ReadCall(const char* name, const nlohmann::json& call);
    float Number(const char* name, const nlohmann::json& j);
    int WholeNumber(const char* name, const nlohmann::json& j);
    void CheckKnown(const Frame& f) const;

    const ReadContext& _context;
    std::string _owner;
    std::vector<Frame> _stack;
};

} // namespace engine
