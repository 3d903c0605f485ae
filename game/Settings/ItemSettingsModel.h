#pragma once
#include <cstdint>

#include "engine/data/FieldVisitor.h"
#include "engine/tween/Ease.h"

namespace game {

// How items move, part of DataSettings. Lengths are world units, durations seconds of
// scaled time, angles degrees. Every reader is Item.
class ItemSettingsModel {
  public:
    // Jump Spawn: the random landing offset and arc of the jump out of the box.
    float MinJumpHeight() const { return _minJumpHeight; }
    float MaxJumpHeight() const { return _maxJumpHeight; }
    float MinHorizontalOffset() const { return _minHorizontalOffset; }
    float MaxHorizontalOffset() const { return _maxHorizontalOffset; }
    float MinJumpPower() const { return _minJumpPower; }
    float MaxJumpPower() const { return _maxJumpPower; }
    float JumpDuration() const { return _jumpDuration; }
    float HoverDelay() const { return _hoverDelay; } // read by nobody
    // Flying: the idle float after the jump.
    float FloatHeight() const { return _floatHeight; }
    float FloatDuration() const { return _floatDuration; }
    float IdelRotationZ() const { return _idelRotationZ; }
    // Drag and Drop: the settling move after a drop away from the place, and the held look.
    float ReturnDuration() const { return _returnDuration; }
    engine::Ease ReturnEase() const { return _returnEase; }
    float ZPositionWhileDragging() const { return _zPositionWhileDragging; }
    float ScaleOnDrag() const { return _scaleOnDrag; }
    // Sprite: drawing order of a released item until it is placed.
    std::int32_t OrderLayerOnInit() const { return _orderLayerOnInit; }

    // The ease is stored by its name ("OutBack").
    void Fields(engine::FieldVisitor& v);

  private:
    float _minJumpHeight = 1;
    float _maxJumpHeight = 3;
    float _minHorizontalOffset = -1;
    float _maxHorizontalOffset = 1;
    float _minJumpPower = 0.5f;
    float _maxJumpPower = 0.5f;
    float _jumpDuration = 0.5f;
    float _hoverDelay = 0.3f;

    float _floatHeight = 0.02f;
    float _floatDuration = 1;
    float _idelRotationZ = 15;

    float _returnDuration = 0.3f;
    engine::Ease _returnEase = engine::Ease::OutBack;
    float _zPositionWhileDragging = -1;
    float _scaleOnDrag = 1.15f;

    std::int32_t _orderLayerOnInit = 5;
};

} // namespace game
