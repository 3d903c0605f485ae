#pragma once
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One line of the gift panel: a picture and a label. Data fields: "_icon", "_text".
class GiftElementView : public engine::Component {
  public:
    // Puts the sprite on the picture and the text on the label; either unset throws MissingObjectError.
    void Init(std::shared_ptr<engine::Sprite> icon, const std::string& text);

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
};

} // namespace game
