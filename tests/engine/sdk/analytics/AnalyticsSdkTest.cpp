/*
 * Checks that the analytics SDK stores each report as one JSON line in a file, in the order
 * reported, and holds reports back until it is activated. Every test gets a temporary folder and a
 * log sink, hands the folder to an SDK, and reads the file back from disk. Reads mostly happen
 * while the SDK is still alive, so a report has to be in the file by the time ReportEvent returns.
 */
#include "engine/sdk/analytics/AnalyticsSdk.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

using engine::AnalyticsConfig;
using engine::AnalyticsSdk;

namespace {

using Reports = std::vector<std::pair<std::string, std::string>>;

constexpr const char* ApiKey = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

// A fresh data folder per test, and every log line.
class AnalyticsSdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "marrowby-analytics-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string it is given, so it needs the
        // writable buffer; the string then holds the real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        // Prefixes each line with its level, so tests can recognise an error without knowing its
        // wording. Every level other than Error counts as "info: ".
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            _log.emplace_back((level == engine::LogLevel::Error ? "error: " : "info: ") + std::string(text));
        });
    }
    void TearDown() override {
        // Removed first, because the sink writes into this fixture's _log.
        engine::Log::RemoveSink(_sink);
        std::filesystem::remove_all(_dir);
    }

    // Reads the file as raw bytes. If it does not exist, the result is an empty string.
    std::string FileText() const {
        std::stringstream s;
        s << std::ifstream(_dir / AnalyticsSdk::FileName, std::ios::binary).rdbuf();
        return s.str();
    }
    // Each line as (name, params), checking that every line is one JSON object.
    Reports Lines() const {
        // A line that is not valid JSON, or lacks either key, throws and fails the test. The
        // params value is read as a string, not as a nested object.
        Reports lines;
        std::istringstream in(FileText());
        for (std::string line; std::getline(in, line);) {
            const auto object = nlohmann::json::parse(line);
            lines.emplace_back(object.at("name").get<std::string>(), object.at("params").get<std::string>());
        }
        return lines;
    }

    std::filesystem::path _dir;
    std::vector<std::string> _log;

  private:
    int _sink = 0;
};

TEST_F(AnalyticsSdkTest, ReportsAreWrittenOnePerLineInReportOrder) {
    AnalyticsSdk sdk(_dir);
    sdk.Activate(ApiKey, AnalyticsConfig{});
    sdk.ReportEvent("GameScene", R"({"Enter":"Initialize"})");
    sdk.ReportEvent("GameLevel_4", R"({"TakeItem":"Cup"})");
    sdk.ReportEvent("GameScene", R"({"Exit":"Initialize"})");
    EXPECT_EQ(Lines(), (Reports{{"GameScene", R"({"Enter":"Initialize"})"},
                                {"GameLevel_4", R"({"TakeItem":"Cup"})"},
                                {"GameScene", R"({"Exit":"Initialize"})"}}));
}

// The params text is itself stored as a JSON string, so its quotes and backslashes are escaped
// once more in the file and must come back unchanged after parsing.
TEST_F(AnalyticsSdkTest, CyrillicQuotesAndControlCharactersSurviveExactly) {
    const std::string params = R"({"Tutorial_1":"OnTakeItem: Кружка \"синяя\" \\ \n"})";
    AnalyticsSdk sdk(_dir);
    sdk.Activate(ApiKey, AnalyticsConfig{});
    sdk.ReportEvent("Tutorial", params);
    sdk.ReportEvent("Событие", "not json, still kept as text");
    EXPECT_EQ(Lines(), (Reports{{"Tutorial", params}, {"Событие", "not json, still kept as text"}}));
    EXPECT_NE(FileText().find("Кружка"), std::string::npos) << "UTF-8 is written as is, not as \\u escapes";
}

