/*
 * Turns an ICurrentLevel pointer that may be null into a reference to the live level, or throws
 * MissingObjectError. The overloads share one lookup and differ only in how the error names the
 * caller.
 */
#include "game/Levels/LiveLevel.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/Levels/ICurrentLevel.h"

namespace game {
namespace {

// Folds two absences, a null service and a service whose Level() is null, into one nullptr, so
// each overload needs a single test.
game::Level* Held(const ICurrentLevel* current) {
    return current ? current->Level() : nullptr;
}

} // namespace

game::Level& LiveLevel(const ICurrentLevel* current, std::string_view where) {
    game::Level* level = Held(current);
    if (level == nullptr)
        throw engine::MissingObjectError(std::string(where) + "no live level");
    return *level;
}

game::Level& LiveLevel(const ICurrentLevel* current, const char* kind, const engine::Component& who) {
    game::Level* level = Held(current);
    if (level == nullptr)
        throw engine::MissingObjectError(std::string(kind) + " '" + who.Owner().Path() + "': no live level");
    return *level;
}

game::Level& LiveLevel(const ICurrentLevel* current, const engine::Component& who) {
    game::Level* level = Held(current);
    if (level == nullptr)
        throw engine::MissingObjectError(who.TypeName() + " on '" + who.Owner().Path() + "': no live level");
    return *level;
}

} // namespace game
