#pragma once

namespace engine {

// How a looping tween or sequence goes round: Restart jumps back to the start value,
// Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };

} // namespace engine
