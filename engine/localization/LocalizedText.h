#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Shows the text of "key" (scene data) in the current interface language on the
// label of its own object (the component implementing ITextTarget): when enabled
// and at once whenever the language changes. Until a language is chosen the
// label keeps what it shows. No label on the object logs one error.
// "arguments" (scene data, texts) fill the text's placeholders: "{0}" takes the first, "{1}"
// the second... ("Level {0}" with ["4"] shows "Level 4"). A placeholder without an argument
// is shown as it is; a text without placeholders is shown unchanged.
class LocalizedText : public Component {
  public:
    LocalizedText() = default;
    ~LocalizedText() override;

    const std::string& Key() const { return _key; }
    // Shows the new key's text at once when enabled.
    void SetKey(std::string key);
    const std::vector<std::string>& Arguments() const { return _arguments; }
    // Shows the text with the new arguments at once when enabled.
    void SetArguments(std::vector<std::string> arguments);
    // Writes the current text to the label now.
    void Refresh();

    void Fields(FieldVisitor& v) override;

    // `pattern` with each "{N}" (N: decimal digits) replaced by arguments[N] when there is one.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnLanguageChanged(const std::string& language);
    void Listen(bool on);

    std::string _key;
    std::vector<std::string> _arguments;
    bool _listening = false;
    bool _reportedNoLabel = false;
};

} // namespace engine
