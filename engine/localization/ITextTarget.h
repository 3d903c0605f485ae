#pragma once
#include <string>

namespace engine {

// Something that shows a text: the label widget implements it, so localized
// texts can write to it without knowing the widget.
class ITextTarget {
  public:
    virtual ~ITextTarget() = default;
    virtual void SetText(std::string text) = 0;
};

} // namespace engine
