/*
 * Turns a JSON object into field values, in step with the Fields functions that call the visitor.
 * A stack of frames marks the open records and lists; Take fetches the visited field from the top
 * frame and notes its name, and each typed method checks and converts what it gets. Fail adds the
 * file, owner and field path to the error for a bad value. Unknown names can only be found after
 * visiting, so EndRecord checks nested records and CheckAllFieldsKnown checks the root.
 */
#include "engine/data/JsonFieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/CloneTable.h"
#include "engine/data/EventBinding.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

using nlohmann::json;

// Null counts as no fields, so the defaults stay. Both the JSON and the context are referred to,
// not copied, and must outlive the reader.
JsonFieldReader::JsonFieldReader(const json& fields, const ReadContext& context, std::string owner)
    : _context(context), _owner(std::move(owner)) {
    if (!fields.is_object() && !fields.is_null())
        throw DataError(_context.file + ": " + _owner + ": \"fields\" must be an object");
    _stack.push_back({&fields, "", {}});
}

// Extends the top frame's path, which was fixed when that frame was pushed. For "count" in element
// 2 of the list "waves", the record's frame has the path "waves[2]" and the result is
// "waves[2].count".
std::string JsonFieldReader::FieldPath(const char* name) const {
    std::string path = _stack.back().path;
    if (_stack.back().isList) {
        path += '[';
        path += std::to_string(_stack.back().element);
        path += ']';
    }
    if (name) {
        if (!path.empty())
            path += '.';
        path += name;
    }
    return path;
}

void JsonFieldReader::Fail(const char* name, const std::string& what) const {
    throw DataError(_context.file + ": " + _owner + ", field '" + FieldPath(name) + "': " + what);
}

// A null pointer means the data does not give the field and the caller keeps its default; a JSON
// null comes back as a value.
const json* JsonFieldReader::Take(const char* name) {
    Frame& f = _stack.back();
    if (f.isList) {
        // Inside a list each element is visited with no name.
        return f.element < f.node->size() ? &(*f.node)[f.element] : nullptr;
    }
    if (!name || !f.node->is_object())
        return nullptr;
    f.visited.insert(name);
    auto it = f.node->find(name);
    return it == f.node->end() ? nullptr : &*it;
}

bool JsonFieldReader::ToInt(const json& j, int& out) {
    using Limits = std::numeric_limits<int>;
    // The unsigned form is tested first because is_number_integer is true for it too, and
    // 18446744073709551615 read as int64 would wrap to -1. A number written 2.0 is stored as
    // floating point and refused.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max()))
            return false;
    } else if (j.is_number_integer()) {
        const auto n = j.get<std::int64_t>();
        if (n < Limits::min() || n > Limits::max())
            return false;
    } else {
        return false;
    }
    out = j.get<int>();
    return true;
}

std::optional<json> JsonFieldReader::Keep(const char* name) {
    const json* j = Take(name);
    return j ? std::optional<json>(*j) : std::nullopt;
}

float JsonFieldReader::Number(const char* name, const json& j) {
    if (!j.is_number())
        Fail(name, "expected a number, got " + j.dump());
    // Checked as a double before narrowing: 1e39 fits a double but not a float. The negated
    // comparison refuses NaN as well.
    const double d = j.get<double>();
    // Converting a double beyond float's range is undefined, not infinity.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        Fail(name, j.dump() + " is out of range for a decimal (at most 3.4e38 either way)");
    return static_cast<float>(d);
}

int JsonFieldReader::WholeNumber(const char* name, const json& j) {
    int v = 0;
    if (ToInt(j, v))
        return v;
    // An integer that ToInt refused must be out of range, so 3000000000 gets this message and 2.5
    // the next one.
    if (j.is_number_integer())
        Fail(name, j.dump() + " is out of range for a whole number (-2147483648..2147483647)");
    Fail(name, "expected a whole number, got " + j.dump());
}

void JsonFieldReader::Value(const char* name, int& v) {
    if (const json* j = Take(name))
        v = WholeNumber(name, *j);
}

void JsonFieldReader::Value(const char* name, float& v) {
    if (const json* j = Take(name))
        v = Number(name, *j);
}

void JsonFieldReader::Value(const char* name, bool& v) {
    if (const json* j = Take(name)) {
        if (!j->is_boolean())
            Fail(name, "expected true or false, got " + j->dump());
        v = j->get<bool>();
    }
}

void JsonFieldReader::Value(const char* name, std::string& v) {
    if (const json* j = Take(name)) {
        if (!j->is_string())
            Fail(name, "expected a text, got " + j->dump());
        v = j->get<std::string>();
    }
}

void JsonFieldReader::Value(const char* name, Vec2& v) {
    if (const json* j = Take(name)) {
        if (!j->is_array() || j->size() != 2)
            Fail(name, "expected [x, y], got " + j->dump());
        v = {Number(name, (*j)[0]), Number(name, (*j)[1])};
    }
}

