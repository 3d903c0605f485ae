/*
 * Builds object trees in two passes: first the objects, flags and components, then the component
 * fields, so a field that refers to another object is resolved against a finished tree. For JSON,
 * BuildObject queues each component's fields in a Build and ReadPending reads them at the end. For
 * copies, CopyStructure fills a table from source to copy, and Clone then sends each component's
 * fields through a JSON writer and reader. Both ways share the small setters at the end, which
 * change the object model's private members directly.
 */
#include "engine/data/TreeBuilder.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/data/CloneTable.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFieldWriter.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

using nlohmann::json;

namespace {

// One component whose fields wait for the second pass. Neither pointer owns anything: the
// component belongs to its object and the JSON to the caller's document, so both must stay alive
// and in place until ReadPending is done.
struct PendingFields {
    Component* component;
    const json* fields;
    std::string owner;
};

struct Build {
    const std::string& file;
    std::vector<PendingFields> pending;
};

const char* const ObjectKeys[] = {"name", "active", "transform", "components", "children"};

// Refuses a key outside ObjectKeys, so a misspelling such as "childs" is reported instead of
// silently losing the children. A new object key must be added to that list as well as read in
// BuildObject.
void CheckObjectKeys(const json& j, const std::string& file, const std::string& path) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : ObjectKeys)
            known = known || it.key() == k;
        if (!known)
            throw DataError(file + ": object '" + path + "': unknown key '" + it.key() + "'");
    }
}

std::unique_ptr<GameObject> BuildObject(const json& j, const std::string& parentPath, Build& b);

void BuildComponents(GameObject& object, const json& list, const std::string& path, Build& b) {
    if (!list.is_array())
        throw DataError(b.file + ": object '" + path + "': \"components\" must be a list");
    for (const json& cj : list) {
        // The order of the tests matters: operator[] on a const json requires the key to exist, so
        // contains() has to come first.
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            throw DataError(b.file + ": object '" + path + "': each component needs a \"type\"");
        const std::string type = cj["type"].get<std::string>();
        const ComponentType* t = ComponentRegistry::Find(type);
        if (!t)
            throw DataError(b.file + ": object '" + path + "': unknown component type '" + type + "'");
        for (auto it = cj.begin(); it != cj.end(); ++it)
            if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled")
                throw DataError(b.file + ": object '" + path + "', component " + type + ": unknown key '" +
                                it.key() + "'");
        // With no component to imitate, the enabled flag stays as the new component set it, unless
        // the "enabled" key below changes it.
        Component* c = TreeBuilder::Attach(object, t->make(), nullptr);
        if (cj.contains("enabled")) {
            if (!cj["enabled"].is_boolean())
                throw DataError(b.file + ": object '" + path + "', component " + type +
                                ": \"enabled\" must be true or false");
            TreeBuilder::SetEnabledFlag(*c, cj["enabled"].get<bool>());
        }
        // Queued rather than read here, because a field may name an object that appears later in
        // the document.
        if (cj.contains("fields"))
            b.pending.push_back({c, &cj["fields"], "object '" + path + "', component " + type});
    }
}

// Builds one object with its whole subtree. The path serves error messages and grows on the way
// down: "Player" under an empty parent path stays "Player", and its child "Gun" becomes
// "Player/Gun". The recursion goes as deep as the document nests, which JsonFile::MaxDepth bounds
// for documents that were parsed there.
std::unique_ptr<GameObject> BuildObject(const json& j, const std::string& parentPath, Build& b) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        throw DataError(b.file + ": an object under '" + parentPath + "' needs a \"name\"");
    const std::string name = j["name"].get<std::string>();
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    CheckObjectKeys(j, b.file, path);
    auto object = std::make_unique<GameObject>(name);
    if (j.contains("active")) {
        if (!j["active"].is_boolean())
            throw DataError(b.file + ": object '" + path + "': \"active\" must be true or false");
        TreeBuilder::SetActiveFlag(*object, j["active"].get<bool>());
    }
    if (j.contains("transform")) {
        // The transform is read at once, while the tree is incomplete, so its context has no
        // object finder, asset database or clone table.
        ReadContext plain{b.file, nullptr, nullptr, nullptr};
        JsonFieldReader reader(j["transform"], plain, "object '" + path + "', transform");
        object->GetTransform().Fields(reader);
        reader.CheckAllFieldsKnown();
    }
    if (j.contains("components"))
        BuildComponents(*object, j["components"], path, b);
    if (j.contains("children")) {
        if (!j["children"].is_array())
            throw DataError(b.file + ": object '" + path + "': \"children\" must be a list");
        for (const json& cj : j["children"]) {
            // The child returns with its own subtree complete before it gets its parent link. That
            // is why the path is handed down as text instead of being worked out from parents.
            TreeBuilder::AdoptChild(*object, BuildObject(cj, path, b));
        }
    }
    return object;
}

void ReadPending(Build& b, const ReadContext& context) {
    for (PendingFields& p : b.pending) {
        JsonFieldReader reader(*p.fields, context, p.owner);
        p.component->Fields(reader);
        // Has to follow Fields(), since that visit is what tells the reader which names the
        // component has.
        reader.CheckAllFieldsKnown();
    }
}

} // namespace

