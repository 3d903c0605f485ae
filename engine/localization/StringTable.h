#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The texts of one language by key, read from a flat JSON object
// (assets/texts/English.json: {"Play": "Play", ...}).
class StringTable {
  public:
    StringTable() = default;
    // Entries whose value is not a text are left out; each one adds a problem
    // naming the file and the key. A document that is not an object adds one.
    static StringTable FromJson(const nlohmann::json& doc, const std::string& file);

    // nullptr when the table has no such key.
    const std::string* Find(const std::string& key) const;
    std::size_t Size() const { return _texts.size(); }
    const std::vector<std::string>& Problems() const { return _problems; }

  private:
    std::unordered_map<std::string, std::string> _texts;
    std::vector<std::string> _problems;
};

} // namespace engine
