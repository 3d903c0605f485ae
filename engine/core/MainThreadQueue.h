#pragma once
#include <mutex>
#include <vector>

#include "engine/core/InlineFunction.h"

namespace engine {

// Work handed back to the main thread: task continuations, SDK callbacks.
// Post() may be called from any thread; Drain() runs once a frame on the main thread.
// A failure thrown by a posted function is logged and the frame goes on.
class MainThreadQueue {
  public:
    // Small continuations are kept without allocating: a task resumes once per await.
    using Work = InlineFunction<void(), 48>;

    void Post(Work work);
    // Runs at the `frames`-th drain from now (0 and 1 both mean the next drain).
    void PostAfterFrames(int frames, Work work);

    void Drain();
    // Drops every pending piece of work unrun (the end of a run: nothing it waited for will come).
    // Work posted while dropping is dropped too.
    void Clear();
    bool Empty() const;
    // How many drains have run: the frames this queue has seen.
    long long DrainCount() const;

    // The process's queue, drained by the frame loop.
    static MainThreadQueue& Main();

  private:
    struct Delayed {
        long long dueFrame;
        Work work;
    };
    mutable std::mutex _mutex;
    std::vector<Work> _ready;
    std::vector<Work> _running;
    std::vector<Delayed> _delayed;
    long long _drains = 0;
};

} // namespace engine
