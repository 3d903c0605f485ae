/*
 * Checks how the desktop bridge derives a country from locale environment variables, and how the
 * fake bridge used in its place answers. The variables come from an injected lookup function, so
 * the real environment of the machine plays no part.
 */
#include "engine/platform/locale/DesktopLocaleBridge.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/locale/FakeLocaleBridge.h"
#include "engine/platform/locale/LocaleBridgeError.h"

namespace engine {
namespace {

// The map is captured by value, since the returned function outlives the argument. A missing name
// gives nullopt, which keeps unset apart from set.
DesktopLocaleBridge::Environment Env(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        const auto it = values.find(name);
        if (it == values.end())
            return std::nullopt;
        return it->second;
    };
}

TEST(DesktopLocaleBridge, TheCountryIsTheLocaleNamesTerritory) {
    struct Case {
        const char* locale;
        const char* country;
    } cases[] = {
        {"ru_RU.UTF-8", "RU"},
        {"en_US", "US"},
        {"be_BY.UTF-8", "BY"},
        {"de_DE@euro", "DE"},
        {"kk_KZ.UTF-8@x", "KZ"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"ru", ""},
        {"", ""},
        {"es_419.UTF-8", "419"},
    };
    // The territory is what follows the underscore, up to a dot or an at sign: kk_KZ.UTF-8@x gives
    // KZ. It need not be letters, as 419 shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DesktopLocaleBridge::CountryOf(c.locale), c.country);
    }
}

TEST(DesktopLocaleBridge, LcAllThenLcMessagesThenLangAndEmptyOnesAreSkipped) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* country;
    } cases[] = {
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_US"}, {"LANG", "de_DE"}}, "RU"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US"}, {"LANG", "de_DE"}}, "US"},
        {{{"LANG", "de_DE.UTF-8"}}, "DE"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{}, ""},
    };
    // A locale of C in LC_ALL still counts as set, so LANG is not consulted and DE is not the
    // answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(DesktopLocaleBridge::ActiveLocale(Env(c.env)));
        DesktopLocaleBridge bridge(std::nullopt, Env(c.env));
        EXPECT_EQ(bridge.DefaultCountry(), c.country);
        EXPECT_EQ(bridge.CultureRegion(), c.country);
    }
}

TEST(DesktopLocaleBridge, TheRegionOverrideIsAnsweredAsGivenForTheDefaultLocaleOnly) {
    // The override is returned without changing its case and affects DefaultCountry alone;
    // CultureRegion still reads GB from LANG.
    DesktopLocaleBridge bridge(std::string("ru"), Env({{"LANG", "en_GB.UTF-8"}}));
    EXPECT_EQ(bridge.DefaultCountry(), "ru");
    EXPECT_EQ(bridge.CultureRegion(), "GB");
    DesktopLocaleBridge empty(std::string(""), Env({{"LANG", "ru_RU.UTF-8"}}));
    EXPECT_EQ(empty.DefaultCountry(), "");
}

TEST(FakeLocaleBridge, AnswersItsCountryOrFailsOnDemandAndCountsQuestions) {
    FakeLocaleBridge bridge("KZ");
    EXPECT_EQ(bridge.DefaultCountry(), "KZ");
    bridge.FailWith("no java.util.Locale");
    EXPECT_THROW(bridge.DefaultCountry(), LocaleBridgeError);
    EXPECT_THROW(bridge.CultureRegion(), LocaleBridgeError);
    // Setting a country also ends the failure mode.
    bridge.SetCountry("RU");
    EXPECT_EQ(bridge.DefaultCountry(), "RU");
    // The two calls that threw are counted along with the two that answered.
    EXPECT_EQ(bridge.Calls(), 4);
}

} // namespace
} // namespace engine
