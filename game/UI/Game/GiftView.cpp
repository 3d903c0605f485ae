/*
 * Lists a gold amount and an optional booster on lines found among a container's children. Awake
 * collects the lines, Start hides the panel, and Open later shows it and fills the first two
 * through GiftElementView::Init. The order of the children therefore decides which line shows the
 * gold.
 */
#include "game/UI/Game/GiftView.h"

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"

namespace game {

void GiftView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "_goldIcon", _goldIcon);
    engine::Field(v, "_conteiner", _conteiner);
}

void GiftView::Methods(engine::MethodList& m) {
    // For a close control in the data: nothing in code hides the panel.
    m.Add("Hide", [this] { Hide(); });
}

void GiftView::Awake() {
    CanvasGroupView::Awake();
    Initialize();
}

void GiftView::Start() {
    Hide();
}

void GiftView::Initialize() {
    if (!_conteiner)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() + "': _conteiner is not set");
    const engine::GameObject& conteiner = _conteiner->Owner();
    // Children without a GiftElementView are skipped, so other objects may sit between the lines
    // without shifting the indices that Open uses.
    for (std::size_t i = 0; i < conteiner.ChildCount(); ++i)
        if (auto* element = conteiner.Child(i)->GetComponent<GiftElementView>())
            _elements.emplace_back(element);
}

void GiftView::Open(std::shared_ptr<engine::Sprite> helpIcon, int gold) {
    // A line destroyed since it was collected reads as null and ends in the same error as a
    // missing one, though the count in the message still includes it.
    GiftElementView* goldLine = _elements.size() > 0 ? _elements[0].Get() : nullptr;
    GiftElementView* helpLine = _elements.size() > 1 ? _elements[1].Get() : nullptr;
    if (!goldLine || !helpLine)
        throw engine::MissingObjectError(TypeName() + " on '" + Owner().Path() +
                                         "': needs a gold line and a booster line under _conteiner, has " +
                                         std::to_string(_elements.size()));
    Show();
    goldLine->Init(_goldIcon, std::to_string(gold));
    if (!helpIcon) {
        helpLine->Owner().SetActive(false);
        return;
    }
    helpLine->Init(std::move(helpIcon), "+1");
}

} // namespace game
