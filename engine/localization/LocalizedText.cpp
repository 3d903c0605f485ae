/*
 * Keeps a label showing the text of a key in the current language, with numbered placeholders
 * filled in. Enabling subscribes to the language event and writes the text; after that a new
 * language, key or argument list leads back to Refresh, which looks the text up, formats it and
 * hands it to the label. Disabling or destroying the component ends the subscription.
 */
#include "engine/localization/LocalizedText.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/localization/ITextTarget.h"
#include "engine/localization/LocalizationSettings.h"

namespace engine {

LocalizedText::~LocalizedText() {
    // A world torn down without Shutdown skips OnDisable; the process-wide event must not keep us.
    Listen(false);
}

void LocalizedText::Fields(FieldVisitor& v) {
    Field(v, "key", _key);
    Field(v, "arguments", _arguments);
}

void LocalizedText::SetArguments(std::vector<std::string> arguments) {
    _arguments = std::move(arguments);
    // While disabled only the value is stored; OnEnable writes it to the label later.
    if (IsActiveAndEnabled())
        Refresh();
}

// Walks the pattern once and does not scan inserted arguments, so an argument holding "{1}"
// appears as typed. For "Lv {0}!" with ["4"], open is 3 and end is 5: "Lv " and "4" are appended,
// and the walk goes on at 6 with "!".
std::string LocalizedText::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos)
            break;
        std::size_t end = open + 1;
        std::size_t index = 0;
        // Bounded so that a long run of digits cannot overflow the index.
        while (end < pattern.size() && end - open <= 9 && pattern[end] >= '0' && pattern[end] <= '9')
            index = index * 10 + static_cast<std::size_t>(pattern[end++] - '0');
        // Needs at least one digit and a closing brace, so "{}" and "{x}" stay as text.
        const bool placeholder = end > open + 1 && end < pattern.size() && pattern[end] == '}';
        if (placeholder && index < arguments.size()) {
            out.append(pattern.substr(i, open - i));
            out.append(arguments[index]);
            i = end + 1;
        } else {
            // Copies only up to and including this brace, so in "{{0}" the second brace can still
            // open a placeholder.
            out.append(pattern.substr(i, open + 1 - i));
            i = open + 1;
        }
    }
    out.append(pattern.substr(std::min(i, pattern.size())));
    return out;
}

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    if (IsActiveAndEnabled())
        Refresh();
}

void LocalizedText::Refresh() {
    if (LocalizationSettings::CurrentLanguage().empty())
        return;
    auto* label = GetComponent<ITextTarget>();
    if (!label) {
        if (!_reportedNoLabel)
            Log::Error("LocalizedText on '" + Owner().Path() + "': no text label on its object");
        _reportedNoLabel = true;
        return;
    }
    label->SetText(Format(LocalizationSettings::GetText(_key), _arguments));
}

void LocalizedText::OnEnable() {
    Listen(true);
    Refresh();
}

void LocalizedText::OnDisable() {
    Listen(false);
}

void LocalizedText::OnLanguageChanged(const std::string& language) {
    (void)language;
    Refresh();
}

void LocalizedText::Listen(bool on) {
    // Keeps the subscription single, and lets the destructor call this after OnDisable already
    // has.
    if (on == _listening)
        return;
    const auto handler = Delegate<void(const std::string&)>::Of<&LocalizedText::OnLanguageChanged>(this);
    if (on)
        LocalizationSettings::LanguageChanged.Subscribe(handler);
    else
        LocalizationSettings::LanguageChanged.Unsubscribe(handler);
    _listening = on;
}

} // namespace engine
