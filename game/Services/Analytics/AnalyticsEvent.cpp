/*
 * Holds one parameter and value and renders them as a one-member JSON object. ToString hands the
 * stored pair to ConvertToJson, which writes key and value through the same escaping helper. The
 * event name is kept apart and is not part of the JSON.
 */
#include "game/Services/Analytics/AnalyticsEvent.h"

namespace game {
namespace {

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            // Where char is signed, a UTF-8 byte such as 0xC3 is negative; without this cast it
            // would fail the test below and be escaped as a control character.
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20) {
                out += c; // UTF-8 lead and continuation bytes are all >= 0x80
            } else {
                out += "\\u00";
                out += Hex[byte >> 4];
                out += Hex[byte & 0xF];
            }
        }
        }
    }
    out += '"';
}

} // namespace

AnalyticsEvent::AnalyticsEvent(std::string param, std::optional<std::string> value)
    : _param(std::move(param)), _value(std::move(value)) {}

AnalyticsEvent::AnalyticsEvent(std::string param, std::optional<std::string> value, std::string eventName)
    : _param(std::move(param)), _value(std::move(value)), _eventName(std::move(eventName)) {}

std::string AnalyticsEvent::ToString() const {
    return ConvertToJson(_param, _value);
}

std::string AnalyticsEvent::GetEventName() const {
    return _eventName;
}

std::string AnalyticsEvent::ConvertToJson(std::string_view key, const std::optional<std::string>& value) {
    std::string json = "{";
    AppendJsonString(json, key);
    json += ':';
    AppendJsonString(json, value ? std::string_view(*value) : std::string_view());
    json += '}';
    return json;
}

} // namespace game
