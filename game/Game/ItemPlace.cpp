/*
 * Decides whether an item dropped here covers the place well enough, and lights or hides the
 * place's sprite. The triggers tell a matching item which place it is in; the item then asks
 * TrySetOnPlace when dropped or carried here, and calls Destroy once it has snapped in.
 * Highlighting is separate from this and shares only the renderer and `_isHighlight`, which
 * settles a fade-out overtaken by a new light.
 */
#include "game/Game/ItemPlace.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/World.h"
#include "engine/tween/ColorTweens.h"
#include "game/Game/Item.h"

namespace game {

void ItemPlace::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_overlapPercentagePercent", _overlapPercentagePercent);
    engine::Field(v, "_isHighlight", _isHighlight);
}

void ItemPlace::Methods(engine::MethodList& m) {
    m.Add("HighlightOn", [this] { HighlightOn(); });
    m.Add("HighlightOff", [this] { HighlightOff(); });
}

void ItemPlace::Awake() {
    _collider2D = GetComponent<engine::Collider2D>();
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _name = Owner().Name();
}

// The collider serves only the place and goes with it, while the sprite and object stay for the
// item parented to them.
void ItemPlace::OnDestroy() {
    if (engine::Collider2D* collider = _collider2D.Get())
        GetWorld().Destroy(collider);
}

float ItemPlace::GetPreciseOverlapPercentage(const engine::Collider2D& target) const {
    const engine::Collider2D* own = _collider2D.Get();
    if (own == nullptr)
        throw engine::MissingObjectError("ItemPlace '" + Owner().Path() + "': no 2D collider");
    const engine::Bounds2D bounds = own->Bounds();
    engine::Random& random = engine::Random::Global();
    int hits = 0;
    for (int i = 0; i < SampleCount; ++i) {
        const float x = random.Range(bounds.center.x - bounds.extents.x, bounds.center.x + bounds.extents.x);
        const float y = random.Range(bounds.center.y - bounds.extents.y, bounds.center.y + bounds.extents.y);
        const engine::Vec2 point{x, y};
        // Samples cover the bounding box, so a point outside the place's own shape is a miss.
        if (own->OverlapPoint(point) && target.OverlapPoint(point))
            ++hits;
    }
    // The cast keeps the division from truncating to 0. With 17 hits the result is 17 / 20 * 100 =
    // 85.
    return static_cast<float>(hits) / SampleCount * 100.0f;
}

// Reaching the threshold exactly is enough: at 80, 16 hits of 20 pass and 15 fail. The samples are
// drawn anew on each call, so a borderline drop can give different answers.
bool ItemPlace::TrySetOnPlace(const engine::Collider2D& target) const {
    return GetPreciseOverlapPercentage(target) >= _overlapPercentagePercent;
}

// Taking the absolute value makes the winding direction irrelevant. The corners (0,0), (2,0),
// (2,1), (0,1) sum to 4 and give an area of 2; a polygon without points gives 0.
float ItemPlace::PreciseOverlapPercentage(const engine::PolygonCollider2D& poly) {
    const std::vector<engine::Vec2>& points = poly.Points();
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vec2& a = points[i];
        const engine::Vec2& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::fabs(sum) * 0.5f;
}

void ItemPlace::Init(engine::Color32 color, float duration) {
    _highlightColor = color;
    _highlightDuration = duration;
}

void ItemPlace::HighlightOn() {
    engine::SpriteRenderer& renderer = Renderer();
    // The renderer is switched on before the fade, which would otherwise run unseen.
    renderer.SetEnabled(true);
    _isHighlight = true;
    engine::tween::ColorTo(GetWorld().Tweens(), renderer, _highlightColor.ToColor(), _highlightDuration);
}

void ItemPlace::HighlightOff() {
    engine::SpriteRenderer& renderer = Renderer();
    _isHighlight = false;
    // The place and its renderer are held separately because the place can end during the fade
    // while its object stays; the sprite is then still hidden.
    engine::Ref<ItemPlace> self = this;
    engine::Ref<engine::SpriteRenderer> target = &renderer;
    engine::tween::ColorTo(GetWorld().Tweens(), renderer, engine::Color{1, 1, 1, 0}, _highlightDuration)
        .OnComplete([self, target] {
            // Lit again while this fade ran: the newer light wins and the picture stays shown.
            if (self && self->_isHighlight)
                return;
            if (target)
                target->SetEnabled(false);
        });
}

void ItemPlace::Destroy() {
    _isSet = true;
    if (engine::Collider2D* collider = _collider2D.Get())
        collider->SetEnabled(false);
    // Destroys the component only, and OnDestroy then removes the collider switched off above.
    GetWorld().Destroy(this);
}

// Colliders without an Item, or with one of another name, are ignored, so a wrong item gets no
// current place here and its drop fails without sampling.
void ItemPlace::OnTriggerEnter2D(engine::Collider2D& other) {
    Item* item = other.Owner().GetComponent<Item>();
    if (item != nullptr && item->ObjectName() == _name)
        item->SetCurrentPlace(this);
}

void ItemPlace::OnTriggerExit2D(engine::Collider2D& other) {
    // A collider that leaves because it was switched off (the item being placed) keeps its place.
    if (!other.IsActiveAndEnabled())
        return;
    Item* item = other.Owner().GetComponent<Item>();
    if (item != nullptr && item->ObjectName() == _name)
        item->SetCurrentPlace(nullptr);
}

engine::SpriteRenderer& ItemPlace::Renderer() const {
    engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer == nullptr)
        throw engine::MissingObjectError("ItemPlace '" + Owner().Path() + "': no sprite renderer");
    return *renderer;
}

} // namespace game
