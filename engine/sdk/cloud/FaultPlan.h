#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/cloud/CloudCall.h"

namespace engine {

// Failures and extra latency a test arranges for coming cloud calls. Main thread only.
// Rules are used in the order they were added, one per call of their kind.
class FaultPlan {
  public:
    // The next `count` calls of that kind fail with CloudError(message) and do none of their work.
    void FailNext(CloudCall call, int count, std::string message);
    // The next `count` calls of that kind complete `frames` drains later than usual; later calls
    // still complete after them, never before.
    void DelayNext(CloudCall call, int count, int frames);
    void Clear();

    // Used by the scheduler as each call is made.
    std::optional<std::string> TakeFailure(CloudCall call);
    int TakeDelay(CloudCall call);

  private:
    struct Rule {
        CloudCall call;
        int remaining;
        std::string message;
        int frames;
    };
    static Rule* Find(std::vector<Rule>& rules, CloudCall call);

    std::vector<Rule> _failures;
    std::vector<Rule> _delays;
};

} // namespace engine