// Before activation nothing touches the disk: both reports are counted in the queue and the file
// does not exist yet.
TEST_F(AnalyticsSdkTest, ReportsBeforeActivationWaitAndGoOutFirstInOrder) {
    AnalyticsSdk sdk(_dir);
    sdk.ReportEvent("A", "{}");
    sdk.ReportEvent("B", "{}");
    EXPECT_FALSE(sdk.IsActivated());
    EXPECT_EQ(sdk.QueuedCount(), 2u);
    EXPECT_FALSE(std::filesystem::exists(_dir / AnalyticsSdk::FileName));

    sdk.Activate(ApiKey, AnalyticsConfig{});
    sdk.ReportEvent("C", "{}");
    EXPECT_EQ(sdk.QueuedCount(), 0u);
    EXPECT_EQ(Lines(), (Reports{{"A", "{}"}, {"B", "{}"}, {"C", "{}"}}));
}

TEST_F(AnalyticsSdkTest, ActivationWithoutAKeyIsRefusedAndReportsStayQueued) {
    AnalyticsSdk sdk(_dir);
    sdk.ReportEvent("A", "{}");
    sdk.Activate("", AnalyticsConfig{});
    EXPECT_FALSE(sdk.IsActivated());
    EXPECT_EQ(sdk.QueuedCount(), 1u);
    ASSERT_EQ(_log.size(), 1u);
    EXPECT_TRUE(_log[0].starts_with("error: ")) << _log[0];

    // The refusal is not final: a later call with a key activates the SDK and writes the report
    // that was kept.
    sdk.Activate(ApiKey, AnalyticsConfig{});
    EXPECT_EQ(Lines(), (Reports{{"A", "{}"}}));
}

// The first call passes the default value and the second the opposite, so a config taken from the
// second would show.
TEST_F(AnalyticsSdkTest, ASecondActivationIsIgnoredAndKeepsTheFirstConfig) {
    AnalyticsSdk sdk(_dir);
    EXPECT_FALSE(sdk.Config().firstActivationAsUpdate);
    sdk.Activate(ApiKey, AnalyticsConfig{.firstActivationAsUpdate = false});
    sdk.Activate(ApiKey, AnalyticsConfig{.firstActivationAsUpdate = true});
    EXPECT_FALSE(sdk.Config().firstActivationAsUpdate);
    ASSERT_EQ(_log.size(), 1u);
    EXPECT_TRUE(_log[0].starts_with("error: ")) << _log[0];
}

TEST_F(AnalyticsSdkTest, TheApiKeyReachesNeitherTheFileNorTheLog) {
    {
        AnalyticsSdk sdk(_dir);
        sdk.ReportEvent("Queued", "{}");
        sdk.Activate(ApiKey, AnalyticsConfig{});
        // Repeated on purpose: a refused activation logs an error, which gives the log check below
        // a line to search.
        sdk.Activate(ApiKey, AnalyticsConfig{});
        sdk.ReportEvent("GameScene", R"({"Enter":"MainMenu"})");
    }
    EXPECT_EQ(FileText().find(ApiKey), std::string::npos);
    for (const std::string& line : _log)
        EXPECT_EQ(line.find(ApiKey), std::string::npos) << line;
}

// The first SDK is destroyed before the second opens the same folder, as with two runs of a
// program. The second must add to the file instead of starting it afresh.
TEST_F(AnalyticsSdkTest, ALaterRunAppendsToTheFile) {
    {
        AnalyticsSdk first(_dir);
        first.Activate(ApiKey, AnalyticsConfig{});
        first.ReportEvent("Run1", "{}");
    }
    AnalyticsSdk second(_dir);
    second.Activate(ApiKey, AnalyticsConfig{});
    second.ReportEvent("Run2", "{}");
    EXPECT_EQ(Lines(), (Reports{{"Run1", "{}"}, {"Run2", "{}"}}));
    EXPECT_EQ(second.FilePath(), _dir / AnalyticsSdk::FileName);
}

} // namespace
