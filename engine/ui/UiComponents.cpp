/*
 * Ties the names used in data to the UI component types by filling the shared ComponentRegistry.
 * RectTransform alone is given an explicit order, the very low LayoutOrder, while the others take
 * the registry's default. Types registered with RectTransform as a second type argument work on a
 * rect of the same object. Canvas, CanvasGroup and TweenAlphaLoop are registered without it.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleBurst.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/samples/TweenAlphaLoop.h"

namespace engine {
namespace {

// Rects lay out before anything else of their batch is created, so creation code reads
// positions where the layout puts them.
constexpr int LayoutOrder = -30000;

} // namespace

void RegisterUiComponents() {
    // Dropping LayoutOrder here would let other components of a batch be created first and read
    // positions the layout has not written yet.
    ComponentRegistry::Register<RectTransform>("RectTransform", LayoutOrder);
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    // The string is the key that data refers to, so renaming one breaks existing data even if the
    // class keeps its name.
    ComponentRegistry::Register<Image, RectTransform>("Image");
    ComponentRegistry::Register<Text, RectTransform>("Text");
    ComponentRegistry::Register<UiParticleBurst, RectTransform>("UiParticleBurst");
    ComponentRegistry::Register<TweenAlphaLoop>("TweenAlphaLoop");
    ComponentRegistry::Register<HorizontalLayoutGroup, RectTransform>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup, RectTransform>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup, RectTransform>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter, RectTransform>("ContentSizeFitter");
    ComponentRegistry::Register<ScrollRect, RectTransform>("ScrollRect");
    ComponentRegistry::Register<RectMask2D, RectTransform>("RectMask2D");
}

} // namespace engine
