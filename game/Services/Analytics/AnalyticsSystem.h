#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Services/Analytics/AnalyticEventType.h"

namespace game {

class AnalyticsEvent;

// Hands analytics events to the SDK. Lives in the start-up scene and survives every load;
// every copy detaches and survives, and the first one created while no live one exists is
// Instance. Senders call AnalyticsSystem::Instance().SendEvent(event).
class AnalyticsSystem : public engine::Component {
  public:
    // The reporter in force. Throws MissingObjectError when none is alive, which is how a
    // sender fails when the start-up scene holds no reporter.
    static AnalyticsSystem& Instance();
    static bool HasInstance() { return static_cast<bool>(s_instance); }

    // Reports data's event name and JSON text, in that order; nothing is buffered or logged here.
    void SendEvent(const AnalyticsEvent& data);
    // Spare overloads with no caller: the event is named by the type's declared name.
    void SendEvent(AnalyticEventType type, const std::string& json);
    void SendEvent(AnalyticEventType type, const std::string& parametr, const std::string& value);

    // The same text form as AnalyticsEvent::ConvertToJson.
    static std::string ConvertToJson(const std::string& key, const std::string& value);

  protected:
    void Awake() override;

  private:
    static inline engine::Ref<AnalyticsSystem> s_instance;
};

} // namespace game
