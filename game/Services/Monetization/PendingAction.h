#pragma once
#include <functional>

namespace game {

// One action waiting for an ad to end, at most: storing one replaces the earlier. Running takes
// it and clears it before the call, so an action that throws or stores again runs only once.
class PendingAction {
  public:
    void Set(std::function<void()> action);
    bool IsSet() const { return static_cast<bool>(_action); }

    // Runs the stored action, if any.
    void Run();
    // As Run, then calls `after` whether or not the action threw; the action's error goes on.
    void RunThen(const std::function<void()>& after);

  private:
    std::function<void()> _action;
};

} // namespace game
