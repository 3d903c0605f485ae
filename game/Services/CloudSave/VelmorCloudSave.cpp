#include "game/Services/CloudSave/VelmorCloudSave.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/sdk/cloud/ICloudBackend.h"

namespace game {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// "[key, value]" pairs joined with ",", as the save line shows them.
std::string Describe(const Entries& entries) {
    std::string text;
    for (const auto& [key, value] : entries) {
        if (!text.empty())
            text += ",";
        text += "[" + key + ", " + value + "]";
    }
    return text;
}

} // namespace

engine::ICloudBackend& VelmorCloudSave::Backend() const {
    return _backend ? *_backend : engine::Platform::Cloud();
}

engine::Task<void> VelmorCloudSave::Autorization() {
    engine::ICloudBackend& backend = Backend();
    co_await backend.InitializeServices();
    co_await backend.SignInAnonymously();
}

engine::Task<void> VelmorCloudSave::Save(UserData user) {
    // Everything this call needs is taken before the first wait: the adapter may be gone by the end.
    Entries entries{{Key, user.ToJson()}};
    const std::string line = "Saved data " + Describe(entries);
    co_await Backend().Save(std::move(entries));
    engine::Log::Info(line);
}

engine::Task<std::optional<UserData>> VelmorCloudSave::TryLoad() {
    engine::ICloudBackend& backend = Backend();
    std::set<std::string> keys{std::string(Key)};
    const std::map<std::string, std::string> values = co_await backend.Load(std::move(keys));
    const auto found = values.find(Key);
    if (found == values.end())
        co_return std::nullopt;

    std::string unreadable;
    try {
        UserData user = UserData::FromJson(found->second);
        engine::Log::Info("Player data loaded from JSON");
        co_return user;
    } catch (const UserDataFormatError& e) {
        unreadable = e.what();
    }
    // Kept for whoever mends it by hand; left in place it would fail every start-up for good.
    engine::Log::Error(std::string("Player data under \"") + Key +
                       "\" is unreadable and is set aside: " + unreadable);
    co_await backend.Quarantine(Key, found->second, unreadable);
    co_return std::nullopt;
}

} // namespace game
