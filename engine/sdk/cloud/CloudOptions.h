#pragma once

namespace engine {

// How a cloud back end schedules its work.
// - threaded = false (headless runs, tests): the work runs inside the call on the main thread, and
//   its task completes `latencyFrames` drains of the main queue later, so a seeded run repeats.
// - threaded = true (windowed game): the work runs on one worker thread in call order, and the
//   task completes `latencyFrames` drains after the work is done.
// Either way awaiting code resumes on the main thread, at the drain after the completion.
// - lockWaitMs: how long a database call waits for a lock held by another run before it fails.
struct CloudOptions {
    int latencyFrames = 3;
    bool threaded = false;
    int lockWaitMs = 10000;
};

} // namespace engine
