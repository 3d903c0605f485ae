/*
 * Exercises a key-value store that reads its file when constructed and writes it again on every
 * change. Most tests open a store on a temporary folder, change it, then open a second store on
 * the same folder to see what reached the disk. The fixture supplies that folder, raw file access
 * that bypasses the store, and a list of the error lines logged in the meantime. Damaged input is
 * planted with the raw writer before a store is opened, because the constructor is where the file
 * is read.
 */
#include "engine/sdk/prefs/LocalPrefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using engine::LocalPrefs;

namespace {

// A fresh data folder per test (mkdtemp: unique across parallel test processes) and the error lines logged.
class LocalPrefsTest : public ::testing::Test {
  protected:
    // mkdtemp replaces the X characters in the buffer it is given, so the pattern must be a
    // writable string, and _dir can be taken from it only after the call. The sink stores error
    // lines and drops other levels, so tests can assert exact counts.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "marrowby-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error)
                _errors.emplace_back(text);
        });
    }
    // The sink goes first because its lambda holds this and appends to _errors, which must not
    // happen once the fixture is destroyed.
    void TearDown() override {
        engine::Log::RemoveSink(_sink);
        std::filesystem::remove_all(_dir);
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line opens a store. The folder must already exist, since a failed open is not reported
    // here.
    void WriteFile(const std::string& text) const { std::ofstream(_dir / LocalPrefs::FileName) << text; }
    std::string ReadFile() const {
        std::stringstream s;
        s << std::ifstream(_dir / LocalPrefs::FileName).rdbuf();
        return s.str();
    }
    // The iterator gives no fixed order, so a caller expecting more than one name has to sort the
    // result.
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_dir))
            names.push_back(entry.path().filename());
        return names;
    }

    std::filesystem::path _dir;
    std::vector<std::string> _errors;

  private:
    int _sink = 0;
};

// The inner scope destroys the first store before the second opens. Save is never called, so the
// values must get to disk through the setters or the destructor.
TEST_F(LocalPrefsTest, ValuesSurviveAReopenWithoutAnExplicitSave) {
    const std::string stamp = "2027-01-01T03:51:17.1234567+03:00";
    const std::string russian = "Время вышло! \"кавычки\" \\ и\tтаб";
    {
        LocalPrefs prefs(_dir);
        prefs.SetString("HealthRecovery", stamp);
        prefs.SetString("Text", russian);
        prefs.SetString("Empty", "");
        prefs.SetInt("TutorialLevel1", 0);
        prefs.SetInt("Low", INT_MIN);
        prefs.SetInt("High", INT_MAX);
    }
    LocalPrefs reopened(_dir);
    EXPECT_EQ(reopened.GetString("HealthRecovery"), stamp);
    EXPECT_EQ(reopened.GetString("Text"), russian);
    EXPECT_TRUE(reopened.HasKey("Empty"));
    // A stored empty string counts as a value, so the default must not replace it. The 7 on the
    // next line does the same job for a stored zero.
    EXPECT_EQ(reopened.GetString("Empty", "default"), "");
    EXPECT_EQ(reopened.GetInt("TutorialLevel1", 7), 0);
    EXPECT_EQ(reopened.GetInt("Low"), INT_MIN);
    EXPECT_EQ(reopened.GetInt("High"), INT_MAX);
    EXPECT_TRUE(_errors.empty());
}

TEST_F(LocalPrefsTest, AbsentKeysAndOtherKindsReadAsTheDefault) {
    LocalPrefs prefs(_dir);
    prefs.SetString("text", "abc");
    prefs.SetInt("number", 5);
    EXPECT_EQ(prefs.GetString("missing"), "");
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetInt("missing", -3), -3);
    // Reading with the getter of the other kind does not convert: the number 5 is not returned as
    // "5", and "abc" is not parsed.
    EXPECT_EQ(prefs.GetString("number", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetInt("text", 9), 9);
    EXPECT_FALSE(prefs.HasKey("missing"));

    prefs.SetInt("text", 1); // a key changes kind when set again
    EXPECT_EQ(prefs.GetInt("text"), 1);
    EXPECT_EQ(prefs.GetString("text", "gone"), "gone");
}

TEST_F(LocalPrefsTest, DeleteKeyAndDeleteAllAreSavedAtOnce) {
    {
        LocalPrefs prefs(_dir);
        prefs.SetString("a", "1");
        prefs.SetString("b", "2");
        prefs.DeleteKey("a");
        // Deleting an absent key is allowed and must leave "b" intact.
        prefs.DeleteKey("never set");
    }
    {
        LocalPrefs prefs(_dir);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetString("b"), "2");
        prefs.DeleteAll();
    }
    EXPECT_FALSE(LocalPrefs(_dir).HasKey("b"));
}

TEST_F(LocalPrefsTest, SavingLeavesOnlyTheFinalFileBehind) {
    LocalPrefs prefs(_dir);
    for (int i = 0; i < 20; ++i)
        prefs.SetInt("key" + std::to_string(i), i);
    EXPECT_TRUE(prefs.Save());
    // The whole listing is compared, so a temporary file left over from any of the twenty sets
    // would fail here.
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{LocalPrefs::FileName});
    EXPECT_EQ(prefs.FilePath(), _dir / LocalPrefs::FileName);
}