void JsonFieldReader::Value(const char* name, Vec3& v) {
    if (const json* j = Take(name)) {
        if (j->is_number()) { // a uniform value, handy for scales
            const float s = Number(name, *j);
            v = {s, s, s};
            return;
        }
        if (!j->is_array() || (j->size() != 2 && j->size() != 3))
            Fail(name, "expected [x, y, z], got " + j->dump());
        // Two numbers are enough: [4, 5] gives (4, 5, 0).
        v = {Number(name, (*j)[0]), Number(name, (*j)[1]), j->size() == 3 ? Number(name, (*j)[2]) : 0.0f};
    }
}

void JsonFieldReader::Value(const char* name, Color& v) {
    if (const json* j = Take(name)) {
        if (!j->is_array() || (j->size() != 3 && j->size() != 4))
            Fail(name, "expected [r, g, b, a] in 0..1");
        v = {Number(name, (*j)[0]), Number(name, (*j)[1]), Number(name, (*j)[2]),
             j->size() == 4 ? Number(name, (*j)[3]) : 1.0f};
    }
}

void JsonFieldReader::Value(const char* name, Color32& v) {
    if (const json* j = Take(name)) {
        if (!j->is_array() || j->size() != 4)
            Fail(name, "expected [r, g, b, a] in 0..255");
        // The range is checked on the int before the cast, since 256 as a uint8_t would become 0.
        auto byte = [&](const json& c) {
            int channel = -1;
            if (!ToInt(c, channel) || channel < 0 || channel > 255)
                Fail(name, "channel out of 0..255");
            return static_cast<std::uint8_t>(channel);
        };
        v = {byte((*j)[0]), byte((*j)[1]), byte((*j)[2]), byte((*j)[3])};
    }
}

// Accepts an index or a name. With three names, 2 selects the last, while 3 falls through to the
// error that lists them.
void JsonFieldReader::EnumValue(const char* name, int& v, const char* const* names, int count) {
    const json* j = Take(name);
    if (!j)
        return;
    if (int index = -1; ToInt(*j, index) && index >= 0 && index < count) {
        v = index;
        return;
    }
    if (j->is_string()) {
        for (int i = 0; i < count; ++i)
            if (*j == names[i]) {
                v = i;
                return;
            }
    }
    std::string known;
    for (int i = 0; i < count; ++i)
        known += (i ? ", " : "") + std::string(names[i]);
    Fail(name, "unknown value " + j->dump() + " (expected one of " + known + ")");
}

// Tries the forms in order: null, a clone table index, a template asset, then a path through
// findObject. Returns null for JSON null or a table entry that is neither object nor component; a
// path that leads nowhere throws.
GameObject* JsonFieldReader::ResolveObject(const char* name, const json& j) {
    if (j.is_null())
        return nullptr;
    if (j.is_object() && j.contains("$ref") && _context.clone) {
        const auto index = j["$ref"].get<std::size_t>();
        // Remapped gives the copy for an object inside the copied tree and the object itself for
        // one outside, so outside references stay shared. An index beyond the table makes at throw
        // std::out_of_range.
        EngineObject* o = _context.clone->Remapped(_context.clone->objects.at(index));
        if (auto* go = dynamic_cast<GameObject*>(o))
            return go;
        if (auto* c = dynamic_cast<Component*>(o))
            return &c->Owner();
        return nullptr;
    }
    if (j.is_object() && j.contains("asset")) {
        if (!_context.assets)
            Fail(name, "templates cannot be referenced here");
        if (!j["asset"].is_string())
            Fail(name, "expected an asset path, got " + j["asset"].dump());
        // The database's error is thrown again through Fail so that it also names the referring
        // field.
        try {
            return _context.assets->LoadTemplate(j["asset"].get<std::string>());
        } catch (const DataError& e) {
            Fail(name, e.what());
        }
    }
    if (!j.is_string())
        Fail(name, "expected an object path, {\"asset\": ...} or null, got " + j.dump());
    GameObject* found = _context.findObject ? _context.findObject(j.get<std::string>()) : nullptr;
    if (!found)
        Fail(name, "no object at path '" + j.get<std::string>() + "'");
    return found;
}

void JsonFieldReader::ObjectRef(const char* name, Ref<GameObject>& r) {
    if (const json* j = Take(name))
        r = ResolveObject(name, *j);
}

void JsonFieldReader::ComponentRef(const char* name, Ref<Component>& r, std::type_index type, IsA isA) {
    const json* j = Take(name);
    if (!j)
        return;
    // Takes the component straight from the table instead of searching its object, so with two
    // components of one class the copy keeps the one the source referred to.
    if (j->is_object() && j->contains("$ref") && _context.clone) {
        EngineObject* o =
            _context.clone->Remapped(_context.clone->objects.at((*j)["$ref"].get<std::size_t>()));
        r = dynamic_cast<Component*>(o);
        return;
    }
    GameObject* object = ResolveObject(name, *j);
    // JSON null clears the reference, even one that had a default.
    if (!object) {
        r = nullptr;
        return;
    }
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (isA(c)) {
            r = c;
            return;
        }
    }
    Fail(name, "object '" + object->Name() + "' has no " + ComponentRegistry::NameOf(type));
}

