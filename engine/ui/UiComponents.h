#pragma once

namespace engine {

// Registers the UI widgets for data: Canvas, RectTransform, CanvasGroup, Image, Text,
// UiParticleBurst and the sample TweenAlphaLoop. Safe to call twice.
void RegisterUiComponents();

}  // namespace engine
