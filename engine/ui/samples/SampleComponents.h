#pragma once

namespace engine {

// Registers the sample scenes' own components for data: SampleDraggable, SampleTriggerArea and
// SampleLanguageSwitch (TweenAlphaLoop comes with the UI widgets). Safe to call twice.
void RegisterSampleComponents();

} // namespace engine
