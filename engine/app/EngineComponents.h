#pragma once

namespace engine {

// The one list of what the engine offers data: the sprite and audio loaders, the audio mixer
// asset, and every engine component (audio, physics, localization, world drawing, UI widgets and
// layout, UI events). Safe to call twice.
void RegisterEngineComponents();

} // namespace engine
