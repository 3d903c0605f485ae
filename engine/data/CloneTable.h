#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Asset;
class EngineObject;
struct EventBinding;

// What a template copy passes from the writer (source fields) to the reader (copy's
// fields) beside the JSON: references by index, and the map from each source object
// and component to its copy, so references inside the tree land in the copy.
struct CloneTable {
    std::vector<EngineObject*> objects;
    std::vector<std::shared_ptr<Asset>> assets;
    std::vector<const EventBinding*> bindings;
    std::unordered_map<const EngineObject*, EngineObject*> remap;

    EngineObject* Remapped(EngineObject* source) const {
        auto it = remap.find(source);
        return it == remap.end() ? source : it->second;
    }
};

} // namespace engine
