/*
 * Gives the field visiting calls empty bodies, so a derived visitor such as Injector overrides the
 * one call it needs and leaves the other fields as they were.
 */
#pragma once
#include "engine/data/FieldVisitor.h"

namespace engine {

// A visitor that touches nothing; derive and override what you care about.
class NullFieldVisitor : public FieldVisitor {
  public:
    void Value(const char*, int&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, bool&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, Vec2&) override {}
    void Value(const char*, Vec3&) override {}
    void Value(const char*, Color&) override {}
    void Value(const char*, Color32&) override {}
    void EnumValue(const char*, int&, const char* const*, int) override {}
    void ObjectRef(const char*, Ref<GameObject>&) override {}
    void ComponentRef(const char*, Ref<Component>&, std::type_index, IsA) override {}
    void AssetRef(const char*, std::shared_ptr<Asset>&, std::type_index) override {}
    // The slot keeps whatever it held, null or not. Injector overrides this call to assign it.
    void Inject(const char*, void*&, std::type_index) override {}
    void Binding(const char*, EventBinding&) override {}
    bool BeginRecord(const char*) override { return true; }
    void EndRecord() override {}
    // The count comes back just as the caller passed it, so a visitor that wants another length
    // has to override this.
    bool BeginList(const char*, std::size_t&) override { return true; }
    void BeginElement(std::size_t) override {}
    void EndList() override {}
};

} // namespace engine
