#pragma once
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/localization/StringTable.h"

namespace engine {

// The process-wide interface language: its name ("Russian", "English") outlives
// every scene, and texts come from assets/texts/<name>.json, read through
// Platform::Assets() on first use. Main thread only.
class LocalizationSettings {
  public:
    // Empty until something chooses a language.
    static const std::string& CurrentLanguage() { return s_language; }
    // Raises LanguageChanged when the name differs from the current one.
    static void SetCurrentLanguage(const std::string& language);

    // The current language's text for key. A key the table lacks shows as the
    // key itself and logs one error per table and key; a table that cannot be
    // read logs once and reads as empty.
    static std::string GetText(const std::string& key);

    // Forgets the language, the tables read and the errors already logged.
    static void Reset();

    // Raised after the current language changed, with the new name.
    static inline Event<const std::string&> LanguageChanged;

  private:
    static const StringTable& TableOf(const std::string& language, std::string& file, std::string& full);

    static inline std::string s_language;
    static inline std::unordered_map<std::string, StringTable> s_tables; // by full path
    static inline std::set<std::string> s_reported;                      // "full path\nkey" already logged
};

} // namespace engine
