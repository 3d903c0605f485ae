#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Localization;

// Sample scenes' language button target: "Next" moves the interface language to the one after
// the current in "languages" (the first when the current is not listed), through the scene's
// Localization component, so every localized text follows at once.
// Data fields: "localization", "languages". Methods for event bindings: "Next".
class SampleLanguageSwitch final : public Component {
  public:
    void Next();

    void Fields(FieldVisitor& v) override;
    void Methods(MethodList& methods) override;

  private:
    Ref<Localization> _localization;
    std::vector<std::string> _languages{"English", "Russian"};
};

} // namespace engine
