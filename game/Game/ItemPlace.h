#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider2D;
class PolygonCollider2D;
class SpriteRenderer;
} // namespace engine

namespace game {

// The place of one item, matched to it by object name: a trigger area whose sprite is normally
// hidden and can be lit. While a matching item's collider is inside, the place is that item's
// current place. Needs a 2D collider and a sprite renderer on its object.
// Data fields: "_overlapPercentagePercent" (default 80), "_isHighlight".
class ItemPlace : public engine::Component, public engine::ITriggerHandler2D {
  public:
    static constexpr int SampleCount = 20;

    // The matching key: the object's name, taken when created.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool IsHighlight() const { return _isHighlight; }
    // An item has snapped into this place (it is ending or ended).
    bool IsSet() const { return _isSet; }
    // The threshold, in percent, a drop's coverage must reach.
    float OverlapPercentagePercent() const { return _overlapPercentagePercent; }

    // Share of 20 random samples of this place's world bounds lying inside both this place's
    // collider and `target`, in percent (0..100, steps of 5).
    float GetPreciseOverlapPercentage(const engine::Collider2D& target) const;
    // The coverage of `target` reaches the threshold.
    bool TrySetOnPlace(const engine::Collider2D& target) const;
    bool IsNeedfulItem(const std::string& name) const { return _name == name; }
    // Shoelace area of the polygon's points, in the collider's own units.
    static float PreciseOverlapPercentage(const engine::PolygonCollider2D& poly);

    void Init(engine::Color32 color, float duration);
    // Shows the sprite and fades it to the highlight colour.
    void HighlightOn();
    // Fades the sprite to transparent white, then hides it unless lit again meanwhile.
    void HighlightOff();
    // Ends the place: its collider goes, this component is destroyed; the object stays.
    void Destroy();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::SpriteRenderer& Renderer() const;

    float _overlapPercentagePercent = 80;
    bool _isHighlight = false;
    bool _isSet = false;
    engine::Ref<engine::Collider2D> _collider2D;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Color32 _highlightColor{};
    float _highlightDuration = 0.2f;
    std::string _name;
};

} // namespace game