void JsonFieldReader::AssetRef(const char* name, std::shared_ptr<Asset>& a, std::type_index type) {
    const json* j = Take(name);
    if (!j)
        return;
    if (j->is_null()) {
        a = nullptr;
        return;
    }
    if (j->is_object() && j->contains("$asset") && _context.clone) {
        // The copy shares the source's asset and nothing is loaded again. The type is not
        // consulted here; the cast in Field turns a wrong class into null.
        a = _context.clone->assets.at((*j)["$asset"].get<std::size_t>());
        return;
    }
    if (!j->is_string())
        Fail(name, "expected an asset path, got " + j->dump());
    if (!_context.assets)
        Fail(name, "assets cannot be loaded here");
    try {
        a = _context.assets->Load(j->get<std::string>(), type);
    } catch (const DataError& e) {
        Fail(name, e.what());
    }
}

void JsonFieldReader::Binding(const char* name, EventBinding& b) {
    const json* j = Take(name);
    if (!j)
        return;
    if (j->is_object() && j->contains("$binding") && _context.clone) {
        // The table points at the source binding itself, so the source must still exist while its
        // copy is read.
        const EventBinding* source = _context.clone->bindings.at((*j)["$binding"].get<std::size_t>());
        b.calls.clear();
        // Each target is remapped on its own, so one binding can call both copied components and
        // shared ones outside the tree.
        for (const auto& call : source->calls)
            b.calls.push_back(
                {dynamic_cast<Component*>(_context.clone->Remapped(call.target.Get())), call.method});
        return;
    }
    if (!j->is_array())
        Fail(name, "expected a list of {target, component, method}");
    // Listed calls replace the defaults rather than add to them; an empty list clears the binding.
    b.calls.clear();
    for (const json& call : *j)
        b.calls.push_back(ReadCall(name, call));
}

// Binds to the first component that offers the method and, when "component" is given, has exactly
// that type name. A misspelt method therefore fails on reading, before any Invoke.
EventBinding::Call JsonFieldReader::ReadCall(const char* name, const json& call) {
    if (!call.is_object() || !call.contains("target") || !call.contains("method"))
        Fail(name, "each call needs \"target\" and \"method\"");
    if (!call["method"].is_string())
        Fail(name, "\"method\" must be a text");
    if (call.contains("component") && !call["component"].is_string())
        Fail(name, "\"component\" must be a text");
    const std::string method = call["method"].get<std::string>();
    const std::string componentName = call.value("component", "");
    GameObject* target = ResolveObject(name, call["target"]);
    for (std::size_t i = 0; target && i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        if (!componentName.empty() && c->TypeName() != componentName)
            continue;
        MethodList methods;
        c->Methods(methods);
        if (methods.Find(method))
            return {c, method};
    }
    const std::string where = target ? target->Path() : std::string("null");
    Fail(name, "no component on '" + where + "' offers '" + method + "'");
}

bool JsonFieldReader::BeginRecord(const char* name) {
    const json* j = Take(name);
    if (!j) {
        // An absent record is still visited, over an empty object, so its fields keep their
        // defaults. The object is static because the frame holds only its address.
        static const json empty = json::object();
        _stack.push_back({&empty, FieldPath(name), {}});
        return true;
    }
    if (!j->is_object())
        Fail(name, "expected an object, got " + j->dump());
    _stack.push_back({j, FieldPath(name), {}});
    return true;
}

void JsonFieldReader::EndRecord() {
    // Must come before the pop, while the frame still holds the names asked for in this record.
    CheckKnown(_stack.back());
    _stack.pop_back();
}

bool JsonFieldReader::BeginList(const char* name, std::size_t& count) {
    const json* j = Take(name);
    if (!j)
        return false; // absent list keeps its default
    if (!j->is_array())
        Fail(name, "expected a list, got " + j->dump());
    count = j->size();
    _stack.push_back({j, FieldPath(name), {}, 0, true});
    return true;
}

// Must precede the visit of each element, since Take and FieldPath both read this index.
void JsonFieldReader::BeginElement(std::size_t index) {
    _stack.back().element = index;
}

// Elements have no names to check; records among them were checked by their own EndRecord.
void JsonFieldReader::EndList() {
    _stack.pop_back();
}

// Compares exact key names, so "Speed" is reported when the code asked for "speed".
void JsonFieldReader::CheckKnown(const Frame& f) const {
    if (!f.node->is_object())
        return;
    for (auto it = f.node->begin(); it != f.node->end(); ++it)
        if (!f.visited.count(it.key()))
            throw DataError(_context.file + ": " + _owner + ": unknown field '" +
                            (f.path.empty() ? "" : f.path + ".") + it.key() + "'");
}

// Call this after the last field has been visited, or fields not yet asked for count as unknown.
void JsonFieldReader::CheckAllFieldsKnown() const {
    CheckKnown(_stack.front());
}

} // namespace engine
