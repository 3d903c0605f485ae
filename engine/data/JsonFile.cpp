/*
 * Parses text or a stream while a parser callback keeps a stack of the objects and lists still
 * open, so a fault met half-way can be reported with its field path. Both Parse overloads go
 * through ParseTracked, which creates one tracker per parse and turns library and stream
 * exceptions into DataError. The depth limit is enforced inside the callback, before the parser
 * goes deeper.
 */
#include "engine/data/JsonFile.h"

#include <istream>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {
namespace {

using nlohmann::json;

// Follows the parser's events to know which field it is in, and refuses nesting past MaxDepth.
class FieldTracker {
  public:
    explicit FieldTracker(const std::string& file) : _file(file) {}

    bool operator()(int, json::parse_event_t event, const json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            // Tested before the push, so 256 open levels are accepted and the 257th throws.
            // Where() then names the field that holds the refused level.
            if (_open.size() >= JsonFile::MaxDepth)
                throw DataError(Where() + ": nested deeper than " + std::to_string(JsonFile::MaxDepth) +
                                " levels");
            _open.push_back({event == json::parse_event_t::array_start, {}, 0});
            break;
        case json::parse_event_t::key:
            _open.back().key = parsed.get<std::string>();
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            // Pop first: the closed container is itself a value of its parent, so the parent's
            // count must move. In [[1],[2]], closing the first inner list takes the outer index
            // from 0 to 1.
            _open.pop_back();
            ValueDone();
            break;
        case json::parse_event_t::value:
            ValueDone();
            break;
        }
        return true;
    }

    // "<file>" or "<file>, field 'a.b[2]'" for the value being read; long paths keep their ends.
    std::string Where() const {
        std::vector<std::string> steps;
        for (const Open& o : _open)
            steps.push_back(o.isList ? "[" + std::to_string(o.count) + "]" : o.key);
        // A root object whose first key has not been read gives one empty step, so the file name
        // stands alone.
        if (steps.empty() || (steps.size() == 1 && steps[0].empty()))
            return _file;
        constexpr std::size_t Head = 3, Tail = 3;
        std::string path;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Seven steps print in full, since dots would save just one. With eight steps a to h,
            // i jumps from 3 to 4, the loop moves on to 5, and the result is "a.b.c...f.g.h".
            if (steps.size() > Head + Tail + 1 && i == Head) {
                path += "...";
                i = steps.size() - Tail - 1;
                continue;
            }
            if (!path.empty() && steps[i][0] != '[' && !path.ends_with("..."))
                path += '.';
            path += steps[i];
        }
        return _file + ", field '" + path + "'";
    }

  private:
    struct Open {
        bool isList;
        std::string key;       // in an object: the field being read
        std::size_t count = 0; // in a list: the index of the element being read
    };

    void ValueDone() {
        if (!_open.empty() && _open.back().isList)
            ++_open.back().count;
    }

    const std::string& _file;
    std::vector<Open> _open;
};

// The token nlohmann quotes in its message ("number overflow parsing '1e400'"), or the message.
std::string QuotedToken(const std::string& message) {
    const std::size_t first = message.find('\'');
    const std::size_t last = message.rfind('\'');
    // With a single quote mark first equals last, so the whole message is returned.
    return first != std::string::npos && last > first ? message.substr(first + 1, last - first - 1) : message;
}

template <class Input> json ParseTracked(Input&& input, const std::string& file) {
    FieldTracker tracker(file);
    try {
        // Passed by reference because the parser stores its callback by value. A copy would do the
        // tracking, and Where() in the handler below would see an empty stack.
        return json::parse(std::forward<Input>(input), std::ref(tracker));
    } catch (const json::parse_error& e) {
        throw DataError(file + ": not valid JSON: " + e.what());
    } catch (const json::out_of_range& e) {
        throw DataError(tracker.Where() + ": number out of range: " + QuotedToken(e.what()));
    } catch (const std::ios_base::failure& e) {
        throw DataError(file + ": cannot be read: " + e.what());
    }
}

} // namespace

json JsonFile::Parse(std::istream& in, const std::string& file) {
    return ParseTracked(in, file);
}

json JsonFile::Parse(std::string_view text, const std::string& file) {
    return ParseTracked(text, file);
}

} // namespace engine
