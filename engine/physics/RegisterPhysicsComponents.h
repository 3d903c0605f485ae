#pragma once

namespace engine {

// Registers Rigidbody2D, BoxCollider2D, CircleCollider2D and PolygonCollider2D for data.
void RegisterPhysicsComponents();

} // namespace engine
