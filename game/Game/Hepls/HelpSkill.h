#pragma once
#include "engine/scene/Component.h"
#include "game/UserStorage/HelpType.h"

namespace game {

class UserStorage;

// Base of the four boosters of the level scene. A use spends the booster of `Type` through
// the profile first (a booster not owned does nothing and reports nothing); each booster's
// Active() says what else refuses it and what a use does.
// Data fields: "Type"; injected "UserStorage".
class HelpSkill : public engine::Component {
  public:
    // Which booster this is, and so which profile entry a use spends.
    HelpType Type = HelpType::Magnet;
    // The profile service (injected).
    game::UserStorage* UserStorage = nullptr;

    // Uses the booster. Called by the booster button when the booster is owned.
    virtual void Active() = 0;
    // Reports "Help" {"Use":"<Type's name>"}.
    void SendAnalyticLog();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    // UserStorage.TryUserHelp(Type); MissingObjectError when the profile service is not injected.
    bool TrySpend();
    // IHelpSkillView.OnUpdateData on the bus: the set of owned boosters has changed.
    static void RaiseUpdateData();
};

} // namespace game
