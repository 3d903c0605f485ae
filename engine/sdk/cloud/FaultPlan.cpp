#include "engine/sdk/cloud/FaultPlan.h"

#include <stdexcept>

namespace engine {

void FaultPlan::FailNext(CloudCall call, int count, std::string message) {
    if (count < 0)
        throw std::invalid_argument("FaultPlan::FailNext: count must be 0 or more");
    _failures.push_back({call, count, std::move(message), 0});
}

void FaultPlan::DelayNext(CloudCall call, int count, int frames) {
    if (count < 0 || frames < 0)
        throw std::invalid_argument("FaultPlan::DelayNext: count and frames must be 0 or more");
    _delays.push_back({call, count, {}, frames});
}

void FaultPlan::Clear() {
    _failures.clear();
    _delays.clear();
}

std::optional<std::string> FaultPlan::TakeFailure(CloudCall call) {
    Rule* rule = Find(_failures, call);
    if (!rule)
        return std::nullopt;
    --rule->remaining;
    return rule->message;
}

int FaultPlan::TakeDelay(CloudCall call) {
    Rule* rule = Find(_delays, call);
    if (!rule)
        return 0;
    --rule->remaining;
    return rule->frames;
}

FaultPlan::Rule* FaultPlan::Find(std::vector<Rule>& rules, CloudCall call) {
    std::erase_if(rules, [](const Rule& r) { return r.remaining <= 0; });
    for (Rule& rule : rules) {
        if (rule.call == call)
            return &rule;
    }
    return nullptr;
}

} // namespace engine
