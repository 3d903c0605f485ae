/*
 * Checks the operations that change a profile already in memory: gold, stars, levels and boosters,
 * and briefly health. A test puts a profile in place with Have, runs an operation, then compares
 * the result, the profile, the recorded notifications, the number of writes and the stored JSON.
 * Gold and star changes update memory first, then notify, then write the whole profile, while
 * level and booster changes write without notifying. The write count keeps growing through a test,
 * so the table tests take a baseline before each operation. A second group of tests never puts a
 * profile in place and checks that the operations refuse to run.
 */
#include "game/UserStorage/UserStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/UserStorage/UserStorageBed.h"

namespace {

using engine::MissingObjectError;
using game::Help;
using game::HelpType;
using game::UserData;
using game::UserStorage;
using namespace profiletest;
using Notes = std::vector<std::string>;

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Starts from the default profile, so comparing the result's JSON with the store also checks that
// no other field has changed.
UserData WithGold(int gold) {
    UserData user = DefaultProfile();
    user.Gold = gold;
    return user;
}

UserData WithStars(int stars) {
    UserData user = DefaultProfile();
    user.Stars = stars;
    return user;
}

UserData WithLevels(int opened) {
    UserData user = DefaultProfile();
    user.OpenedLevels = opened;
    return user;
}

// Uses the enum's number as an index, so the default profile's list must hold an entry for each
// type in enum order. Owning({}) is simply the default profile.
UserData Owning(std::initializer_list<HelpType> owned) {
    UserData user = DefaultProfile();
    for (HelpType type : owned)
        (*user.Helps)[static_cast<std::size_t>(type)].Has = true;
    return user;
}

class UserStorageTest : public UserStorageBed {};

TEST_F(UserStorageTest, GoldOperationsChangeGoldThenNotifyThenWrite) {
    struct Case {
        const char* name;
        int gold;
        // Returns bool so that all operations fit one table. AddGold and SetGold report nothing,
        // so their wrappers return true.
        std::function<bool(UserStorage&)> op;
        bool result;
        int goldAfter;
        Notes notes;
    };
    const auto add = [](int v) {
        // The amount is captured by value because the returned function runs long after the outer
        // lambda's parameter is gone.
        return [v](UserStorage& s) {
            s.AddGold(v);
            return true;
        };
    };
    const auto set = [](int v) {
        return [v](UserStorage& s) {
            s.SetGold(v);
            return true;
        };
    };
    const auto remove = [](int v) { return [v](UserStorage& s) { return s.TryRemoveGold(v); }; };
    // Removal succeeds when the gold is at least the amount, so 400 of 400 passes and 400 of 399
    // does not. A negative amount passes the same test and adds: 10 with -5 removed gives 15.
    // AddGold and SetGold may leave gold below zero, and a sum beyond the int range stops at its
    // limit instead of wrapping.
    const Case cases[] = {
        {"TryRemoveGold(400) with 399", 399, remove(400), false, 399, {}},
        {"TryRemoveGold(400) with 400", 400, remove(400), true, 0, {"Gold 0"}},
        {"TryRemoveGold(150) with 400", 400, remove(150), true, 250, {"Gold 250"}},
        {"TryRemoveGold(0) with 0", 0, remove(0), true, 0, {"Gold 0"}},
        {"TryRemoveGold(-5) with 10 adds", 10, remove(-5), true, 15, {"Gold 15"}},
        {"TryRemoveGold(10) with -100", -100, remove(10), false, -100, {}},
        {"AddGold(-300) with 200", 200, add(-300), true, -100, {"Gold -100"}},
        {"AddGold(75) with 25", 25, add(75), true, 100, {"Gold 100"}},
        {"AddGold(0) with 5", 5, add(0), true, 5, {"Gold 5"}},
        {"AddGold past the top holds at the top",
         IntMax - 1,
         add(10),
         true,
         IntMax,
         {"Gold " + std::to_string(IntMax)}},
        {"AddGold past the bottom holds at the bottom",
         IntMin + 1,
         add(-10),
         true,
         IntMin,
         {"Gold " + std::to_string(IntMin)}},
        {"SetGold(25) with 999", 999, set(25), true, 25, {"Gold 25"}},
        {"SetGold(-7) with 0", 0, set(-7), true, -7, {"Gold -7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Have(WithGold(c.gold));
        _notes.clear();
        _writesAtNote.clear();
        // Writes from earlier cases are still counted, so the checks below look at the difference
        // from this value.
        const int writes = Writes();

        EXPECT_EQ(c.op(_storage), c.result);
        EXPECT_EQ(_storage.User().Gold, c.goldAfter);
        EXPECT_EQ(_notes, c.notes);
        // An operation that succeeds notifies and writes even when the number stays the same, as
        // AddGold(0) does. A refused removal does neither.
        const bool changed = !c.notes.empty();
        EXPECT_EQ(Writes(), writes + (changed ? 1 : 0));
        if (changed) {
            // _writesAtNote holds the write count seen at each notification. Finding the baseline
            // there means the handler ran before this operation's write was counted.
            EXPECT_EQ(_writesAtNote, std::vector<int>{writes}) << "notified before the write started";
            EXPECT_EQ(Stored(), WithGold(c.goldAfter).ToJson());
        }
        Settle();
    }
}

TEST_F(UserStorageTest, AddStarsNeverGoesBelowZero) {
    struct Case {
        int stars;
        int value;
        int after;
    };
    // Stars are held between 0 and the largest int: 10 with -15 gives 0 rather than -5, and IntMax
    // with 1 stays at IntMax. The last case adds the smallest int to 3 and also ends at 0.
    const Case cases[] = {{10, -15, 0}, {10, -10, 0}, {10, -3, 7},         {10, 5, 15},
                          {0, -1, 0},   {0, 0, 0},    {IntMax, 1, IntMax}, {3, IntMin, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, AddStars(" + std::to_string(c.value) + ")");
        Have(WithStars(c.stars));
        _notes.clear();
        const int writes = Writes();
        _storage.AddStars(c.value);
        EXPECT_EQ(_storage.User().Stars, c.after);
        EXPECT_EQ(_notes, Notes{"Stars " + std::to_string(c.after)});
        // The write and the notification happen even when the total does not move, as with 0 stars
        // and a value of -1.
        EXPECT_EQ(Writes(), writes + 1);
        EXPECT_EQ(Stored(), WithStars(c.after).ToJson());
    }
}

TEST_F(UserStorageTest, TryAddLevelOpensOneMoreLevelWhenTheLastOpenOneIsWon) {
    struct Case {
        int opened;
        int won;
        bool result;
        int after;
    };
    // Winning a level at or above the number opened opens exactly one more: with 3 opened, winning
    // level 7 gives 4, not 8. Winning a lower level, or passing zero or a negative number, changes
    // nothing and writes nothing.
    const Case cases[] = {
        {3, 3, true, 4},  {3, 2, false, 3},  {3, 7, true, 4},      {1, 1, true, 2},
        {1, 0, false, 1}, {3, -5, false, 3}, {5, IntMax, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.opened) + " opened, TryAddLevel(" + std::to_string(c.won) + ")");
        Have(WithLevels(c.opened));
        _notes.clear();
        const int writes = Writes();
        EXPECT_EQ(_storage.TryAddLevel(c.won), c.result);
        EXPECT_EQ(_storage.User().OpenedLevels, c.after);
        EXPECT_EQ(Writes(), writes + (c.result ? 1 : 0));
        EXPECT_TRUE(_notes.empty());
        Settle();
    }
}

TEST_F(UserStorageTest, BoosterOperationsFlipOwnershipAndWriteWithoutNotifying) {
    struct Case {
        const char* name;
        UserData before;
        std::function<bool(UserStorage&)> op;
        bool result;
        UserData after;
        int writes;
    };
    const auto use = [](HelpType t) { return [t](UserStorage& s) { return s.TryUserHelp(t); }; };
    const auto add = [](HelpType t) {
        return [t](UserStorage& s) {
            s.AddHelp(t);
            return true;
        };
    };
    const auto has = [](HelpType t) { return [t](UserStorage& s) { return s.HasHelp(t); }; };
    // Using an owned booster clears its flag and writes once, and using one that is not owned
    // returns false without a write. AddHelp writes even if the booster is already owned, while
    // HasHelp only reads.
    const Case cases[] = {
        {"TryUserHelp(Freeze) with Freeze owned", Owning({HelpType::Freeze}), use(HelpType::Freeze), true,
         Owning({}), 1},
        {"TryUserHelp(Freeze) without it", Owning({HelpType::Magnet}), use(HelpType::Freeze), false,
         Owning({HelpType::Magnet}), 0},
        {"AddHelp(Compass) already owned", Owning({HelpType::Compass}), add(HelpType::Compass), true,
         Owning({HelpType::Compass}), 1},
        {"AddHelp(Backlight)", Owning({}), add(HelpType::Backlight), true, Owning({HelpType::Backlight}), 1},
        {"HasHelp(Magnet) owned", Owning({HelpType::Magnet}), has(HelpType::Magnet), true,
         Owning({HelpType::Magnet}), 0},
        {"HasHelp(Magnet) not owned", Owning({HelpType::Freeze}), has(HelpType::Magnet), false,
         Owning({HelpType::Freeze}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Have(c.before);
        _notes.clear();
        const int writes = Writes();
        EXPECT_EQ(c.op(_storage), c.result);
        EXPECT_EQ(_storage.User(), c.after);
        EXPECT_EQ(Writes(), writes + c.writes);
        EXPECT_TRUE(_notes.empty());
        Settle();
    }
}

TEST_F(UserStorageTest, ABoosterSpentOnceCannotBeSpentAgain) {
    Have(Owning({HelpType::Freeze}));
    EXPECT_TRUE(_storage.TryUserHelp(HelpType::Freeze));
    EXPECT_FALSE(_storage.TryUserHelp(HelpType::Freeze));
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(Stored(), Owning({}).ToJson());
}

TEST_F(UserStorageTest, BoosterLookupTakesTheFirstEntryOfThatType) {
    UserData user = Owning({});
    // The default list already has a Magnet entry that is not owned, so this adds a second, owned
    // one behind it. The lookup stops at the first, which is why HasHelp answers false and AddHelp
    // sets the flag at index 0.
    user.Helps->push_back({HelpType::Magnet, true});
    Have(user);
    EXPECT_FALSE(_storage.HasHelp(HelpType::Magnet));
    _storage.AddHelp(HelpType::Magnet);
    EXPECT_TRUE((*_storage.User().Helps)[0].Has);
}

// Covers both ways an entry can be absent: no list at all, and a list without Compass. The lookup
// must throw before anything is changed, so the write count is still 0 after all six runs.
TEST_F(UserStorageTest, BoosterOperationsFailWithoutAnEntryOfThatType) {
    UserData noArray = DefaultProfile();
    noArray.Helps.reset();
    UserData noCompass = DefaultProfile();
    noCompass.Helps = std::vector<Help>{{HelpType::Magnet, true}, {HelpType::Freeze, true}};
    const std::function<void(UserStorage&)> ops[] = {
        [](UserStorage& s) { s.AddHelp(HelpType::Compass); },
        [](UserStorage& s) { s.HasHelp(HelpType::Compass); },
        [](UserStorage& s) { s.TryUserHelp(HelpType::Compass); },
    };
    for (const UserData& user : {noArray, noCompass}) {
        for (const auto& op : ops) {
            SCOPED_TRACE(user.ToJson());
            Have(user);
            EXPECT_THROW(op(_storage), MissingObjectError);
            EXPECT_EQ(_storage.User(), user);
            EXPECT_EQ(Writes(), 0);
        }
    }
}

// Shares the bed but never puts a profile in place, so its tests see the storage as it is before a
// load.
class UserStorageBeforeLoad : public UserStorageBed {};

// Each operation must look for the profile before it does anything else. A notification, a write
// or a recovery stamp left behind here would mean that a side effect ran ahead of that check.
TEST_F(UserStorageBeforeLoad, EveryOperationOnTheProfileFailsAndChangesNothing) {
    const std::function<void(UserStorage&)> ops[] = {
        [](UserStorage& s) { s.User(); },
        [](UserStorage& s) { s.AddGold(1); },
        [](UserStorage& s) { s.SetGold(1); },
        [](UserStorage& s) { s.TryRemoveGold(0); },
        [](UserStorage& s) { s.AddStars(1); },
        [](UserStorage& s) { s.AddHelp(HelpType::Magnet); },
        [](UserStorage& s) { s.HasHelp(HelpType::Magnet); },
        [](UserStorage& s) { s.TryUserHelp(HelpType::Magnet); },
        [](UserStorage& s) { s.TryAddLevel(1); },
        [](UserStorage& s) { s.AddHealth(-1); },
        [](UserStorage& s) { s.CheckHealth(); },
    };
    for (std::size_t i = 0; i < std::size(ops); ++i) {
        SCOPED_TRACE("operation " + std::to_string(i));
        EXPECT_THROW(ops[i](_storage), MissingObjectError);
        EXPECT_FALSE(_storage.HasUser());
    }
    EXPECT_TRUE(_notes.empty());
    EXPECT_EQ(Writes(), 0);
    EXPECT_FALSE(_prefs.HasKey(UserStorage::HealthRecoveryKey));
    // These two do not need a profile: without one, health counts as not full and the recovery
    // time is still 30 minutes.
    EXPECT_FALSE(_storage.IsFullHealth());
    EXPECT_EQ(_storage.GetRecoveryMinute(), 30);
}

// Save does not throw at the caller. The missing profile becomes a failure of the task it starts,
// and so ends up in the log.
TEST_F(UserStorageBeforeLoad, SaveWritesNothingAndLogsWhy) {
    _storage.Save();
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(_log.Starting("E: "),
              (std::vector<std::string>{
                  "E: unhandled task failure: MissingObjectError: UserStorage: no profile is loaded"}));
}

TEST_F(UserStorageTest, TwoChangesInARowMakeTwoWritesTheSecondCarryingBoth) {
    Have(DefaultProfile());
    _storage.AddGold(10);
    _storage.AddStars(2);
    // Both writes are counted before Settle, so neither waits for the other or gets merged with
    // it. Each holds the profile as it was at its own call: gold 10 alone first, then gold 10 with
    // 2 stars.
    EXPECT_EQ(Writes(), 2);
    Settle();
    UserData first = WithGold(10);
    UserData both = first;
    both.Stars = 2;
    EXPECT_EQ(_log.Starting("I: Saved data"),
              (std::vector<std::string>{SavedLine(first.ToJson()), SavedLine(both.ToJson())}));
    EXPECT_EQ(Stored(), both.ToJson());
}

TEST_F(UserStorageTest, WithNoHandlerTheOperationsStillChangeAndWrite) {
    // This also removes the bed's own recording handlers, so the events are raised with nobody
    // listening.
    _storage.OnGoldChanged.Clear();
    _storage.OnStarChanged.Clear();
    _storage.OnHealthChanged.Clear();
    Have(DefaultProfile());
    _storage.AddGold(5);
    _storage.SetGold(8);
    EXPECT_TRUE(_storage.TryRemoveGold(3));
    _storage.AddStars(4);
    _storage.AddHealth(-1);
    // Five changes make five writes. Gold goes 0 to 5, is set to 8 and drops to 5; stars reach 4,
    // and health falls from 5 to 4.
    EXPECT_EQ(Writes(), 5);
    UserData expected = DefaultProfile();
    expected.Gold = 5;
    expected.Stars = 4;
    expected.Health = 4;
    EXPECT_EQ(_storage.User(), expected);
    EXPECT_EQ(Stored(), expected.ToJson());
}

TEST_F(UserStorageTest, AHandlerMayChangeTheProfileAgainAndItsWriteGoesFirst) {
    Have(WithGold(0));
    bool once = false;
    _storage.OnGoldChanged.Subscribe(engine::Delegate<void(int)>::Of(&once, [&](int gold) {
        // The flag is set before the nested call, so the notification raised by that call does not
        // start another one. With 5 gold the handler adds 50, which makes 55.
        if (!std::exchange(once, true))
            _storage.AddGold(gold * 10);
    }));
    _storage.AddGold(5);
    // Outer raise: "Gold 5"; the inner call raises "Gold 55" and writes before the outer write.
    EXPECT_EQ(_notes, (Notes{"Gold 5", "Gold 55"}));
    // Both notifications come before any write, because the inner AddGold runs while the outer one
    // is still notifying.
    EXPECT_EQ(_writesAtNote, (std::vector<int>{0, 0}));
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(_storage.User().Gold, 55);
    Settle();
    // The outer write takes the profile only after its handlers return, so it carries 55 as well,
    // not the 5 it had set itself.
    EXPECT_EQ(_log.Starting("I: Saved data"),
              (std::vector<std::string>{SavedLine(WithGold(55).ToJson()), SavedLine(WithGold(55).ToJson())}));
}

TEST_F(UserStorageTest, AFailedWriteReachesTheLogNotTheCaller) {
    Have(DefaultProfile());
    _cloud.Faults().FailNext(engine::CloudCall::Save, 1, "offline");
    EXPECT_NO_THROW(_storage.AddGold(10));
    EXPECT_EQ(Stored(), "");
    // A failed write does not undo the change in memory. The next change writes the whole profile,
    // so 10 + 1 = 11 reaches the store and the lost write is made good.
    EXPECT_EQ(_storage.User(), WithGold(10));
    EXPECT_EQ(_log.Starting("E: "),
              (std::vector<std::string>{"E: unhandled task failure: CloudError: offline"}));
    _storage.AddGold(1);
    EXPECT_EQ(Stored(), WithGold(11).ToJson());
}

// Other tests lean on this: putting a profile in place adds no write and no note, so a test that
// makes a single setup can compare with plain totals.
TEST_F(UserStorageTest, SetUserReplacesTheProfileWithoutWritingOrNotifying) {
    EXPECT_FALSE(_storage.HasUser());
    Have(WithGold(599));
    EXPECT_TRUE(_storage.HasUser());
    EXPECT_EQ(_storage.User().Gold, 599);
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(_notes.empty());
}

} // namespace
