#include "engine/localization/LocalizedText.h"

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
    label->SetText(LocalizationSettings::GetText(_key));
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
    if (on == _listening)
        return;
    const auto handler = Delegate<void(const std::string&)>::Of<&LocalizedText::OnLanguageChanged>(this);
    if (on)
        LocalizationSettings::LanguageChanged.Subscribe(handler);
    else
        LocalizationSettings::LanguageChanged.Unsubscribe(handler);
    _listening = on;
}

}  // namespace engine
