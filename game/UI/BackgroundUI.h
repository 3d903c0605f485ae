#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

class ICurrentLevel;

// The level scene's background picture: at its first frame `_image` shows the live level's
// Background, or keeps the scene's sprite when the level has none. Without a live level the
// first frame throws MissingObjectError and the image stays as the scene set it.
class BackgroundUI : public engine::Component {
  public:
    // Puts `sprite` on `_image`; nothing in the game calls it.
    void SetImage(std::shared_ptr<engine::Sprite> sprite);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

  private:
    engine::Image& TargetImage() const;

    engine::Ref<engine::Image> _image;
    ICurrentLevel* _currentLevel = nullptr;
};

} // namespace game
