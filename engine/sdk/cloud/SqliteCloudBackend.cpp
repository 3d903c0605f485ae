#include "engine/sdk/cloud/SqliteCloudBackend.h"

#include "engine/sdk/cloud/CloudError.h"

namespace engine {

SqliteCloudBackend::SqliteCloudBackend(std::filesystem::path dataDir, CloudOptions options)
    : _store(std::move(dataDir), std::chrono::milliseconds(options.lockWaitMs)), _scheduler(options) {}

Task<void> SqliteCloudBackend::InitializeServices() {
    return _scheduler.Run<void>(CloudCall::InitializeServices, [this] { _store.Open(); });
}

Task<void> SqliteCloudBackend::SignInAnonymously() {
    return _scheduler.Run<void>(CloudCall::SignInAnonymously, [this] {
        std::string id = _store.SignIn();
        std::lock_guard lock(_playerMutex);
        _playerId = std::move(id);
    });
}

Task<void> SqliteCloudBackend::Save(std::vector<std::pair<std::string, std::string>> keyValues) {
    return _scheduler.Run<void>(CloudCall::Save, [this, keyValues = std::move(keyValues)] {
        _store.Save(SignedInPlayer(), keyValues);
    });
}

Task<std::map<std::string, std::string>> SqliteCloudBackend::Load(std::set<std::string> keys) {
    return _scheduler.Run<std::map<std::string, std::string>>(
        CloudCall::Load, [this, keys = std::move(keys)] { return _store.Load(SignedInPlayer(), keys); });
}

Task<void> SqliteCloudBackend::Quarantine(std::string key, std::string value, std::string reason) {
    return _scheduler.Run<void>(CloudCall::Quarantine, [this, key = std::move(key), value = std::move(value),
                                                        reason = std::move(reason)] {
        _store.Quarantine(SignedInPlayer(), key, value, reason);
    });
}

std::string SqliteCloudBackend::PlayerId() const {
    std::lock_guard lock(_playerMutex);
    return _playerId;
}

std::string SqliteCloudBackend::SignedInPlayer() const {
    std::string id = PlayerId();
    if (id.empty())
        throw CloudError("no player is signed in (call SignInAnonymously first)");
    return id;
}

} // namespace engine
