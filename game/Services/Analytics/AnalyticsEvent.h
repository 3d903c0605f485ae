#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// One analytics report: an event name, one parameter and one value. Its text form is a
// one-member JSON object, {"<param>":"<value>"}. Only the six kinds are constructed.
class AnalyticsEvent {
  public:
    // A missing value (std::nullopt) is written as the empty string.
    AnalyticsEvent(std::string param, std::optional<std::string> value);
    AnalyticsEvent(std::string param, std::optional<std::string> value, std::string eventName);
    virtual ~AnalyticsEvent() = default;

    // The JSON text: ConvertToJson(param, value).
    virtual std::string ToString() const;
    virtual std::string GetEventName() const;

    // Empty until a kind's constructor sets it.
    const std::string& EventName() const { return _eventName; }
    const std::string& Param() const { return _param; }
    const std::optional<std::string>& Value() const { return _value; }

    // {"key":"value"} with no blanks. Quotation mark, reverse solidus and control characters
    // (U+0000..U+001F) are escaped; every other byte, UTF-8 of any script, passes unchanged.
    static std::string ConvertToJson(std::string_view key, const std::optional<std::string>& value);

  protected:
    void SetEventName(std::string eventName) { _eventName = std::move(eventName); }

  private:
    std::string _param;
    std::optional<std::string> _value;
    std::string _eventName;
};

} // namespace game
