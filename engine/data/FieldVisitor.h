#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Component;
class Asset;
struct EventBinding;

// Names of an enum's values, in value order from 0, for data files and messages.
template <class E> struct EnumNames; // specialise: static constexpr const char* Names[] = {...};

// A component's (or record's) fields, declared once in Fields(FieldVisitor&).
// The same declaration serves data loading, writing (template copies), injection
// and diagnostics: each visitor reads or writes the references it is handed.
class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    virtual void Value(const char* name, int& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, Vec2& v) = 0;
    virtual void Value(const char* name, Vec3& v) = 0;
    virtual void Value(const char* name, Color& v) = 0;
    virtual void Value(const char* name, Color32& v) = 0;
    // An enum stored by name; `names` lists the value names in order from 0.
    virtual void EnumValue(const char* name, int& v, const char* const* names, int count) = 0;

    // A reference to a scene object, or to a component of `type` on one (first match).
    virtual void ObjectRef(const char* name, Ref<GameObject>& r) = 0;
    // `isA` tells whether a component is of the expected class (or implements the interface).
    using IsA = bool (*)(const Component*);
    virtual void ComponentRef(const char* name, Ref<Component>& r, std::type_index type, IsA isA) = 0;
    // A data asset, sprite, clip...: `type` is the asset class expected.
    virtual void AssetRef(const char* name, std::shared_ptr<Asset>& a, std::type_index type) = 0;
    // Filled by the scope's container, never by data.
    virtual void Inject(const char* name, void*& slot, std::type_index type) = 0;
    // Calls to named operations of other components, bound in data.
    virtual void Binding(const char* name, EventBinding& b) = 0;

    // Nested records and lists. A visitor that writes reports the list's size in `count`;
    // one that reads sets it, and the caller resizes before visiting the elements.
    virtual bool BeginRecord(const char* name) = 0; // false: skip the record
    virtual void EndRecord() = 0;
    virtual bool BeginList(const char* name, std::size_t& count) = 0; // false: skip the list
    virtual void BeginElement(std::size_t index) = 0;
    virtual void EndList() = 0;

    // The object or component whose fields are being visited (for messages).
    virtual void SetOwner(const std::string& description) { (void)description; }
};

} // namespace engine
