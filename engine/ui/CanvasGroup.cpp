/*
 * Combines the groups that affect an object. The static queries share ForEachGroup, which walks
 * from the object to the root, and each folds the visited groups into one answer: a product for
 * alpha, a logical and for the switches, the first match for NotInteractableAt. Nothing is cached,
 * so a changed group or parent counts at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/Fields.h"

namespace engine {
namespace {

// Every enabled group from the object up to the root, in that order.
template <class Visit> void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        // Goes through the components one by one, so several groups on the same object each count.
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            const auto* group = dynamic_cast<const CanvasGroup*>(o->ComponentAt(i));
            if (group && group->IsAlive() && group->Enabled())
                visit(*group);
        }
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    // Starts at 1, the neutral factor: no groups leave the object opaque, and two groups at 0.5
    // give 0.25.
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.Interactable(); });
    return interactable;
}

const GameObject* CanvasGroup::NotInteractableAt(const GameObject& object) {
    const GameObject* at = nullptr;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // The walk does not stop early, so the check on at keeps the nearest object from being
        // replaced by one higher up.
        if (!at && !g.Interactable())
            at = &g.Owner();
    });
    return at;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.BlocksRaycasts(); });
    return blocks;
}

void CanvasGroup::Fields(FieldVisitor& v) {
    Field(v, "alpha", _alpha);
    Field(v, "interactable", _interactable);
    Field(v, "blocksRaycasts", _blocksRaycasts);
}

} // namespace engine
