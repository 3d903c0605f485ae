/*
 * Checks the fault plan without a back end: rules are added per kind of call, and a take spends
 * one count of a rule for that kind.
 */
#include "engine/sdk/cloud/FaultPlan.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::CloudCall;
using engine::FaultPlan;

TEST(FaultPlan, RulesServeTheirKindInTheOrderTheyWereAdded) {
    FaultPlan plan;
    plan.FailNext(CloudCall::Save, 2, "first");
    // Sits between the two Save rules, so Save takes must pass over it: "first" twice, "second"
    // once, then nothing.
    plan.FailNext(CloudCall::Load, 1, "load");
    plan.FailNext(CloudCall::Save, 1, "second");

    EXPECT_EQ(plan.TakeFailure(CloudCall::Save), "first");
    EXPECT_EQ(plan.TakeFailure(CloudCall::Save), "first");
    EXPECT_EQ(plan.TakeFailure(CloudCall::Save), "second");
    EXPECT_EQ(plan.TakeFailure(CloudCall::Save), std::nullopt);
    EXPECT_EQ(plan.TakeFailure(CloudCall::Load), "load");
    EXPECT_EQ(plan.TakeFailure(CloudCall::Load), std::nullopt);
}

TEST(FaultPlan, DelaysAreCountedPerCallAndClearEndsThem) {
    FaultPlan plan;
    plan.DelayNext(CloudCall::Load, 2, 5);
    EXPECT_EQ(plan.TakeDelay(CloudCall::Save), 0);
    EXPECT_EQ(plan.TakeDelay(CloudCall::Load), 5);
    // One of the two Load delays is still unspent here, so the 0 that follows is due to Clear.
    plan.Clear();
    EXPECT_EQ(plan.TakeDelay(CloudCall::Load), 0);
}

TEST(FaultPlan, NegativeCountsOrFramesAreRefused) {
    FaultPlan plan;
    EXPECT_THROW(plan.FailNext(CloudCall::Save, -1, "x"), std::invalid_argument);
    EXPECT_THROW(plan.DelayNext(CloudCall::Save, 1, -2), std::invalid_argument);
}
