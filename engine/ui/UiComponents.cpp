#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleBurst.h"
#include "engine/ui/samples/TweenAlphaLoop.h"

namespace engine {
namespace {

// Rects lay out before anything else of their batch is created, so creation code reads
// positions where the layout puts them.
constexpr int LayoutOrder = -30000;

}  // namespace

void RegisterUiComponents() {
    ComponentRegistry::Register<RectTransform>("RectTransform", LayoutOrder);
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image, RectTransform>("Image");
    ComponentRegistry::Register<Text, RectTransform>("Text");
    ComponentRegistry::Register<UiParticleBurst, RectTransform>("UiParticleBurst");
    ComponentRegistry::Register<TweenAlphaLoop>("TweenAlphaLoop");
}

}  // namespace engine
