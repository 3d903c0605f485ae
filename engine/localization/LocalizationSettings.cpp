/*
 * Holds the current language and turns keys into texts through string tables that are cached once
 * read. A lookup goes from GetText to TableOf, which reads the JSON through the asset database on
 * a cache miss. A change of language raises an event, so that listeners can fetch their texts
 * again.
 */
#include "engine/localization/LocalizationSettings.h"

#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"

namespace engine {

void LocalizationSettings::SetCurrentLanguage(const std::string& language) {
    if (language == s_language)
        return;
    // Stored before the event is raised, because handlers read the new language back through
    // GetText.
    s_language = language;
    // A handler may choose another language; each raise carries its own name.
    const std::string chosen = language;
    LanguageChanged.Invoke(chosen);
}

const StringTable& LocalizationSettings::TableOf(const std::string& language, std::string& file,
                                                 std::string& full) {
    file = "texts/" + language + ".json";
    AssetDatabase& assets = Platform::Assets();
    // Keyed by full path: a different assets folder (a test's) has its own tables.
    full = assets.FullPath(file);
    if (const auto it = s_tables.find(full); it != s_tables.end())
        return it->second;
    StringTable table;
    try {
        table = StringTable::FromJson(assets.ReadJson(file), file);
    } catch (const DataError& e) {
        Log::Error(std::string("Localization: ") + e.what());
    }
    for (const std::string& problem : table.Problems())
        Log::Error("Localization: " + problem);
    // A failed read caches an empty table too, so the file is not tried again until Reset. The
    // returned reference survives later insertions, since unordered_map does not move its
    // elements.
    return s_tables.emplace(full, std::move(table)).first->second;
}

std::string LocalizationSettings::GetText(const std::string& key) {
    std::string file;
    std::string full;
    const StringTable& table = TableOf(s_language, file, full);
    if (const std::string* text = table.Find(key))
        return *text;
    if (s_reported.insert(full + "\n" + key).second)
        Log::Error("Localization: no text for key '" + key + "' in " + file);
    return key;
}

// Does not raise LanguageChanged, and leaves its subscribers in place.
void LocalizationSettings::Reset() {
    s_language.clear();
    s_tables.clear();
    s_reported.clear();
}

} // namespace engine
