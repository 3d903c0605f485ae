#pragma once
#include <optional>

#include "engine/core/Task.h"
#include "game/UserStorage/UserData.h"

namespace engine {
class ICloudBackend;
}

namespace game {

// The profile's adapter to the cloud back end: services start, anonymous sign-in, and the
// record stored as its JSON text under the one key "user". Autorization must have completed
// before Save or TryLoad. Nothing is caught or retried: a failed cloud call fails the task.
class VelmorCloudSave {
  public:
    static constexpr const char* Key = "user";

    // Talks to engine::Platform::Cloud(), looked up at each call.
    VelmorCloudSave() = default;
    // Talks to `backend`, which must outlive every call made.
    explicit VelmorCloudSave(engine::ICloudBackend& backend) : _backend(&backend) {}

    engine::Task<void> Autorization();
    // The text is made inside the call, so later changes to the record do not reach this save.
    // Logs "Saved data [user, <json>]" once the back end has it.
    engine::Task<void> Save(UserData user);
    // The stored record (logging "Player data loaded from JSON"), or nothing when none is stored.
    // A stored text that is no record is moved aside into the back end's quarantine, with an
    // error in the log, and reads as nothing, so the player starts afresh instead of being stuck.
    engine::Task<std::optional<UserData>> TryLoad();

  private:
    engine::ICloudBackend& Backend() const;

    // Null: the platform's client.
    engine::ICloudBackend* _backend = nullptr;
};

} // namespace game
