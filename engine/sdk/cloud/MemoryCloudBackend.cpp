#include "engine/sdk/cloud/MemoryCloudBackend.h"

#include "engine/sdk/cloud/AnonymousPlayerId.h"
#include "engine/sdk/cloud/CloudError.h"

namespace engine {

MemoryCloudBackend::MemoryCloudBackend(CloudOptions options) : _scheduler(options) {}

Task<void> MemoryCloudBackend::InitializeServices() {
    Count(CloudCall::InitializeServices);
    return _scheduler.Run<void>(CloudCall::InitializeServices, [this] {
        std::lock_guard lock(_mutex);
        _initialized = true;
    });
}

Task<void> MemoryCloudBackend::SignInAnonymously() {
    Count(CloudCall::SignInAnonymously);
    return _scheduler.Run<void>(CloudCall::SignInAnonymously, [this] {
        std::lock_guard lock(_mutex);
        if (!_initialized)
            throw CloudError("cloud services are not initialised (call InitializeServices first)");
        if (_playerId.empty())
            _playerId = MakeAnonymousPlayerId();
    });
}

Task<void> MemoryCloudBackend::Save(std::vector<std::pair<std::string, std::string>> keyValues) {
    Count(CloudCall::Save);
    return _scheduler.Run<void>(CloudCall::Save, [this, keyValues = std::move(keyValues)] {
        std::lock_guard lock(_mutex);
        RequireSignedIn();
        for (const auto& [key, value] : keyValues)
            _values[key] = value;
    });
}

Task<std::map<std::string, std::string>> MemoryCloudBackend::Load(std::set<std::string> keys) {
    Count(CloudCall::Load);
    return _scheduler.Run<std::map<std::string, std::string>>(
        CloudCall::Load, [this, keys = std::move(keys)] {
            std::lock_guard lock(_mutex);
            RequireSignedIn();
            std::map<std::string, std::string> found;
            for (const std::string& key : keys) {
                if (auto it = _values.find(key); it != _values.end())
                    found.emplace(key, it->second);
            }
            return found;
        });
}

Task<void> MemoryCloudBackend::Quarantine(std::string key, std::string value, std::string reason) {
    Count(CloudCall::Quarantine);
    return _scheduler.Run<void>(CloudCall::Quarantine, [this, key = std::move(key), value = std::move(value),
                                                        reason = std::move(reason)] {
        std::lock_guard lock(_mutex);
        RequireSignedIn();
        _quarantined.push_back({key, value, reason});
        if (auto it = _values.find(key); it != _values.end() && it->second == value)
            _values.erase(it);
    });
}

std::string MemoryCloudBackend::PlayerId() const {
    std::lock_guard lock(_mutex);
    return _playerId;
}

std::map<std::string, std::string> MemoryCloudBackend::Values() const {
    std::lock_guard lock(_mutex);
    return _values;
}

void MemoryCloudBackend::PutValue(std::string key, std::string value) {
    std::lock_guard lock(_mutex);
    _values[std::move(key)] = std::move(value);
}

std::vector<MemoryCloudBackend::QuarantinedValue> MemoryCloudBackend::Quarantined() const {
    std::lock_guard lock(_mutex);
    return _quarantined;
}

int MemoryCloudBackend::CallCount(CloudCall call) const {
    std::lock_guard lock(_mutex);
    return _calls[static_cast<std::size_t>(call)];
}

void MemoryCloudBackend::Count(CloudCall call) {
    std::lock_guard lock(_mutex);
    ++_calls[static_cast<std::size_t>(call)];
}

void MemoryCloudBackend::RequireSignedIn() const {
    if (_playerId.empty())
        throw CloudError("no player is signed in (call SignInAnonymously first)");
}

} // namespace engine
