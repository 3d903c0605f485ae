/*
 * Turns an on/off state into two fades that run side by side, one per icon. ChangeVisual records
 * the state and picks On or Off, which differ only in the order they hand the icons to CrossFade.
 * Called directly, On and Off start the fades but leave IsActive as it was.
 */
#include "game/UI/SettingButtons/ToogleButtonView.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "engine/tween/ColorTweens.h"
#include "engine/ui/Image.h"

namespace game {

void ToogleButtonView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_onIcon", _onIcon);
    engine::Field(v, "_offIcon", _offIcon);
    engine::Field(v, "_fadeDuration", _fadeDuration);
    engine::Field(v, "_fadeAlpha", _fadeAlpha);
}

void ToogleButtonView::ChangeVisual(bool isActive) {
    _isActive = isActive;
    if (isActive)
        On();
    else
        Off();
}

void ToogleButtonView::On() {
    // Both icons are resolved before CrossFade is entered, so a missing one throws with neither
    // fade started.
    CrossFade(Icon(_onIcon, "_onIcon"), Icon(_offIcon, "_offIcon"));
}

void ToogleButtonView::Off() {
    CrossFade(Icon(_offIcon, "_offIcon"), Icon(_onIcon, "_onIcon"));
}

void ToogleButtonView::CrossFade(engine::Image& shown, engine::Image& faded) {
    engine::tween::Fade(GetWorld().Tweens(), shown, 1.0f, _fadeDuration);
    engine::tween::Fade(GetWorld().Tweens(), faded, _fadeAlpha, _fadeDuration);
}

engine::Image& ToogleButtonView::Icon(const engine::Ref<engine::Image>& icon, const char* name) const {
    if (!icon)
        throw engine::MissingObjectError("ToogleButtonView on '" + Owner().Path() + "': " + name +
                                         " is not set");
    return *icon;
}

} // namespace game
