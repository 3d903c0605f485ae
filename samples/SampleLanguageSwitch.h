#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Localization;
} // namespace engine

namespace samples {

// The sample scene's language button target: "Next" moves the interface language to the one
// after the current in "languages" (the first when the current is not listed), through the
// scene's Localization component, so every localized text follows at once.
// Data fields: "localization", "languages". Methods for event bindings: "Next".
class SampleLanguageSwitch final : public engine::Component {
  public:
    void Next();

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& methods) override;

  private:
    engine::Ref<engine::Localization> _localization;
    std::vector<std::string> _languages{"English", "Russian"};
};

} // namespace samples
