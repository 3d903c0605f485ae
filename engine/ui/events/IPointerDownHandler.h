#pragma once
#include "engine/ui/events/PointerEventData.h"

namespace engine {

// Implemented by a component to hear a press that begins on the object.
// Found on the object hit, else up its parents.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

} // namespace engine
