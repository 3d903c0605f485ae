#pragma once
#include <memory>

#include "engine/scene/Ref.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/UI/ButtonView.h"
#include "game/UI/FSM/IStateUI.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"
#include "game/UserStorage/HelpType.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace game {

class HelpSkill;
class StateMashineUI;
class UserStorage;
struct Help;

// One booster's button: its badge shows whether the player owns the booster; a click uses the
// booster when owned, else enters the purchase screen (`_state`). At its first frame it finds
// the profile's entry for `_type`; without one it throws MissingArgumentError("_currentHelp"),
// and later clicks and OnUpdateData throw MissingObjectError naming it. Listens to the bus while enabled.
class HelpSkillButton : public ButtonView, public EventBusSystem::GlobalSubscriber<IHelpSkillView> {
  public:
    void OnClick() override;
    // `_hasIcon` shows `_iconOne` when the booster is owned, else `_iconPlus`.
    void OnUpdateData() override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    const Help& CurrentHelp() const;
    UserStorage& Storage() const;

    HelpType _type = HelpType::Magnet;
    engine::Ref<engine::GameObject> _state;
    engine::Ref<engine::Image> _hasIcon;
    std::shared_ptr<engine::Sprite> _iconOne;
    std::shared_ptr<engine::Sprite> _iconPlus;
    engine::Ref<HelpSkill> _helpSkill;
    // The entry itself is read from the profile at each use, so a replaced profile never leaves
    // a dangling reference; while the profile stands it is the same entry found at the first frame.
    bool _currentHelp = false;
    engine::Ref<IStateUI> _stateUI;
    UserStorage* _userStorage = nullptr;
    StateMashineUI* _stateMashineUI = nullptr;
};

} // namespace game
