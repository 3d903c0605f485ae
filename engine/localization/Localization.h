#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// A scene's handle on the process-wide interface language (LocalizationSettings):
// what game components hold to set or read it. "defaultLanguage" (scene data,
// "English") is chosen when this is created and the process has no language yet;
// a language chosen before, in this scene or an earlier one, is kept.
class Localization : public Component {
  public:
    const std::string& CurrentLanguage() const;
    // Texts bound to keys follow at once.
    void SetCurrentLanguage(const std::string& language);
    const std::string& DefaultLanguage() const { return _defaultLanguage; }

    void Fields(FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    std::string _defaultLanguage = "English";
};

} // namespace engine
