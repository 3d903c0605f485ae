#pragma once
#include "engine/ui/events/PointerEventData.h"

namespace engine {

// Implemented by a component to hear the pointer move during a press that began on the
// object, once it has gone past the drag threshold. Found on the object hit, else up its parents.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

} // namespace engine
