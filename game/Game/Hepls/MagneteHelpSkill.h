#pragma once
#include "engine/routine/Routine.h"
#include "game/Game/Hepls/HelpSkill.h"

namespace game {

class BoxConteiner;
class ICurrentLevel;

// The magnet: releases the box's next item and, 0.6 s later, carries it onto its place.
// Refused (nothing spent) while the box holds no item, even with released items unplaced.
// Every use has its own carry; uses may overlap. The booster is spent before the carry can
// fail: with no released item, or no place for it, the carry ends with MissingObjectError
// (logged), the item, if any, left standing where it was.
// Data fields: those of HelpSkill; injected "_currentLevel".
class MagneteHelpSkill : public HelpSkill {
  public:
    // Lets the release jump (0.5 s by default) end before the carry begins.
    static constexpr float CarryDelay = 0.6f;

    void Active() override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Routine Activing();
    game::BoxConteiner& Box() const;

    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
