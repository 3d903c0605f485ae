#pragma once

namespace engine {

// Registers everything of the engine that data can name: the sprite and audio loaders, and the
// components of audio, physics, localization, graphics, UI and UI events. Safe to call twice.
void RegisterEngineComponents();

}  // namespace engine
