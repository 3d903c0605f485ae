#pragma once

namespace engine {

// Registers the world-drawing components for data: Camera and SpriteRenderer. Safe to call twice.
void RegisterGraphicsComponents();

} // namespace engine
