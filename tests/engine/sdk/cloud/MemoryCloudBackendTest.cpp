/*
 * Checks what the in-memory back end offers tests beyond the shared contract: planting a value
 * directly, looking at the stored and quarantined texts, and counting calls. Each test signs in
 * first, then compares these direct views with what the ordinary calls did.
 */
#include "engine/sdk/cloud/MemoryCloudBackend.h"

#include <gtest/gtest.h>

#include "CloudTestKinds.h"

using engine::CloudCall;
using engine::MemoryCloudBackend;
using namespace cloudtest;

namespace {

using Values = std::map<std::string, std::string>;

class MemoryCloudBackendTest : public ::testing::Test {
  protected:
    void SetUp() override { support::PumpMainThread(8); }
    void TearDown() override { support::PumpMainThread(8); }

    MemoryCloudBackend _backend;
};

} // namespace

TEST_F(MemoryCloudBackendTest, PutValueIsWhatTheNextLoadFinds) {
    SignIn(_backend);
    // Takes effect at once, with no task to await, and accepts text that is not valid JSON.
    _backend.PutValue("user", "{broken");
    EXPECT_EQ(Await(_backend, _backend.Load({"user"})), (Values{{"user", "{broken"}}));
}

TEST_F(MemoryCloudBackendTest, ValuesShowWhatTheSavesLeft) {
    SignIn(_backend);
    Await(_backend, _backend.Save({{"user", "1"}, {"other", "2"}}));
    Await(_backend, _backend.Save({{"user", "3"}}));
    // The second save names only "user", so "other" stays: a save merges its pairs into the stored
    // data.
    EXPECT_EQ(_backend.Values(), (Values{{"other", "2"}, {"user", "3"}}));
}

TEST_F(MemoryCloudBackendTest, QuarantinedListsTheKeptTextsWithTheirReasons) {
    SignIn(_backend);
    _backend.PutValue("user", "{broken");
    // The text must equal the planted one, as a differing stored value would be left in place.
    Await(_backend, _backend.Quarantine("user", "{broken", "unexpected end"));

    const auto kept = _backend.Quarantined();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].key, "user");
    EXPECT_EQ(kept[0].value, "{broken");
    EXPECT_EQ(kept[0].reason, "unexpected end");
    EXPECT_TRUE(_backend.Values().empty());
}

TEST_F(MemoryCloudBackendTest, CallCountCountsEveryCallFailedOnesIncluded) {
    SignIn(_backend);
    // Hits the first of the two saves, yet both count, giving 2.
    _backend.Faults().FailNext(CloudCall::Save, 1, "offline");
    _backend.Save({{"user", "a"}});
    _backend.Save({{"user", "b"}});
    _backend.Load({"user"});
    support::PumpMainThread(6);

    EXPECT_EQ(_backend.CallCount(CloudCall::InitializeServices), 1);
    EXPECT_EQ(_backend.CallCount(CloudCall::SignInAnonymously), 1);
    EXPECT_EQ(_backend.CallCount(CloudCall::Save), 2);
    EXPECT_EQ(_backend.CallCount(CloudCall::Load), 1);
    EXPECT_EQ(_backend.CallCount(CloudCall::Quarantine), 0);
}
