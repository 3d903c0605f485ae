/*
 * Checks that JsonFile::Parse reports bad text as a DataError naming the file and the path of the
 * value being read, and that good text gives the same document as nlohmann's own parser.
 */
#include "engine/data/JsonFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Errors.h"

using engine::DataError;
using engine::JsonFile;

namespace {

// Turns each outcome into text, so that one string comparison also catches a wrong exception type
// or a parse that should have failed but did not.
std::string ErrorOf(const std::string& text) {
    try {
        JsonFile::Parse(text, "data/F.json");
    } catch (const DataError& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("not a DataError: ") + e.what();
    }
    return "parsed without an error";
}

} // namespace

TEST(JsonFile, BadTextNamesTheFileAndTheFieldBeingRead) {
    struct Case {
        std::string text;
        std::string error; // the whole message
    };
    // 1e400 is beyond the largest double, about 1.8e308. The 257 brackets go one past the limit of
    // 256 levels. Long paths keep their first three and last three steps, and a key counts as a
    // step, hence 'k[0][0]...'.
    const Case cases[] = {
        {"1e400", "data/F.json: number out of range: 1e400"},
        {R"({"a": {"b": [1, 2, 1e400]}})", "data/F.json, field 'a.b[2]': number out of range: 1e400"},
        {R"([{"x": 1}, {"y": [[], -1e400]}])", "data/F.json, field '[1].y[1]': number out of range: -1e400"},
        {R"({"a": [{"b": 1}], "c": 1e400})", "data/F.json, field 'c': number out of range: 1e400"},
        {std::string(257, '['), "data/F.json, field '[0][0][0]...[0][0][0]': nested deeper than 256 levels"},
        {R"({"k": )" + std::string(300, '['),
         "data/F.json, field 'k[0][0]...[0][0][0]': nested deeper than 256 levels"},
        {R"({"a": 1,})", "data/F.json: not valid JSON: [json.exception.parse_error.101] parse error at line "
                         "1, column 9: syntax error "
                         "while parsing object key - unexpected '}'; expected string literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(ErrorOf(c.text), c.error);
    }
}

TEST(JsonFile, GoodTextReadsAsItWouldWithoutTheChecks) {
    // 255 levels stay inside the nesting limit, so the text must parse.
    const std::string text = std::string(255, '[') + std::string(255, ']');
    EXPECT_EQ(JsonFile::Parse(text, "data/F.json"), nlohmann::json::parse(text));
    std::istringstream in(R"({"a": [1, 2.5, {"b": null}], "c": "d", "e": 18446744073709551615})");
    const nlohmann::json doc = JsonFile::Parse(in, "data/F.json");
    EXPECT_EQ(doc["a"][1], 2.5);
    EXPECT_EQ(doc["a"][2]["b"], nullptr);
    // This is 2^64 - 1, the largest unsigned 64-bit value; a detour through double would round it.
    EXPECT_EQ(doc["e"].get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(doc.size(), 3u);
}
