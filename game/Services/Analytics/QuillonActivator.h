#pragma once

namespace game {

// Starts the analytics SDK once, before the first scene loads (a before-first-scene hook
// of the world). The API key is a setting of the build and never reaches the log.
class QuillonActivator {
  public:
    QuillonActivator() = delete;

    static void Activate();
    // Always true: the first activation is never counted as an update of an earlier install.
    static bool IsFirstLaunch() { return true; }
};

} // namespace game
