#pragma once
#include "engine/time/DateTime.h"
#include "engine/time/Duration.h"

namespace engine {

// The device's local "now". Real mode reads the system clock and the local UTC offset;
// fixed mode starts at a set time and moves only by Tick (the frame loop's unscaled time)
// and Advance, so the headless runner and tests see a repeatable clock. Main thread only.
class DeviceClock {
  public:
    // Real mode.
    DeviceClock() = default;
    // Fixed mode, starting at `start`.
    explicit DeviceClock(DateTime start);

    DateTime Now() const;

    // Switches to fixed mode at `now`.
    void SetNow(DateTime now);
    // Back to the system clock; drops any Advance made in real mode.
    void UseRealTime();
    bool IsFixed() const { return _fixed; }

    // Fixed mode: moves the clock on. Real mode: shifts every later Now() by `span`
    // (a developer's jump ahead); a negative span moves back. A jump whose "now" would leave
    // years 1..9999 throws std::out_of_range and leaves the clock as it was.
    void Advance(Duration span);
    // Called once a frame with the frame's unscaled seconds; moves only a fixed clock.
    void Tick(double unscaledSeconds);

    // The process's clock, in real mode until someone sets it.
    static DeviceClock& Main();

    // The system clock's "now" with the offset the system's time zone gives it.
    static DateTime SystemNow();

  private:
    bool _fixed = false;
    DateTime _fixedNow;
    Duration _realShift;
};

} // namespace engine
