#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Shows the text of "key" (scene data) in the current interface language on the
// label of its own object (the component implementing ITextTarget): when enabled
// and at once whenever the language changes. Until a language is chosen the
// label keeps what it shows. No label on the object logs one error.
class LocalizedText : public Component {
  public:
    LocalizedText() = default;
    ~LocalizedText() override;

    const std::string& Key() const { return _key; }
    // Shows the new key's text at once when enabled.
    void SetKey(std::string key);
    // Writes the current text to the label now.
    void Refresh();

    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnLanguageChanged(const std::string& language);
    void Listen(bool on);

    std::string _key;
    bool _listening = false;
    bool _reportedNoLabel = false;
};

}  // namespace engine
