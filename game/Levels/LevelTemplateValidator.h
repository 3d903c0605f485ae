#pragma once
#include <string>

namespace game {

class Level;

// Checks, when the catalogue loads, that a level template can be played to its end: a box
// whose item container holds at least one item, every child of it an Item, item names unique,
// and exactly one place (a direct child of the place container carrying ItemPlace) per item
// name, with no place left without its item. Throws engine::DataError naming `file` and the
// offending object. A template naming neither a box nor a place container is a bare catalogue
// entry (its number, name and icons only) and is not checked.
class LevelTemplateValidator {
  public:
    static void Validate(const Level& level, const std::string& file);
};

} // namespace game