void TreeBuilder::BuildScene(Scene& scene, const json& doc, const std::string& file, AssetDatabase& assets) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw DataError(file + ": a scene needs an \"objects\" list");
    Build b{file, {}};
    for (const json& oj : doc["objects"]) {
        std::unique_ptr<GameObject> root = BuildObject(oj, "", b);
        // Roots join the scene before any component field is read, because the finder below
        // searches the scene. If a later object throws, the roots added so far stay in the scene.
        TreeBuilder::AddRoot(scene, std::move(root));
    }
    ReadContext context{file, [&scene](const std::string& path) { return scene.Find(path); }, &assets,
                        nullptr};
    ReadPending(b, context);
}

std::unique_ptr<GameObject> TreeBuilder::BuildTemplate(const json& doc, const std::string& file,
                                                       AssetDatabase& assets) {
    if (!doc.is_object() || !doc.contains("root"))
        throw DataError(file + ": a template needs a \"root\" object");
    Build b{file, {}};
    std::unique_ptr<GameObject> root = BuildObject(doc["root"], "", b);
    GameObject* raw = root.get();
    // A template belongs to no scene, so paths are looked up from its own root. The raw pointer
    // stays valid because root keeps ownership until the return; if reading throws, the whole tree
    // is freed with it.
    ReadContext context{file, [raw](const std::string& path) { return raw->Find(path); }, &assets, nullptr};
    ReadPending(b, context);
    return root;
}

namespace {

std::unique_ptr<GameObject> CopyStructure(const GameObject& source, CloneTable& table,
                                          std::vector<std::pair<Component*, Component*>>& pairs);

} // namespace

// The structure is copied completely before the first field, so the table already knows each
// copied object and component. A component on the root may therefore refer to a grandchild, and
// the reference lands on the grandchild's copy.
std::unique_ptr<GameObject> TreeBuilder::Clone(const GameObject& source) {
    CloneTable table;
    std::vector<std::pair<Component*, Component*>> pairs;
    std::unique_ptr<GameObject> copy = CopyStructure(source, table, pairs);
    ReadContext context{"copy of '" + source.Name() + "'", nullptr, nullptr, &table};
    for (auto [from, to] : pairs) {
        JsonFieldWriter writer(&table);
        from->Fields(writer);
        JsonFieldReader reader(writer.Result(), context, to->TypeName());
        to->Fields(reader);
    }
    return copy;
}

namespace {

// Copies one object and recurses into its children, recording old and new addresses in the table
// and queuing component pairs for Clone. Objects and components that are no longer alive are left
// out, so they have no entry in the table.
std::unique_ptr<GameObject> CopyStructure(const GameObject& source, CloneTable& table,
                                          std::vector<std::pair<Component*, Component*>>& pairs) {
    auto copy = std::make_unique<GameObject>(source.Name());
    TreeBuilder::SetActiveFlag(*copy, source.ActiveSelf());
    table.remap[&source] = copy.get();
    for (std::size_t i = 0; i < source.ComponentCount(); ++i) {
        Component* from = source.ComponentAt(i);
        if (!IsAlive(from))
            continue;
        Component* to = nullptr;
        // Slot 0 is the transform, which the new object already has. It is paired with the
        // existing one instead of being made and attached a second time.
        if (i == 0) {
            to = &copy->GetTransform();
        } else {
            // typeid on the dereferenced pointer gives the concrete class, so the registry finds
            // the derived type and not Component.
            const ComponentType* t = ComponentRegistry::Find(std::type_index(typeid(*from)));
            if (!t)
                throw MissingObjectError("cannot copy unregistered component " + from->TypeName());
            to = TreeBuilder::Attach(*copy, t->make(), from);
        }
        table.remap[from] = to;
        pairs.emplace_back(from, to);
    }
    for (std::size_t i = 0; i < source.ChildCount(); ++i) {
        const GameObject* child = source.Child(i);
        if (!IsAlive(child))
            continue;
        TreeBuilder::AdoptChild(*copy, CopyStructure(*child, table, pairs));
    }
    return copy;
}

} // namespace

// Sets the object's own flag and nothing more. The state that depends on parents is refreshed when
// AddRoot puts the tree into a scene.
void TreeBuilder::SetActiveFlag(GameObject& object, bool active) {
    object._activeSelf = active;
}

void TreeBuilder::SetEnabledFlag(Component& component, bool enabled) {
    component._enabled = enabled;
}

// Hands ownership to the object and returns a plain pointer for further setup. When `like` is
// given, its enabled flag is copied; null leaves the flag alone.
Component* TreeBuilder::Attach(GameObject& object, std::unique_ptr<Component> c, const Component* like) {
    Component* raw = object.AttachComponent(std::move(c));
    if (like)
        raw->_enabled = like->_enabled;
    return raw;
}

// The pointer is taken before the move empties `root`. The scene link is set on the whole tree
// before the active state is refreshed.
void TreeBuilder::AddRoot(Scene& scene, std::unique_ptr<GameObject> root) {
    GameObject* raw = root.get();
    scene.AddRoot(std::move(root));
    raw->SetSceneRecursive(&scene);
    raw->RefreshActive();
}

// Links both directions, parent pointer and child list, and leaves scene and active state alone;
// for a scene's tree AddRoot sets those once from the top.
void TreeBuilder::AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->_parent = &parent;
    parent._children.push_back(std::move(child));
}

} // namespace engine
