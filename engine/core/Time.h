#pragma once

namespace engine {

// Frame time as game code sees it. The frame loop writes it; everything else reads.
class Time {
  public:
    static float DeltaTime() { return s_deltaTime; }                 // scaled seconds of this frame
    static float UnscaledDeltaTime() { return s_unscaledDeltaTime; } // real seconds of this frame
    static double TimeSinceStart() { return s_time; }                // scaled seconds since start
    static double RealtimeSinceStart() { return s_realtime; }        // unscaled seconds since start
    static long long FrameCount() { return s_frameCount; }

    static float TimeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }

    // Called by the frame loop at the start of each frame.
    static void BeginFrame(float unscaledDelta);
    static void Reset();

  private:
    static inline float s_deltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline double s_time = 0;
    static inline double s_realtime = 0;
    static inline long long s_frameCount = 0;
    static inline float s_timeScale = 1;
};

} // namespace engine