TEST_F(LocalPrefsTest, AFolderThatCannotBeWrittenFailsTheSaveAndKeepsValuesInMemory) {
    // A regular file stands where a parent folder is needed, so "blocker/data" cannot be created
    // whatever permissions the test runs with.
    std::ofstream(_dir / "blocker") << "a file where the data folder should be";
    LocalPrefs prefs(_dir / "blocker" / "data");
    prefs.SetString("HealthRecovery", "x");
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.GetString("HealthRecovery"), "x");
    ASSERT_FALSE(_errors.empty());
    EXPECT_NE(_errors.front().find("blocker"), std::string::npos) << _errors.front();
}

TEST_F(LocalPrefsTest, ACorruptFileLogsAnErrorAndStartsEmpty) {
    // The cases cover text that is not JSON, valid JSON whose top level is not an object, an
    // object cut short, a file of zero bytes, and bytes that are not UTF-8.
    const char* cases[] = {"not json at all",       "[1, 2, 3]", "\"just a text\"",
                           "{\"HealthRecovery\": ", "",          "\xff\xfe{}"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        _errors.clear();
        WriteFile(text);
        LocalPrefs prefs(_dir);
        EXPECT_FALSE(prefs.HasKey("HealthRecovery"));
        ASSERT_EQ(_errors.size(), 1u);
        EXPECT_NE(_errors[0].find(LocalPrefs::FileName), std::string::npos) << _errors[0];
        prefs.SetString("HealthRecovery", "");
        // The first store is still alive here, so the key must already have been written by
        // SetString and not by a destructor.
        EXPECT_TRUE(LocalPrefs(_dir).HasKey("HealthRecovery"));
    }
}

TEST_F(LocalPrefsTest, EntriesOfAnotherKindAreDroppedByName) {
    // 99999999999 is a whole number but exceeds INT_MAX (2147483647), so it is dropped like the
    // fraction, the flag and the list.
    WriteFile(
        R"({"text": "kept", "number": -4, "float": 1.5, "flag": true, "big": 99999999999, "list": [1]})");
    LocalPrefs prefs(_dir);
    EXPECT_EQ(prefs.GetString("text"), "kept");
    EXPECT_EQ(prefs.GetInt("number"), -4);
    for (const char* key : {"float", "flag", "big", "list"})
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    ASSERT_EQ(_errors.size(), 4u);
    // One error is logged per dropped entry. "float" comes first in the text, yet the first error
    // names "big", which is first alphabetically.
    EXPECT_NE(_errors[0].find("\"big\""), std::string::npos) << _errors[0];
}

TEST_F(LocalPrefsTest, BrokenUtf8InOneValueDoesNotBlockLaterSaves) {
    LocalPrefs prefs(_dir);
    prefs.SetString("broken", "abc\xff");
    prefs.SetString("good", "Ёж");
    LocalPrefs reopened(_dir);
    EXPECT_EQ(reopened.GetString("good"), "Ёж");
    // The stray byte comes back as U+FFFD, three bytes in UTF-8, so four bytes go in and six come
    // out.
    EXPECT_EQ(reopened.GetString("broken"), "abc\xEF\xBF\xBD");
    EXPECT_NE(ReadFile().find("Ёж"), std::string::npos);
}

TEST_F(LocalPrefsTest, AnUnreadableFileIsKeptAsideBeforeTheFirstSaveReplacesIt) {
    // The last case is well-formed JSON with one entry of an unusable kind. Saving would lose that
    // entry, so the file is kept aside as well.
    const char* cases[] = {
        "not json at all", "{\"HealthRecovery\": ", "[1, 2, 3]",
        R"({"HealthRecovery": "2027-01-01T10:00:00.0000000+00:00", "TutorialLevel1": 1.5})"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The copy kept by the previous case has to go, or the listing below would count it.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        WriteFile(text);
        LocalPrefs prefs(_dir);
        EXPECT_EQ(FilesInDir(), std::vector<std::string>{LocalPrefs::FileName})
            << "reading alone keeps the file as it is";
        // Errors from reading are discarded here, so the single one expected below is the one
        // about the kept copy.
        _errors.clear();

        prefs.SetInt("TutorialLevel2", 0);
        // The second set must not put another copy aside: there are still two files and one error
        // afterwards.
        prefs.SetInt("TutorialLevel3", 0);

        std::vector<std::string> files = FilesInDir();
        std::sort(files.begin(), files.end());
        ASSERT_EQ(files.size(), 2u) << testing::PrintToString(files);
        EXPECT_EQ(files[0], LocalPrefs::FileName);
        EXPECT_TRUE(files[1].starts_with("prefs.json.damaged-")) << files[1];
        std::stringstream kept;
        kept << std::ifstream(_dir / files[1]).rdbuf();
        EXPECT_EQ(kept.str(), text);
        EXPECT_EQ(LocalPrefs(_dir).GetInt("TutorialLevel3", -1), 0);
        ASSERT_EQ(_errors.size(), 1u) << testing::PrintToString(_errors);
        EXPECT_NE(_errors[0].find(files[1]), std::string::npos) << _errors[0];
    }
}

TEST_F(LocalPrefsTest, AReadableOrMissingFileIsNotKeptAside) {
    // An empty file is logged as corrupt when read, but it holds nothing worth keeping, so it is
    // simply replaced. The null entry stands for no file at all.
    const char* cases[] = {"", R"({"HealthRecovery": "", "TutorialLevel1": 0})", nullptr};
    for (const char* text : cases) {
        SCOPED_TRACE(text ? text : "no file");
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        if (text)
            WriteFile(text);
        LocalPrefs prefs(_dir);
        prefs.SetInt("TutorialLevel2", 0);
        EXPECT_EQ(FilesInDir(), std::vector<std::string>{LocalPrefs::FileName});
    }
}

} // namespace
