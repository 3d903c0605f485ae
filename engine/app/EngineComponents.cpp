#include "engine/app/EngineComponents.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/localization/LocalizationSystem.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/events/RegisterUiEventComponents.h"
#include "engine/ui/samples/SampleComponents.h"

namespace engine {

void RegisterEngineComponents() {
    Sprite::RegisterLoaders();
    RegisterAudioComponents();
    RegisterPhysicsComponents();
    RegisterLocalizationComponents();
    RegisterGraphicsComponents();
    RegisterUiComponents();
    RegisterUiEventComponents();
    RegisterSampleComponents();
}

} // namespace engine
