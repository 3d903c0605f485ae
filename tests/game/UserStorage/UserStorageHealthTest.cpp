/*
 * Tests how the number of lives, the recovery stamp in the prefs, the notification and the save to
 * the cloud move together. AddHealth changes the lives, updates the stamp, notifies and then
 * starts the write, and several tests check that order from inside a subscriber. The queries for
 * the recovery time read the stamp alone and work without a profile. The bed's clock stands still
 * unless a test advances it, so stamps can be compared as exact text.
 */
#include "game/UserStorage/UserStorage.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/FormatError.h"
#include "game/UserStorage/UserStorageBed.h"

namespace {

using engine::DateTime;
using engine::Duration;
using game::UserData;
using game::UserStorage;
using namespace profiletest;
using Notes = std::vector<std::string>;

// The fixed clock's start written in format "o".
constexpr const char* Now = "2024-03-05T14:07:09.1234567+03:00";

// Differs from the default profile in the lives alone, so its JSON can serve as the expected
// stored text.
UserData WithHealth(int health) {
    UserData user = DefaultProfile();
    user.Health = health;
    return user;
}

class UserStorageHealthTest : public UserStorageBed {};

TEST_F(UserStorageHealthTest, AddHealthKeepsLivesWithinZeroToFiveAndStampsEveryChangeBelowFive) {
    // An old stamp differs from Now, so a row that expects Now proves the stamp was written again
    // and not just kept.
    const std::string twentyMinutesOld = (Start() - Duration::FromMinutes(20)).ToRoundTripString();
    struct Case {
        int health;
        std::optional<std::string> stampBefore;
        int value;
        int after;
        std::string stampAfter;
    };
    // Going from 3 to 4 lives stamps anew although a life was gained, and even adding 0 does so
    // below five. Reaching five empties the stamp. 4 plus the largest int does not fit in an int,
    // yet the result has to be 5, so the limit must hold without a wrapped sum.
    const Case cases[] = {
        {5, std::nullopt, -1, 4, Now},
        {4, twentyMinutesOld, -1, 3, Now},
        {3, twentyMinutesOld, 1, 4, Now},
        {4, twentyMinutesOld, 1, 5, ""},
        {5, std::nullopt, 1, 5, ""},
        {5, Now, 1, 5, ""},
        {0, std::nullopt, -1, 0, Now},
        {2, twentyMinutesOld, 5, 5, ""},
        {3, std::nullopt, 0, 3, Now},
        {5, std::nullopt, 0, 5, ""},
        {4, std::nullopt, std::numeric_limits<int>::max(), 5, ""},
        {1, std::nullopt, std::numeric_limits<int>::min(), 0, Now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " lives, AddHealth(" + std::to_string(c.value) + ")");
        Have(WithHealth(c.health));
        // The prefs carry over from row to row, so a row without a stamp has to delete what the
        // last one left.
        if (c.stampBefore)
            _prefs.SetString(UserStorage::HealthRecoveryKey, *c.stampBefore);
        else
            _prefs.DeleteKey(UserStorage::HealthRecoveryKey);
        _notes.clear();
        // The bed counts saves over all rows, hence the comparison with a starting value.
        const int writes = Writes();

        _storage.AddHealth(c.value);
        EXPECT_EQ(_storage.User().Health, c.after);
        EXPECT_EQ(Stamp(), c.stampAfter);
        // One notification is due even when the lives do not change, as with 5 plus 1.
        EXPECT_EQ(_notes, Notes{"Health " + std::to_string(c.after)});
        EXPECT_EQ(Writes(), writes + 1);
        EXPECT_EQ(Stored(), WithHealth(c.after).ToJson());
    }
}

TEST_F(UserStorageHealthTest, NotificationComesAfterTheStampAndBeforeTheWrite) {
    Have(WithHealth(5));
    std::string stampSeen = "unset";
    // Neither starting value can be a real result, so a subscriber that was not called fails the
    // checks.
    int writesSeen = -1;
    _storage.OnHealthChanged.Subscribe(engine::Delegate<void(int)>::Of(&stampSeen, [&](int) {
        stampSeen = Stamp();
        writesSeen = Writes();
    }));
    _storage.AddHealth(-1);
    EXPECT_EQ(stampSeen, Now);
    EXPECT_EQ(writesSeen, 0);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(UserStorageHealthTest, AnInnerAddHealthCompletesBeforeTheOuterWrite) {
    Have(WithHealth(5));
    bool once = false;
    _storage.OnHealthChanged.Subscribe(engine::Delegate<void(int)>::Of(&once, [&](int) {
        // AddHealth notifies again from inside this subscriber; without the flag the two would
        // call each other without end.
        if (!std::exchange(once, true)) {
            // One tick later, the inner stamp ends in 8 where the outer one ends in 7, which tells
            // them apart.
            _clock.Advance(Duration::FromTicks(1));
            _storage.AddHealth(1);
        }
    }));
    _storage.AddHealth(-2);
    // 5 - 2 gives 3, and the inner call makes it 4. Both notifications come before either write,
    // so both saves hold 4 lives.
    EXPECT_EQ(_notes, (Notes{"Health 3", "Health 4"}));
    EXPECT_EQ(_writesAtNote, (std::vector<int>{0, 0}));
    EXPECT_EQ(Writes(), 2);
    // The inner change wrote the later stamp, and the outer call does not write its own again.
    EXPECT_EQ(Stamp(), "2024-03-05T14:07:09.1234568+03:00");
    Settle();
    EXPECT_EQ(_log.Starting("I: Saved data"), (std::vector<std::string>{SavedLine(WithHealth(4).ToJson()),
                                                                        SavedLine(WithHealth(4).ToJson())}));
}

TEST_F(UserStorageHealthTest, TheStampReadsBackExactToTheSeventhFractionalDigit) {
    Have(WithHealth(5));
    _storage.AddHealth(-1);
    // Moves the clock off the stamp, so returning the current time by mistake would be noticed.
    // The three ticks would vanish if the stamp were rounded to milliseconds.
    _clock.Advance(Duration::FromMinutes(12) + Duration::FromTicks(3));

    DateTime stamp;
    EXPECT_TRUE(_storage.TryGetSaveRecoveryTime(stamp));
    EXPECT_TRUE(stamp.EqualsExact(Start())) << stamp;
    EXPECT_EQ(stamp.FractionTicks(), 1234567);
    EXPECT_EQ(_clock.Now() - stamp, Duration::FromMinutes(12) + Duration::FromTicks(3));
}

TEST_F(UserStorageHealthTest, WithNoStampRecoveryTimeIsNowAndNoneIsPending) {
    for (const std::optional<std::string>& stored :
         {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        SCOPED_TRACE(stored ? "empty stamp" : "no entry");
        if (stored)
            _prefs.SetString(UserStorage::HealthRecoveryKey, *stored);
        DateTime time;
        EXPECT_FALSE(_storage.TryGetSaveRecoveryTime(time));
        // The out parameter is filled even when the call returns false.
        EXPECT_TRUE(time.EqualsExact(_clock.Now())) << time;
    }
}

TEST_F(UserStorageHealthTest, RecoveryQueriesNeedNoProfile) {
    ASSERT_FALSE(_storage.HasUser());
    _prefs.SetString(UserStorage::HealthRecoveryKey, "2024-03-05T13:40:00.0000001+03:00");
    DateTime time;
    EXPECT_TRUE(_storage.TryGetSaveRecoveryTime(time));
    // The last digit of the stamp's fraction is one tick, and +03:00 is 180 minutes.
    EXPECT_TRUE(time.EqualsExact(DateTime(2024, 3, 5, 13, 40, 0, 1, 180))) << time;
    // The stamp is a little over 27 minutes old here, so the 30 is neither the time passed nor the
    // time left.
    EXPECT_EQ(_storage.GetRecoveryMinute(), 30);
    EXPECT_FALSE(_storage.IsFullHealth());
}

TEST_F(UserStorageHealthTest, AStampWithoutAnOffsetIsTakenAsLocalTime) {
    _prefs.SetString(UserStorage::HealthRecoveryKey, "2024-03-05T13:40:00.5000000");
    DateTime time;
    EXPECT_TRUE(_storage.TryGetSaveRecoveryTime(time));
    EXPECT_TRUE(time.EqualsExact(DateTime(2024, 3, 5, 13, 40, 0, 5000000, 180))) << time;
}

TEST_F(UserStorageHealthTest, AStampThatIsNoDateFailsWithAFormatError) {
    // The second text has the right shape but a month of 13. Unlike an empty stamp, none of these
    // falls back to the current time.
    for (const char* text : {"soon", "2024-13-05T14:07:09.1234567+03:00", "1709636829"}) {
        SCOPED_TRACE(text);
        _prefs.SetString(UserStorage::HealthRecoveryKey, text);
        DateTime time;
        EXPECT_THROW(_storage.TryGetSaveRecoveryTime(time), engine::FormatError);
    }
}

TEST_F(UserStorageHealthTest, IsFullHealthOnlyWithFiveLives) {
    // With no profile loaded the answer is false, not an error.
    EXPECT_FALSE(_storage.IsFullHealth());
    for (int health : {0, 4, 5}) {
        Have(WithHealth(health));
        EXPECT_EQ(_storage.IsFullHealth(), health == 5) << health;
    }
}

TEST_F(UserStorageHealthTest, CheckHealthEmptiesTheStampAtFullLivesAndOtherwiseLeavesIt) {
    // Even at three hours old the stamp gives no lives back: CheckHealth leaves the count alone.
    const std::string old = (Start() - Duration::FromHours(3)).ToRoundTripString();
    struct Case {
        int health;
        std::string after;
    };
    for (const Case& c : {Case{5, ""}, Case{4, old}, Case{0, old}}) {
        SCOPED_TRACE(c.health);
        Have(WithHealth(c.health));
        _prefs.SetString(UserStorage::HealthRecoveryKey, old);
        _storage.CheckHealth();
        EXPECT_EQ(Stamp(), c.after);
        EXPECT_EQ(_storage.User().Health, c.health);
    }
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(_notes.empty());
}

TEST_F(UserStorageHealthTest, TheStampSurvivesARestart) {
    Have(WithHealth(2));
    _storage.AddHealth(-1);
    // The first prefs object is still alive, so the stamp must already be on disk when AddHealth
    // returns.
    engine::LocalPrefs again(_dir.Path());
    EXPECT_EQ(again.GetString(UserStorage::HealthRecoveryKey), Now);
}

} // namespace
