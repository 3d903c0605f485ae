#pragma once

namespace engine {

// Registers everything of the engine that data can name: the sprite and audio loaders, and the
// components of audio, physics, localization, graphics, UI, UI events and the engine sample.
// Safe to call twice.
void RegisterEngineComponents();

} // namespace engine
