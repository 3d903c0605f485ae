/*
 * Turns bus events into changes on three HUD elements and keeps no state of its own beyond the
 * references. OnEnable and OnDisable bracket the subscription, so events raised while the
 * component is disabled are missed and not replayed. The text or bar then keeps its old content
 * until the next event.
 */
#include "game/UI/Game/ProgressView.h"

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"

namespace game {

void ProgressView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_freezeIcon", _freezeIcon);
    engine::Field(v, "_timerText", _timerText);
    engine::Field(v, "_slider", _slider);
}

void ProgressView::Awake() {
    // Only the image is switched off: its object stays active.
    FreezeIcon().SetEnabled(false);
}

void ProgressView::OnEnable() {
    EventBusSystem::EventBus::Subscribe(*this);
}

void ProgressView::OnDisable() {
    EventBusSystem::EventBus::Unsubscribe(*this);
}

void ProgressView::OnChangeTimer(const std::string& time) {
    if (!_timerText)
        throw engine::MissingObjectError("ProgressView on '" + Owner().Path() + "': _timerText is not set");
    _timerText->SetText(time);
}

void ProgressView::OnChangeProgress(float value) {
    if (!_slider)
        throw engine::MissingObjectError("ProgressView on '" + Owner().Path() + "': _slider is not set");
    // The share goes to the image unchanged: 0.25 fills a quarter of the bar.
    _slider->SetFillAmount(value);
}

void ProgressView::OnFreezeOn() {
    FreezeIcon().SetEnabled(true);
}

void ProgressView::OnFreezeOff() {
    FreezeIcon().SetEnabled(false);
}

// Awake already goes through this check, so an unset icon is reported at creation, whereas an
// unset text or bar shows up only at its first event.
engine::Image& ProgressView::FreezeIcon() const {
    if (!_freezeIcon)
        throw engine::MissingObjectError("ProgressView on '" + Owner().Path() + "': _freezeIcon is not set");
    return *_freezeIcon;
}

} // namespace game
