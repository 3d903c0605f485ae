#pragma once

namespace engine {

enum class ShapeKind { Box, Circle, Polygon };

} // namespace engine
