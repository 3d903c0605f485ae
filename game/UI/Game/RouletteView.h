#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Game/RouletteSlot.h"

namespace game {

// The completed screen's roulette: an arrow sweeps back and forth between two points over a
// row of slots, and while it spins every frame reports the multiplier of the slot under the
// arrow through ChangeValue (frames with no slot under it report nothing). Reporting runs only
// while the object is active and, once started, never ends; Stop only halts the arrow.
// Data fields: "_arrow", "_startPoint", "_endPoint", "_spinDuration" (seconds per sweep),
// "_slots" (tested in list order), "_stopDuration" (unread).
class RouletteView : public engine::Component {
  public:
    // Puts the arrow on the start point and sweeps it to the end point and back, without end.
    void Play();
    // Kills the arrow's tweens where it stands; the per-frame report goes on.
    void Stop();
    // The first slot, in list order, whose horizontal span holds the arrow's x (borders
    // included); nullptr when none does.
    RouletteSlot* GetCurrentSlot() const;

    bool IsSpining() const { return _isSpining; }
    RouletteSlot* CurrentSlot() const { return _currentSlot.Get(); }

    // The multiplier under the arrow, raised every frame one is found while spinning.
    engine::Event<int> ChangeValue;

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void Update() override;

  private:
    engine::Ref<engine::RectTransform> _arrow;
    engine::Ref<engine::RectTransform> _startPoint;
    engine::Ref<engine::RectTransform> _endPoint;
    float _spinDuration = 3.0f;
    std::vector<engine::Ref<RouletteSlot>> _slots;
    float _stopDuration = 2.0f;
    bool _isSpining = false;
    engine::Ref<RouletteSlot> _currentSlot;
};

} // namespace game
