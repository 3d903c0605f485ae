/*
 * Fills the engine's registries with the types that data can refer to by text, so that scenes and
 * templates can be built from them. One function makes the calls in sequence: asset loaders and
 * the mixer asset first, then components grouped by area. The registries are reached through
 * static calls, so nothing is returned or kept here. Application::Boot runs it before the game's
 * own setup and before any scene or template is loaded.
 */
#include "engine/app/EngineComponents.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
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
#include "engine/ui/events/Button.h"

namespace engine {
namespace {

// Rects lay out before anything else of their batch is created, so creation code reads
// positions where the layout puts them.
constexpr int LayoutOrder = -30000;

} // namespace

// Takes no world, because the types are registered through static calls rather than per run. The
// strings are the names the types are registered under; renaming one means changing the data that
// uses it.
void RegisterEngineComponents() {
    // Binary assets by extension, and the data assets of the engine.
    Sprite::RegisterLoaders();
    AudioClip::RegisterLoaders();
    // Registered under a type name, unlike the sprites and clips above, which are recognised by
    // file extension.
    AssetRegistry::Register<AudioMixerAsset>("AudioMixerAsset");

    // Audio.
    ComponentRegistry::Register<AudioSource>("AudioSource");

    // Physics.
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");

    // Localization.
    ComponentRegistry::Register<Localization>("Localization");
    ComponentRegistry::Register<LocalizedText>("LocalizedText");

    // Drawing the world.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");

    // UI widgets and layout.
    ComponentRegistry::Register<RectTransform>("RectTransform", LayoutOrder);
    // Registered without an explicit order: among the components here, RectTransform is the one
    // given LayoutOrder, which sets it apart from the rest of its batch.
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    // From here down to RectMask2D the registrations name RectTransform as a second type, since
    // these widgets and layout components work on a rect. Canvas, CanvasGroup and Button are
    // registered without it. A new widget that needs a rect belongs in this group.
    ComponentRegistry::Register<Image, RectTransform>("Image");
    ComponentRegistry::Register<Text, RectTransform>("Text");
    ComponentRegistry::Register<UiParticleBurst, RectTransform>("UiParticleBurst");
    ComponentRegistry::Register<HorizontalLayoutGroup, RectTransform>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup, RectTransform>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup, RectTransform>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter, RectTransform>("ContentSizeFitter");
    ComponentRegistry::Register<ScrollRect, RectTransform>("ScrollRect");
    ComponentRegistry::Register<RectMask2D, RectTransform>("RectMask2D");

    // UI events.
    ComponentRegistry::Register<Button>("Button");
}

} // namespace engine
