/*
 * Applies the live level's picture once, at the first frame, through the same SetImage that
 * outside callers can use.
 */
#include "game/UI/BackgroundUI.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/LiveLevel.h"
#include "game/UI/RequireField.h"

namespace game {

void BackgroundUI::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_image", _image);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void BackgroundUI::Start() {
    // The image is looked up only when there is a background, so an unset `_image` raises no error
    // on a level without one.
    if (const auto& background = LiveLevel(_currentLevel, *this).Background())
        SetImage(background);
}

void BackgroundUI::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    TargetImage().SetSprite(std::move(sprite));
}

engine::Image& BackgroundUI::TargetImage() const {
    return RequireField(*this, _image, "_image");
}

} // namespace game
