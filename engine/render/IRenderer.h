#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/DrawList.h"

namespace engine {

// The drawing backend. A frame is BeginFrame, any number of Submit calls, then EndFrame.
// All sizes and positions are canvas pixels of LogicalSize(); the backend scales and letterboxes.
class IRenderer {
  public:
    virtual ~IRenderer() = default;

    virtual Vec2 LogicalSize() const = 0;

    // Clears the canvas to `clear` (drawn opaque) and the bars around it to black.
    virtual void BeginFrame(Color clear) = 0;
    // Draws the list's commands in order. A texture that cannot be loaded is logged once and skipped.
    virtual void Submit(const DrawList& list) = 0;
    // Shows the frame.
    virtual void EndFrame() = 0;

    // Writes the last finished frame, bars included, to a PNG. False (and a logged error) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // Pixel size of a texture, loading it on first use. Throws DataError naming the file.
    virtual Vec2 TextureSize(std::string_view key) = 0;
    // Size the text takes at `fontSize` canvas pixels; wrapped at `wrapWidth` when it is positive.
    virtual Vec2 MeasureText(std::string_view text, float fontSize, float wrapWidth = 0) = 0;
};

} // namespace engine
