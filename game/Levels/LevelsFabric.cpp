/*
 * Holds the catalogue of level templates and puts off reading them until first use. Fields keeps
 * the raw "_levels" value and marks it pending; Levels, and through it both look-ups, has
 * ReadTemplates parse and validate it first. The pending mark, the raw value and the finished list
 * change together, only once every template has passed.
 */
#include "game/Levels/LevelsFabric.h"

#include <string>

#include "engine/app/ExitRequest.h"
#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Fields.h"
#include "engine/data/JsonFieldReader.h"
#include "game/Levels/LevelTemplateValidator.h"

namespace game {

const std::vector<engine::Ref<Level>>& LevelsFabric::Levels() const {
    ReadTemplates();
    return _levels;
}

// The first template with the number wins. An entry without a template throws when the scan
// reaches it; one behind the match is not looked at.
Level* LevelsFabric::FindLevelBy(std::int32_t number) const {
    const std::vector<engine::Ref<Level>>& levels = Levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Level* level = levels[i].Get();
        if (level == nullptr)
            throw engine::MissingObjectError("LevelsFabric '" + AssetPath() + "', field '_levels[" +
                                             std::to_string(i) + "]': no level template");
        if (level->Number() == number)
            return level;
    }
    return nullptr;
}

Level* LevelsFabric::GetLevelBy(std::int32_t number) const {
    if (Level* level = FindLevelBy(number))
        return level;
    throw engine::MissingArgumentError("level");
}

void LevelsFabric::Fields(engine::FieldVisitor& v) {
    if (auto* reader = dynamic_cast<engine::JsonFieldReader*>(&v)) {
        // Every template is a whole level: reading them waits until the catalogue is used.
        _unread = reader->Keep("_levels");
        _pending = true;
        return;
    }
    // Any other visitor works on the list itself, so a pending read has to be finished first.
    ReadTemplates();
    engine::Field(v, "_levels", _levels);
}

void LevelsFabric::Loaded(engine::AssetDatabase& assets) {
    _assets = &assets;
}

void LevelsFabric::ReadTemplates() const {
    // The mark is cleared only by a successful read, so after a failure the next use tries again.
    if (!_pending)
        return;
    try {
        ReadAndValidate();
    } catch (const engine::DataError& e) {
        // The first use is inside a frame, whose callbacks only log a failure: bad data still
        // ends the run, as it would have at start-up.
        if (engine::ExitRequest* exit = engine::Platform::Services().exit)
            exit->Request(engine::ExitRequest::BadData, e.what());
        // Passing the error on keeps the caller from going on with a list that was never filled.
        throw;
    }
}

void LevelsFabric::ReadAndValidate() const {
    // Filled locally so that an exception on the way leaves _levels as it was.
    std::vector<engine::Ref<Level>> levels;
    if (_unread) {
        const engine::ReadContext context{AssetPath(), nullptr, _assets, nullptr};
        nlohmann::json fields = nlohmann::json::object();
        // The kept value is put back under its field name, so the reader finds it as it would in
        // the whole asset.
        fields["_levels"] = *_unread;
        engine::JsonFieldReader reader(fields, context, "LevelsFabric");
        engine::Field(reader, "_levels", levels);
    }
    // A level that cannot be finished is bad data: refuse it before anyone plays it.
    for (const engine::Ref<Level>& entry : levels)
        if (const Level* level = entry.Get())
            LevelTemplateValidator::Validate(*level, TemplateFile(*level));
    _levels = std::move(levels);
    _unread.reset();
    _pending = false;
}

std::string LevelsFabric::TemplateFile(const Level& level) const {
    // Before Loaded has supplied a database, the platform's one is used; with neither, or with no
    // path known, the message names the template's object instead.
    engine::AssetDatabase* assets = _assets ? _assets : engine::Platform::Services().assets;
    std::string file = assets ? assets->TemplatePath(level.Owner()) : std::string();
    return file.empty() ? "level template '" + level.Owner().Name() + "'" : file;
}

} // namespace game
