#pragma once

namespace engine {

// What "force a full collection" sensibly means for a C++ program: hand freed heap
// pages back to the system. Objects themselves are freed at the end of their frame.
class GarbageCollector {
  public:
    static void Collect();
    static int Collections() { return s_collections; }

  private:
    static inline int s_collections = 0;
};

} // namespace engine
