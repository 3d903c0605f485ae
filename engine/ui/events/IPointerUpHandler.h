#pragma once
#include "engine/ui/events/PointerEventData.h"

namespace engine {

// Implemented by a component to hear the end of a press that began on the object,
// wherever the pointer is by then. Found on the object hit, else up its parents.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

} // namespace engine
