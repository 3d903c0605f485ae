#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(Vec2 logicalSize, Vec2 outputSize) {
    Letterbox box;
    box.logicalSize = logicalSize;
    box.outputSize = outputSize;
    if (logicalSize.x <= 0 || logicalSize.y <= 0 || outputSize.x <= 0 || outputSize.y <= 0)
        return box;
    box.scale = std::min(outputSize.x / logicalSize.x, outputSize.y / logicalSize.y);
    const Vec2 spare = outputSize - logicalSize * box.scale;
    // Whole-pixel offsets keep canvas edges on pixel edges, so bars never bleed half a pixel.
    box.offset = {std::floor(spare.x / 2), std::floor(spare.y / 2)};
    return box;
}

} // namespace engine
