#pragma once
#include "engine/ui/events/PointerEventData.h"

namespace engine {

// Implemented by a component to hear a click: a press and its release over the same
// click handler. Found on the object hit, else up its parents.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace engine
