#pragma once

namespace game {

// Registers the tutorials of levels 1 to 3, their finger, hints and click watcher.
void RegisterTutorials();

} // namespace game
