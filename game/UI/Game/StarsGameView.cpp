/*
 * Counts star events from the bus and writes the total to a label. Stars raised while the
 * component is disabled are not counted, but the total so far survives disabling.
 */
#include "game/UI/Game/StarsGameView.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"

namespace game {

void StarsGameView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_starIcon", _starIcon);
    engine::Field(v, "_countText", _countText);
}

void StarsGameView::OnEnable() {
    EventBusSystem::EventBus::Subscribe(*this);
}

void StarsGameView::OnDisable() {
    EventBusSystem::EventBus::Unsubscribe(*this);
}

void StarsGameView::OnAddStar() {
    // Counted before the label is checked, so an unset label throws without losing the star.
    _starsCount += 1;
    if (!_countText)
        throw engine::MissingObjectError("StarsGameView on '" + Owner().Path() + "': _countText is not set");
    _countText->SetText(std::to_string(_starsCount));
}

} // namespace game
