#include "game/UserStorage/UserData.h"

#include <array>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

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
    return -1;
}

[[noreturn]] void Fail(const std::string& field, std::string_view expected, const Json& got) {
    const std::string shown = got.is_number() ? got.dump() : std::string(got.type_name());
    throw UserDataFormatError("UserData: '" + field + "' must be " + std::string(expected) + ", got " +
                              shown);
}

std::int32_t ReadInt(const Json& value, const std::string& field) {
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Max))
            return value.get<std::int32_t>();
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= Min && n <= Max)
            return static_cast<std::int32_t>(n);
    }
    Fail(field, "a 32-bit integer", value);
}

bool ReadBool(const Json& value, const std::string& field) {
    if (!value.is_boolean())
        Fail(field, "true or false", value);
    return value.get<bool>();
}

Help ReadHelp(const Json& value, const std::string& field) {
    if (!value.is_object())
        Fail(field, "an object", value);
    static constexpr std::array<std::string_view, 2> Fields = {"Type", "Has"};
    Help help;
    for (const auto& [name, member] : value.items()) {
        switch (FindField(name, Fields)) {
        case 0:
            help.Type = static_cast<HelpType>(ReadInt(member, field + ".Type"));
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
    if (value.is_null())
        return std::nullopt;
    if (!value.is_array())
        Fail("Helps", "an array or null", value);
    std::vector<Help> helps;
    helps.reserve(value.size());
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
    Json json;
    json["Gold"] = Gold;
    json["Stars"] = Stars;
    json["IsAdsRemove"] = IsAdsRemove;
    json["Health"] = Health;
    json["OpenedLevels"] = OpenedLevels;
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
    } catch (const Json::parse_error& e) {
        throw UserDataFormatError(std::string("UserData: not JSON: ") + e.what());
    }
    if (!json.is_object())
        Fail("the stored text", "an object", json);
    static constexpr std::array<std::string_view, 6> Fields = {"Gold",   "Stars",        "IsAdsRemove",
                                                               "Health", "OpenedLevels", "Helps"};
    UserData user;
    for (const auto& [name, value] : json.items())
        ReadMember(user, FindField(name, Fields), value);
    return user;
}

} // namespace game
