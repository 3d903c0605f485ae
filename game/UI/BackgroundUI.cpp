#include "game/UI/BackgroundUI.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"

namespace game {

void BackgroundUI::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_image", _image);
    engine::Inject(v, "_currentLevel", _currentLevel);
}

void BackgroundUI::Start() {
    const game::Level* level = _currentLevel ? _currentLevel->Level() : nullptr;
    if (!level)
        throw engine::MissingObjectError("BackgroundUI on '" + Owner().Path() + "': no live level");
    if (const auto& background = level->Background())
        SetImage(background);
}

void BackgroundUI::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    TargetImage().SetSprite(std::move(sprite));
}

engine::Image& BackgroundUI::TargetImage() const {
    if (!_image)
        throw engine::MissingObjectError("BackgroundUI on '" + Owner().Path() + "': _image is not set");
    return *_image;
}

} // namespace game
