#pragma once
#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses the JSON of a data file. Every fault throws DataError naming the file, and the field
// where it can: text that is not JSON, a number no double can hold (1e400), and nesting deeper
// than MaxDepth, which every recursive reader of the document (copies, dumps, object trees)
// would otherwise pay for with the stack.
class JsonFile {
  public:
    static constexpr std::size_t MaxDepth = 256;

    static nlohmann::json Parse(std::istream& in, const std::string& file);
    static nlohmann::json Parse(std::string_view text, const std::string& file);
};

} // namespace engine
