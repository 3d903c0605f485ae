/*
 * Chooses, by the C++ type of a member, which FieldVisitor call handles it. Simple types are
 * passed on by reference; enums, typed references and assets go through a temporary of the
 * visitor's general type and are cast back afterwards. Records and lists call Field again for
 * their contents, between matching Begin and End calls.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Asset;

// Typed front of FieldVisitor: one Field(v, "name", member) line per field.
//   void Fields(FieldVisitor& v) override {
//       Field(v, "_minDuration", _minDuration);
//       Field(v, "_progressBar", _progressBar);     // Ref<Image>
//       Inject(v, "_userStorage", _userStorage);    // UserStorage*
//   }

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

// An enum without an EnumNames specialisation matches no Field overload, so using it fails to
// compile.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumNames<T>::Names;
};

inline void Field(FieldVisitor& v, const char* name, int& x) {
    v.Value(name, x);
}
inline void Field(FieldVisitor& v, const char* name, float& x) {
    v.Value(name, x);
}
inline void Field(FieldVisitor& v, const char* name, bool& x) {
    v.Value(name, x);
}
inline void Field(FieldVisitor& v, const char* name, std::string& x) {
    v.Value(name, x);
}
inline void Field(FieldVisitor& v, const char* name, Vec2& x) {
    v.Value(name, x);
}
inline void Field(FieldVisitor& v, const char* name, Vec3& x) {
    v.Value(name, x);
}
inline void Field(FieldVisitor& v, const char* name, Color& x) {
    v.Value(name, x);
}
inline void Field(FieldVisitor& v, const char* name, Color32& x) {
    v.Value(name, x);
}
inline void Field(FieldVisitor& v, const char* name, Ref<GameObject>& x) {
    v.ObjectRef(name, x);
}
inline void Field(FieldVisitor& v, const char* name, EventBinding& x) {
    v.Binding(name, x);
}

template <NamedEnum E> void Field(FieldVisitor& v, const char* name, E& x) {
    // Seeded with the current value, so a visitor that leaves it alone changes nothing.
    int value = static_cast<int>(x);
    constexpr int count = static_cast<int>(std::size(EnumNames<E>::Names));
    v.EnumValue(name, value, EnumNames<E>::Names, count);
    x = static_cast<E>(value);
}

// A reference to a component (or to the component implementing an interface) on a scene object.
template <class T>
requires(!std::is_same_v<T, GameObject>) void Field(FieldVisitor& v, const char* name, Ref<T>& x) {
    // T may be an interface unrelated to Component, so both directions need dynamic_cast.
    Ref<Component> c(dynamic_cast<Component*>(x.Get()));
    v.ComponentRef(name, c, typeid(T),
                   [](const Component* k) { return dynamic_cast<const T*>(k) != nullptr; });
    x = Ref<T>(dynamic_cast<T*>(c.Get()));
}

template <class A>
requires std::is_base_of_v<Asset, A>
void Field(FieldVisitor& v, const char* name, std::shared_ptr<A>& x) {
    std::shared_ptr<Asset> a = x;
    v.AssetRef(name, a, typeid(A));
    // An asset of another class becomes null here.
    x = std::dynamic_pointer_cast<A>(a);
}

template <HasFields R>
requires(!std::is_base_of_v<Component, R>) void Field(FieldVisitor& v, const char* name, R& record) {
    // A false return means nothing was opened, so EndRecord must not follow.
    if (!v.BeginRecord(name))
        return;
    record.Fields(v);
    v.EndRecord();
}

template <class T> void Field(FieldVisitor& v, const char* name, std::vector<T>& list) {
    std::size_t count = list.size();
    if (!v.BeginList(name, count))
        return;
    // A reader has set the count by now: three default elements are cut to two when the data lists
    // two, and added elements start value-initialised.
    list.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        v.BeginElement(i);
        Field(v, nullptr, list[i]);
    }
    v.EndList();
}

// A field the scope's container fills before the component is created.
template <class T> void Inject(FieldVisitor& v, const char* name, T*& x) {
    // The visitor must store a pointer of exactly type T in the slot, since the cast back from
    // void* adjusts nothing.
    void* slot = x;
    v.Inject(name, slot, typeid(T));
    x = static_cast<T*>(slot);
}

} // namespace engine
