/*
 * Builds StringTable objects from parsed JSON and checks lookup and problem reports. Bad entries
 * don't make FromJson fail: they are left out, and each leaves a message with the given file name,
 * which is used here only as a label for the messages.
 */
#include "engine/localization/StringTable.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Lookup is case-sensitive, so play finds nothing and gives null, and an empty key is as valid as
// any other.
TEST(StringTable, FindsTextsByExactKey) {
    const StringTable table = StringTable::FromJson(
        nlohmann::json::parse(R"({"Play": "Играть", "": "empty"})"), "texts/Russian.json");
    ASSERT_NE(table.Find("Play"), nullptr);
    EXPECT_EQ(*table.Find("Play"), "Играть");
    EXPECT_EQ(table.Find("play"), nullptr);
    EXPECT_EQ(*table.Find(""), "empty");
    EXPECT_TRUE(table.Problems().empty());
}

// A bad value costs only its own entry, so A survives beside B. A root that isn't an object gives
// an empty table and one message without a field name.
TEST(StringTable, LeavesOutWhatIsNotATextAndNamesFileAndKey) {
    struct Case {
        const char* json;
        std::size_t size;
        const char* problem;
    } cases[] = {
        {R"({"A": "a", "B": 2})", 1, "texts/X.json, field 'B': expected a text, got 2"},
        {R"({"A": {"nested": "no"}})", 0,
         "texts/X.json, field 'A': expected a text, got {\"nested\":\"no\"}"},
        {R"(["Play"])", 0, "texts/X.json: expected {\"key\": \"text\", ...}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const StringTable table = StringTable::FromJson(nlohmann::json::parse(c.json), "texts/X.json");
        EXPECT_EQ(table.Size(), c.size);
        ASSERT_EQ(table.Problems().size(), 1u);
        EXPECT_EQ(table.Problems()[0], c.problem);
    }
}

} // namespace
} // namespace engine
