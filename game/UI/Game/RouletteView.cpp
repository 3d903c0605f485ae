/*
 * Moves an arrow over a row of slots and reports the multiplier beneath it. Play starts an endless
 * tween, and Update then looks up the slot from the arrow's actual position each frame, so the
 * result follows what is on screen and not a computed time. Stop removes the tween only.
 */
#include "game/UI/Game/RouletteView.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "game/UI/RequireField.h"

namespace game {

void RouletteView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_arrow", _arrow);
    engine::Field(v, "_startPoint", _startPoint);
    engine::Field(v, "_endPoint", _endPoint);
    engine::Field(v, "_spinDuration", _spinDuration);
    engine::Field(v, "_slots", _slots);
    engine::Field(v, "_stopDuration", _stopDuration);
}

void RouletteView::Methods(engine::MethodList& m) {
    m.Add("Play", [this] { Play(); });
    m.Add("Stop", [this] { Stop(); });
}

void RouletteView::Play() {
    // All three references are read before anything changes, so an unset one throws with the arrow
    // and the flag untouched.
    engine::RectTransform& arrow = RequireField(*this, _arrow, "_arrow");
    const engine::Vec3 start = RequireField(*this, _startPoint, "_startPoint").Position();
    const engine::Vec3 end = RequireField(*this, _endPoint, "_endPoint").Position();
    _isSpining = true;
    arrow.SetPosition(start);
    // Linear easing keeps the speed constant, so a slot's share of the time matches its width.
    // With a _spinDuration of 3 the arrow takes 3 seconds out and 3 back.
    engine::tween::Move(GetWorld().Tweens(), arrow.GetTransform(), end, _spinDuration)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void RouletteView::Stop() {
    // Reporting stays on, so the halted slot keeps being reported.
    _isSpining = true;
    GetWorld().Tweens().KillTweensOf(RequireField(*this, _arrow, "_arrow").GetTransform());
}

void RouletteView::Update() {
    if (!_isSpining)
        return;
    // Overwritten every frame, so CurrentSlot turns null while the arrow is over a gap.
    _currentSlot = GetCurrentSlot();
    if (_currentSlot && !ChangeValue.Empty())
        ChangeValue.Invoke(_currentSlot->Value());
}

RouletteSlot* RouletteView::GetCurrentSlot() const {
    const float x = RequireField(*this, _arrow, "_arrow").Position().x;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        RouletteSlot* slot = _slots[i].Get();
        engine::RectTransform* rect = slot ? slot->RectTransform() : nullptr;
        // A broken entry throws only when the search reaches it; a match earlier in the list
        // returns first.
        if (!rect)
            throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() + "': _slots[" +
                                             std::to_string(i) + "] has no slot or no _rectTransform");
        engine::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        // Bottom-left and top-right: only x counts, the row is horizontal.
        if (corners[0].x <= x && x <= corners[2].x)
            return slot;
    }
    return nullptr;
}

} // namespace game
