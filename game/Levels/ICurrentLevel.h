#pragma once

namespace game {

class Level;

// The level scene's current level: the live copy and the template it was made from.
class ICurrentLevel {
  public:
    virtual ~ICurrentLevel() = default;

    // The live level; nullptr before the hand-over when the scene data stored none.
    virtual game::Level* Level() const = 0;
    // The template the live level was made from; nullptr before the hand-over.
    virtual game::Level* Prefab() const = 0;
};

} // namespace game
