#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class UserStorage;
struct UserData;

// A profile total on the main menu: read once at the first frame, then taken from the profile's
// change notification while enabled (a disabled counter misses changes). The label shows the
// total in decimal digits. "_userStorage" is injected; the label field is the subclass's.
class CounterView : public engine::Component {
  public:
    void UpdateData(int value);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    virtual const char* LabelField() const = 0;
    virtual engine::Event<int>& Notification(UserStorage& storage) const = 0;
    virtual int Total(const UserData& user) const = 0;

  private:
    UserStorage& Storage() const;

    engine::Ref<engine::Text> _label;
    UserStorage* _userStorage = nullptr;
};

} // namespace game
