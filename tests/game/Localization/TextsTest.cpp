/*
 * Reads the shipped English and Russian texts and checks that both tables are free of problems and
 * hold the same keys with non-empty texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/localization/StringTable.h"

namespace {

// An unset variable or a missing file gives a null document, and malformed JSON gives a discarded
// value instead of an exception. None of these is an object, so Keys returns an empty set for
// them.
nlohmann::json ReadTexts(const std::string& language) {
    const char* assets = std::getenv("MARROWBY_ASSETS");
    if (!assets)
        return nullptr;
    std::ifstream in(std::string(assets) + "/texts/" + language + ".json");
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

std::set<std::string> Keys(const nlohmann::json& doc) {
    std::set<std::string> keys;
    if (doc.is_object())
        for (auto it = doc.begin(); it != doc.end(); ++it)
            keys.insert(it.key());
    return keys;
}

TEST(Texts, EnglishAndRussianHaveTheSameKeysAndOnlyNonEmptyTexts) {
    ASSERT_NE(std::getenv("MARROWBY_ASSETS"), nullptr) << "tests run with MARROWBY_ASSETS set";
    const nlohmann::json english = ReadTexts("English");
    const nlohmann::json russian = ReadTexts("Russian");
    for (const auto* doc : {&english, &russian}) {
        const engine::StringTable table = engine::StringTable::FromJson(*doc, "texts");
        EXPECT_TRUE(table.Problems().empty()) << table.Problems().front();
        // Needed because two unreadable files would both give empty key sets, and those would
        // compare equal at the end.
        EXPECT_GT(table.Size(), 0u);
        for (const std::string& key : Keys(*doc))
            EXPECT_FALSE(table.Find(key)->empty()) << key;
    }
    EXPECT_EQ(Keys(english), Keys(russian));
}

} // namespace
