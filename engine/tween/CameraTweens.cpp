/*
 * Zooms a camera by handing the runner a getter and a setter for its orthographic size, with the
 * camera as target.
 */
#include "engine/tween/CameraTweens.h"

#include "engine/graphics/Camera.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {

TweenHandle OrthoSize(TweenRunner& runner, Camera& camera, float size, float duration) {
    Camera* c = &camera;
    return runner.To([c] { return c->OrthographicSize(); }, [c](float s) { c->SetOrthographicSize(s); }, size,
                     duration, c);
}

} // namespace engine::tween
