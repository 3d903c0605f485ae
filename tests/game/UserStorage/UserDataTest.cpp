/*
 * Pins down the JSON form of the player's record in both directions. Writing is compared with
 * exact text, while reading is looser: it ignores letter case and unknown members, fills in
 * missing ones and converts some values of another type. Text that cannot be converted has to
 * raise UserDataFormatError with a message that names the member. The builders below supply
 * records that several tests share, and most comparisons use the equality of whole records, so an
 * unexpected change in another member fails too.
 */
#include "game/UserStorage/UserData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/UserStorage/Help.h"
#include "game/UserStorage/HelpType.h"

namespace {

using game::Help;
using game::HelpType;
using game::UserData;
using game::UserDataFormatError;

// A new player's profile, as the profile service builds it.
UserData MakeDefaultUser() {
    // A fresh record has no lives, no opened levels and no Helps, so the values of a new player
    // have to be filled in here.
    UserData user;
    user.Gold = 0;
    user.Stars = 0;
    user.IsAdsRemove = false;
    user.Health = 5;
    user.OpenedLevels = 1;
    // The entries follow the enum's numbers, so an index equals its kind: Helps[1] is Freeze,
    // which WithFreezeOwned relies on.
    user.Helps = std::vector<Help>{{HelpType::Magnet, false},
                                   {HelpType::Freeze, false},
                                   {HelpType::Compass, false},
                                   {HelpType::Backlight, false}};
    return user;
}

UserData WithFreezeOwned() {
    UserData user = MakeDefaultUser();
    user.Gold = 120;
    user.Stars = 7;
    user.Health = 3;
    user.OpenedLevels = 4;
    (*user.Helps)[1].Has = true;
    return user;
}

// The 32-bit limits, -1 lives and 0 levels all have to survive a write and a read, so the record
// checks that a number fits its type and not that it makes sense in the game.
UserData Extremes() {
    UserData user;
    user.Gold = std::numeric_limits<std::int32_t>::min();
    user.Stars = std::numeric_limits<std::int32_t>::max();
    user.IsAdsRemove = true;
    user.Health = -1;
    user.OpenedLevels = 0;
    // An empty list is not the same as no list: this one is written as [], while an unset one is
    // written as null.
    user.Helps = std::vector<Help>{};
    return user;
}

TEST(UserData, NewRecordSetsNothing) {
    const UserData user;
    EXPECT_EQ(user.Gold, 0);
    EXPECT_EQ(user.Stars, 0);
    EXPECT_FALSE(user.IsAdsRemove);
    EXPECT_EQ(user.Health, 0);
    EXPECT_EQ(user.OpenedLevels, 0);
    EXPECT_FALSE(user.Helps.has_value());
    // These are also the values an entry gets for members its text leaves out.
    EXPECT_EQ(Help{}, (Help{HelpType::Magnet, false}));
}

TEST(UserData, WritesTheExactCompactTextInFieldOrder) {
    struct Case {
        const char* name;
        UserData user;
        std::string text;
    };
    const Case cases[] = {
        {"default profile", MakeDefaultUser(),
         R"({"Gold":0,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[{"Type":0,"Has":false},)"
         R"({"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})"},
        {"freeze owned", WithFreezeOwned(),
         R"({"Gold":120,"Stars":7,"IsAdsRemove":false,"Health":3,"OpenedLevels":4,"Helps":[{"Type":0,"Has":false},)"
         R"({"Type":1,"Has":true},{"Type":2,"Has":false},{"Type":3,"Has":false}]})"},
        {"new record", UserData{},
         R"({"Gold":0,"Stars":0,"IsAdsRemove":false,"Health":0,"OpenedLevels":0,"Helps":null})"},
        {"extremes and an empty array", Extremes(),
         R"({"Gold":-2147483648,"Stars":2147483647,"IsAdsRemove":true,"Health":-1,"OpenedLevels":0,"Helps":[]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole text is compared, so a change in member order or spacing fails as well as a
        // wrong value.
        EXPECT_EQ(c.user.ToJson(), c.text);
        EXPECT_EQ(UserData::FromJson(c.text), c.user) << "reads back equal";
    }
}

TEST(UserData, NegativeGoldReadsBackUnchanged) {
    UserData user = MakeDefaultUser();
    user.Gold = -100;
    const std::string text = user.ToJson();
    // The comma is part of the search, so a longer number such as -1000 would not match.
    EXPECT_NE(text.find(R"("Gold":-100,)"), std::string::npos) << text;
    EXPECT_EQ(UserData::FromJson(text).Gold, -100);
}

TEST(UserData, ReadsMembersByNameIgnoringCaseAndSkipsUnknownOnes) {
    struct Case {
        const char* name;
        std::string text;
        UserData expected;
    };
    UserData caseFolded = MakeDefaultUser();
    caseFolded.Gold = 9;
    caseFolded.IsAdsRemove = true;
    (*caseFolded.Helps)[3].Has = true;
    // Missing members take the values of a fresh record and not those of a new player: {"Stars":3}
    // gives 0 lives, not 5.
    UserData partial;
    partial.Stars = 3;
    UserData shortHelps;
    // The second entry in the text has no Type and so becomes Magnet, kind 0. The list keeps its
    // order and its length of two; it is neither sorted nor filled up to the four kinds.
    shortHelps.Helps = std::vector<Help>{{HelpType::Compass, false}, {HelpType::Magnet, true}};
    const Case cases[] = {
        {"empty object", "{}", UserData{}},
        {"null Helps", R"({"Helps":null})", UserData{}},
        {"only some members", R"({"Stars":3})", partial},
        {"other letter case",
         R"({"gold":9,"STARS":0,"isadsremove":true,"Health":5,"openedLevels":1,)"
         R"("helps":[{"type":0,"has":false},{"TYPE":1,"HAS":false},{"Type":2,"Has":false},{"tYpE":3,"hAs":true}]})",
         caseFolded},
        {"unknown members of any shape",
         R"({"Version":2,"Gold":9,"Extra":{"a":[1,2]},"Stars":0,"IsAdsRemove":true,"Health":5,"OpenedLevels":1,)"
         R"("Helps":[{"Type":0,"Has":false,"Count":4},{"Type":1,"Has":false},{"Type":2,"Has":false},)"
         R"({"Type":3,"Has":true}],"Nothing":null})",
         caseFolded},
        {"members out of order, blanks between tokens",
         "{ \"Helps\" : [ {\"Has\":false,\"Type\":2}, {\"Has\":true} ] }", shortHelps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UserData::FromJson(c.text), c.expected);
    }
}

TEST(UserData, TextThatIsNotARecordThrowsNamingTheMember) {
    struct Case {
        std::string text;
        std::string inMessage;
    };
    // The rows go from text that does not parse, through JSON whose top level is no object, to
    // single members of the wrong type or range. 2147483648 and -2147483649 lie one step outside
    // the 32-bit range. A number like 1e400, too large even for a double, is already refused as
    // "not JSON", while 99999999999999999999999 parses and gets the member's own message. Indexes
    // in messages count from 0, so the 5 after one good entry is 'Helps[1]'.
    const Case cases[] = {
        {"", "not JSON"},
        {"user", "not JSON"},
        {R"({"Gold":)", "not JSON"},
        {"{} {}", "not JSON"},
        {"[]", "an object"},
        {"null", "an object"},
        {R"("{\"Gold\":1}")", "an object"},
        {R"({"Gold":"5.0"})", R"('Gold' must be a 32-bit integer, got "5.0")"},
        {R"({"Gold":""})", "'Gold' must be a 32-bit integer"},
        {R"({"Gold":"12abc"})", "'Gold' must be a 32-bit integer"},
        {R"({"Gold":"+-5"})", "'Gold' must be a 32-bit integer"},
        {R"({"Gold":"2147483648"})", "'Gold' must be a 32-bit integer"},
        {R"({"Stars":1.5})", "'Stars' must be a 32-bit integer, got 1.5"},
        {R"({"Stars":3e9})", "'Stars' must be a 32-bit integer"},
        {R"({"Health":null})", "'Health' must be a 32-bit integer, got null"},
        {R"({"Health":true})", "'Health' must be a 32-bit integer, got boolean"},
        {R"({"OpenedLevels":2147483648})", "'OpenedLevels' must be a 32-bit integer, got 2147483648"},
        {R"({"OpenedLevels":99999999999999999999999})", "'OpenedLevels' must be a 32-bit integer"},
        {R"({"Gold":-2147483649})", "'Gold' must be a 32-bit integer, got -2147483649"},
        {R"({"Gold":1e400})", "not JSON"},
        {R"({"Gold":-1e400})", "not JSON"},
        {R"({"IsAdsRemove":"yes"})", "'IsAdsRemove' must be true or false"},
        {R"({"IsAdsRemove":null})", "'IsAdsRemove' must be true or false"},
        {R"({"Helps":{}})", "'Helps' must be an array or null"},
        {R"({"Helps":[{"Type":0},5]})", "'Helps[1]' must be an object"},
        {R"({"Helps":[null]})", "'Helps[0]' must be an object"},
        {R"({"Helps":[{"Type":"Hammer"}]})", "'Helps[0].Type' must be a booster kind"},
        {R"({"Helps":[{"Type":null}]})", "'Helps[0].Type' must be a booster kind"},
        {R"({"Helps":[{"Has":"yes"}]})", "'Helps[0].Has' must be true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            UserData::FromJson(c.text);
            // Reached only if FromJson returned. The failure is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << "read without error";
        } catch (const UserDataFormatError& e) {
            // Looks for a fragment, so the rest of the message may be worded freely. An exception
            // of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
        }
    }
}

// The accepted side of the conversions. Text may carry blanks and one sign around a whole number,
// and a number with a fraction or exponent passes when its value is whole: 1.2e3 reads as 1200,
// while 1.5 is refused in the test above.
TEST(UserData, ReadsValuesTheUsualSerializersStillConvert) {
    struct Case {
        const char* text;
        UserData expected;
    };
    // Applies one change to a fresh record, so each row also states that the other members stay at
    // their defaults.
    const auto make = [](auto change) {
        UserData user;
        change(user);
        return user;
    };
    const auto helps = [](std::vector<Help> entries) {
        UserData user;
        user.Helps = std::move(entries);
        return user;
    };
    // The rows that give false or -0.0 expect the default value, so what they show is that the
    // text is accepted. A booster kind may be a name in any letter case, a number, or a number as
    // text: "2" is Compass and 1.0 is Freeze.
    const Case cases[] = {
        {R"({"Gold":"120"})", make([](UserData& u) { u.Gold = 120; })},
        {R"({"Gold":" -45 "})", make([](UserData& u) { u.Gold = -45; })},
        {R"({"Gold":"+7"})", make([](UserData& u) { u.Gold = 7; })},
        {R"({"Stars":"-2147483648"})",
         make([](UserData& u) { u.Stars = std::numeric_limits<std::int32_t>::min(); })},
        {R"({"Health":5.0})", make([](UserData& u) { u.Health = 5; })},
        {R"({"OpenedLevels":4e0,"Stars":-0.0})", make([](UserData& u) { u.OpenedLevels = 4; })},
        {R"({"Gold":1.2e3})", make([](UserData& u) { u.Gold = 1200; })},
        {R"({"Gold":2147483647.0})",
         make([](UserData& u) { u.Gold = std::numeric_limits<std::int32_t>::max(); })},
        {R"({"IsAdsRemove":1})", make([](UserData& u) { u.IsAdsRemove = true; })},
        {R"({"IsAdsRemove":0})", make([](UserData&) {})},
        {R"({"IsAdsRemove":"True"})", make([](UserData& u) { u.IsAdsRemove = true; })},
        {R"({"IsAdsRemove":" false "})", make([](UserData&) {})},
        {R"({"Helps":[{"Type":"Freeze","Has":true}]})", helps({{HelpType::Freeze, true}})},
        {R"({"Helps":[{"Type":"backlight","Has":"TRUE"},{"Type":"COMPASS"}]})",
         helps({{HelpType::Backlight, true}, {HelpType::Compass, false}})},
        {R"({"Helps":[{"Type":"2"},{"Type":1.0,"Has":1}]})",
         helps({{HelpType::Compass, false}, {HelpType::Freeze, true}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UserData::FromJson(c.text), c.expected);
    }
}

TEST(UserData, AProfileWithConvertedValuesKeepsEveryOtherMember) {
    const UserData user = UserData::FromJson(
        R"({"Gold":"120","Stars":7,"IsAdsRemove":false,"Health":5.0,"OpenedLevels":4,)"
        R"("Helps":[{"Type":"Magnet","Has":false},{"Type":"Freeze","Has":true},{"Type":2,"Has":false},{"Type":3,"Has":false}]})");
    UserData expected = WithFreezeOwned();
    // The shared record has 3 lives and the text above says 5.0, the one difference between them.
    expected.Health = 5;
    EXPECT_EQ(user, expected);
    // After the first read nothing of the loose form is left in the record, so writing and reading
    // it again has to give an equal one.
    EXPECT_EQ(UserData::FromJson(user.ToJson()), user) << "written back in the usual form";
}

// Saved profiles hold the number, and reading also accepts the name. Renumbering the enum would
// turn a stored Freeze, 1, into another booster, and renaming a kind would break text that spells
// it out.
TEST(UserData, HelpTypesKeepTheirNumbersAndNames) {
    struct Case {
        HelpType type;
        int number;
        const char* name;
    };
    const Case cases[] = {{HelpType::Magnet, 0, "Magnet"},
                          {HelpType::Freeze, 1, "Freeze"},
                          {HelpType::Compass, 2, "Compass"},
                          {HelpType::Backlight, 3, "Backlight"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.type), c.number);
        EXPECT_EQ(game::ToString(c.type), c.name);
    }
}

} // namespace
