#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class DataSettingStorage;
class GiftView;
class HelpsFactory;
class SpriteAnimation;
class UserStorage;

// The gift of the completed screen. Open plays the opening animation (which must not loop);
// at its end AddGift grants the tuning data's gift gold plus one booster the player does not
// own, drawn at random (twice the gold and no booster when every one is owned), saving the
// booster first, and lists the gift on the panel. A gift opened but not yet granted when it is
// disabled or destroyed (the scene is left first) is granted then, without the panel.
// Data fields: "_icon", "_animation", "_view", "_helpsFactory"; injected "_userStorage",
// "_dataSettingStorage".
class Gift : public engine::Component {
  public:
    // Switches the still image off and plays the animation; nothing is granted before its end.
    void Open();
    // Grants and shows the panel; a second call grants again (the animation calls it once).
    void AddGift();

    // Opened and not granted yet.
    bool IsPending() const { return _isPending; }

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void OnDisable() override;

  private:
    struct Granted {
        std::shared_ptr<engine::Sprite> icon; // none when no booster was granted
        int gold = 0;
    };
    Granted Grant();
    void OnOpened();
    UserStorage& Storage() const;

    engine::Ref<engine::Image> _icon;
    engine::Ref<SpriteAnimation> _animation;
    engine::Ref<GiftView> _view;
    std::shared_ptr<HelpsFactory> _helpsFactory;
    UserStorage* _userStorage = nullptr;
    DataSettingStorage* _dataSettingStorage = nullptr;
    bool _isPending = false;
};

} // namespace game
