// The one action an ad holds back: it runs once, and whatever it does cannot make it run again.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/Services/Monetization/PendingAction.h"

namespace {

using game::PendingAction;

TEST(PendingAction, AnActionStoredWhileItRunsWaitsForTheNextRun) {
    PendingAction pending;
    std::string runs;
    pending.Set([&] {
        runs += "a";
        // Stored from inside the running action, so Run has to empty the slot before it calls;
        // clearing it afterwards would lose "b".
        pending.Set([&] { runs += "b"; });
    });
    pending.Run();
    EXPECT_EQ(runs, "a");
    EXPECT_TRUE(pending.IsSet());
    pending.Run();
    // The slot is empty by now, so this run adds nothing to "ab".
    pending.Run();
    EXPECT_EQ(runs, "ab");
    EXPECT_FALSE(pending.IsSet());
}

TEST(PendingAction, TheFollowUpRunsWhetherTheActionThrowsOrNotAndAThrowingActionIsGone) {
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws);
        PendingAction pending;
        int actions = 0;
        int followUps = 0;
        pending.Set([&] {
            ++actions;
            if (throws)
                throw std::runtime_error("reward failed");
        });
        // The exception still reaches the caller, but only after the follow-up has run.
        if (throws)
            EXPECT_THROW(pending.RunThen([&] { ++followUps; }), std::runtime_error);
        else
            pending.RunThen([&] { ++followUps; });
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(followUps, 1);
        EXPECT_FALSE(pending.IsSet());
        // With nothing stored, the follow-up runs on its own: its count goes to 2 while the
        // action's stays at 1.
        pending.RunThen([&] { ++followUps; });
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(followUps, 2);
    }
}

} // namespace
