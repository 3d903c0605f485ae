#pragma once

namespace engine {

// Registers the UI widgets for data: Canvas, RectTransform, CanvasGroup, Image, Text,
// UiParticleBurst, the layout groups (Horizontal-, Vertical-, GridLayoutGroup),
// ContentSizeFitter, ScrollRect, RectMask2D and the sample TweenAlphaLoop. Safe to call twice.
void RegisterUiComponents();

} // namespace engine
