/*
 * Converts the player's profile to and from JSON text. FromJson parses the text, finds the field
 * for each member with FindField and lets ReadMember store it through a reader for its type; a
 * reader that cannot convert a value throws with the member's path. ToJson writes one fixed shape,
 * while the readers accept several forms of a value. A name's position in a Fields array is its
 * case number in the matching switch, so the two must change together.
 */
#include "game/UserStorage/UserData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Folds only A to Z, so the result does not depend on the locale; other bytes must be equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The field a member names: an exact match wins over one that differs only in letter case.
template <std::size_t N>
int FindField(std::string_view member, const std::array<std::string_view, N>& fields) {
    for (std::size_t i = 0; i < N; ++i)
        if (fields[i] == member)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < N; ++i)
        if (EqualsIgnoringCase(fields[i], member))
            return static_cast<int>(i);
    // Matches no case in the callers' switches, so an unknown member is skipped.
    return -1;
}

[[noreturn]] void Fail(const std::string& field, std::string_view expected, const Json& got) {
    // Numbers and texts are quoted as stored; other values give only their type name, which keeps
    // a whole object or array out of the message.
    const std::string shown = got.is_number() || got.is_string() ? got.dump() : std::string(got.type_name());
    throw UserDataFormatError("UserData: '" + field + "' must be " + std::string(expected) + ", got " +
                              shown);
}

std::optional<std::int32_t> FitInt(long double n) {
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    // These tests must come before the cast, since converting a floating value that does not fit
    // the integer type is undefined. 5.0 passes; 5.5, 2147483648 and infinity give nullopt.
    if (!std::isfinite(n) || n != std::trunc(n) || n < Min || n > Max)
        return std::nullopt;
    return static_cast<std::int32_t>(n);
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal integer in a text, with an optional sign and surrounding blanks ("120", " -5 ").
std::optional<std::int32_t> ParseIntText(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1); // from_chars takes '-' only: "+-5" stays refused
    std::int32_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be used up: "12x" reads 12 but stops early and is refused, and
    // "3000000000" fails with a range error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

// What the usual serializers still accept as an integer: a whole number, a float with no
// fraction (5.0) or a text holding a decimal integer ("120"); anything out of range fails.
std::optional<std::int32_t> ToInt(const Json& value) {
    // Unsigned has to be asked first, because is_number_integer is true for unsigned values too.
    // Read as signed, 18446744073709551615 would become -1 and pass the range check.
    if (value.is_number_unsigned())
        return FitInt(static_cast<long double>(value.get<std::uint64_t>()));
    if (value.is_number_integer())
        return FitInt(static_cast<long double>(value.get<std::int64_t>()));
    if (value.is_number_float())
        return FitInt(static_cast<long double>(value.get<double>()));
    if (value.is_string())
        return ParseIntText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::int32_t ReadInt(const Json& value, const std::string& field) {
    if (const auto n = ToInt(value))
        return *n;
    Fail(field, "a 32-bit integer", value);
}

// true and false, a number (anything but 0 is true) or the text "true" or "false" in any case.
bool ReadBool(const Json& value, const std::string& field) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string()) {
        const std::string_view text = Trim(value.get_ref<const std::string&>());
        if (EqualsIgnoringCase(text, "true"))
            return true;
        if (EqualsIgnoringCase(text, "false"))
            return false;
    }
    Fail(field, "true or false", value);
}

// The number, or the kind's declared name in any letter case ("Freeze").
HelpType ReadHelpType(const Json& value, const std::string& field) {
    // Names are tried before numbers, and the index of the name becomes the enum value, so the
    // name list must stay in enum order from 0.
    if (value.is_string()) {
        const std::string_view text = Trim(value.get_ref<const std::string&>());
        const auto& names = engine::EnumNames<HelpType>::Names;
        for (std::size_t i = 0; i < std::size(names); ++i)
            if (EqualsIgnoringCase(names[i], text))
                return static_cast<HelpType>(i);
    }
    // A text that is no name may still hold a number: "2" gives Compass. The number is not
    // compared with the declared kinds, so 7 is kept as 7.
    if (const auto n = ToInt(value))
        return static_cast<HelpType>(*n);
    Fail(field, "a booster kind (its number or name)", value);
}

