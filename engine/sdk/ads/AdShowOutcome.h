#pragma once

namespace engine {

// How a simulated full-screen ad ends. Completed: played to its end (a rewarded video
// raises Finished, then or after Closed). Skipped: closed before its end, Closed only.
// Failed: the show fails, ShowFailed only.
enum class AdShowOutcome { Completed, Skipped, Failed };

} // namespace engine
