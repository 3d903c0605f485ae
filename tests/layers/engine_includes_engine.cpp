// Compiled as engine code by CheckEngineLayer.cmake: an engine include must resolve.
#include "engine/scene/FramePhase.h"

int main() {
    return static_cast<int>(engine::FramePhase::Input);
}
