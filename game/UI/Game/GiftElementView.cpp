/*
 * Fills one line of a panel with a sprite and a string, through two references bound from the
 * data.
 */
#include "game/UI/Game/GiftElementView.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"

namespace game {

void GiftElementView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_icon", _icon);
    engine::Field(v, "_text", _text);
}

void GiftElementView::Init(std::shared_ptr<engine::Sprite> icon, const std::string& text) {
    // Both references are checked before either is written, so a line is never left half filled;
    // with both unset the message names _icon.
    if (!_icon || !_text)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': " + (_icon ? "_text" : "_icon") + " is not set");
    _icon->SetSprite(std::move(icon));
    _text->SetText(text);
}

} // namespace game
