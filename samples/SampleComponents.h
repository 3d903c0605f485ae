#pragma once

namespace samples {

// Registers the sample scene's own components for data: SampleDraggable, SampleTriggerArea,
// SampleLanguageSwitch and TweenAlphaLoop. Needs the engine's components. Safe to call twice.
void RegisterSampleComponents();

} // namespace samples
