/*
 * Advances the scaled and unscaled clocks once per frame; a time scale set mid-frame first counts
 * at the next BeginFrame.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
    s_unscaledDeltaTime = unscaledDelta;
    s_deltaTime = unscaledDelta * s_timeScale;
    s_time += s_deltaTime;
    s_realtime += unscaledDelta;
    ++s_frameCount;
}

void Time::Reset() {
    s_deltaTime = s_unscaledDeltaTime = 0;
    s_time = s_realtime = 0;
    s_frameCount = 0;
    s_timeScale = 1;
}

} // namespace engine
