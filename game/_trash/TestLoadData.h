#pragma once
#include "engine/scene/Component.h"

namespace game {

class UserStorage;
struct UserData;

// Developer component: when created it puts a fixed test profile (599 gold, 19 stars, 5 lives,
// level 1, no booster) in place of the profile in memory, without saving or notifying; the next
// change that saves carries it to the cloud. Never part of the shipped scenes.
// "_userStorage" is injected.
class TestLoadData : public engine::Component {
  public:
    static UserData TestProfile();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    UserStorage* _userStorage = nullptr;
};

} // namespace game