Help ReadHelp(const Json& value, const std::string& field) {
    if (!value.is_object())
        Fail(field, "an object", value);
    static constexpr std::array<std::string_view, 2> Fields = {"Type", "Has"};
    // Starts as Magnet, not owned; a member the entry lacks keeps that value.
    Help help;
    for (const auto& [name, member] : value.items()) {
        switch (FindField(name, Fields)) {
        case 0:
            help.Type = ReadHelpType(member, field + ".Type");
            break;
        case 1:
            help.Has = ReadBool(member, field + ".Has");
            break;
        default:
            break;
        }
    }
    return help;
}

std::optional<std::vector<Help>> ReadHelps(const Json& value) {
    // Null and an empty array stay distinct: null gives no list, [] a list without entries.
    if (value.is_null())
        return std::nullopt;
    if (!value.is_array())
        Fail("Helps", "an array or null", value);
    std::vector<Help> helps;
    helps.reserve(value.size());
    // The index becomes part of the path, so a bad flag in the third entry is reported as
    // Helps[2].Has.
    for (std::size_t i = 0; i < value.size(); ++i)
        helps.push_back(ReadHelp(value[i], "Helps[" + std::to_string(i) + "]"));
    return helps;
}

void ReadMember(UserData& user, int field, const Json& value) {
    switch (field) {
    case 0:
        user.Gold = ReadInt(value, "Gold");
        break;
    case 1:
        user.Stars = ReadInt(value, "Stars");
        break;
    case 2:
        user.IsAdsRemove = ReadBool(value, "IsAdsRemove");
        break;
    case 3:
        user.Health = ReadInt(value, "Health");
        break;
    case 4:
        user.OpenedLevels = ReadInt(value, "OpenedLevels");
        break;
    case 5:
        user.Helps = ReadHelps(value);
        break;
    default:
        break;
    }
}

} // namespace

std::string UserData::ToJson() const {
    // The ordered JSON type keeps insertion order, so these assignments fix the order of members
    // in the text.
    Json json;
    json["Gold"] = Gold;
    json["Stars"] = Stars;
    json["IsAdsRemove"] = IsAdsRemove;
    json["Health"] = Health;
    json["OpenedLevels"] = OpenedLevels;
    // Set first so that the member is present even without a list; an empty list then turns it
    // into [].
    json["Helps"] = nullptr;
    if (Helps) {
        json["Helps"] = Json::array();
        for (const Help& help : *Helps)
            json["Helps"].push_back({{"Type", static_cast<std::int32_t>(help.Type)}, {"Has", help.Has}});
    }
    return json.dump();
}

UserData UserData::FromJson(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        // Not only syntax: a number beyond any range (1e400) fails here too.
        throw UserDataFormatError(std::string("UserData: not JSON: ") + e.what());
    }
    if (!json.is_object())
        Fail("the stored text", "an object", json);
    static constexpr std::array<std::string_view, 6> Fields = {"Gold",   "Stars",        "IsAdsRemove",
                                                               "Health", "OpenedLevels", "Helps"};
    // Filled locally and returned only when every member was read, so a failure never hands out a
    // half-read profile.
    UserData user;
    try {
        // Members come in document order. If both "gold" and "Gold" are present, they reach the
        // same field and the later one stays.
        for (const auto& [name, value] : json.items())
            ReadMember(user, FindField(name, Fields), value);
    } catch (const Json::exception& e) {
        // Gives library errors the same type as the readers' own errors, which are not Json
        // exceptions and pass this handler unchanged.
        throw UserDataFormatError(std::string("UserData: unreadable member: ") + e.what());
    }
    return user;
}

const Help* UserData::FindHelp(HelpType type) const {
    if (!Helps)
        return nullptr;
    // With two entries of one kind the first is found. The pointer leads into the vector, so it
    // must not be kept across a change of the list.
    const auto found =
        std::find_if(Helps->begin(), Helps->end(), [type](const Help& h) { return h.Type == type; });
    return found == Helps->end() ? nullptr : &*found;
}

} // namespace game
