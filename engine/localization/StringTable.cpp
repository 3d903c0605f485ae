/*
 * Builds a key-to-text table from parsed JSON and collects what it could not use as messages, so
 * one bad entry does not cost the others.
 */
#include "engine/localization/StringTable.h"

namespace engine {

StringTable StringTable::FromJson(const nlohmann::json& doc, const std::string& file) {
    StringTable table;
    if (!doc.is_object()) {
        table._problems.push_back(file + ": expected {\"key\": \"text\", ...}");
        return table;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it->is_string())
            table._texts.emplace(it.key(), it->get<std::string>());
        else
            table._problems.push_back(file + ", field '" + it.key() + "': expected a text, got " +
                                      it->dump());
    }
    return table;
}

const std::string* StringTable::Find(const std::string& key) const {
    const auto it = _texts.find(key);
    // The pointer refers into the table, so it must not outlive it.
    return it == _texts.end() ? nullptr : &it->second;
}

} // namespace engine
