#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/UI/CanvasGroupView.h"
#include "game/UI/Game/GiftElementView.h"

namespace game {

// The panel that lists what the gift granted: line 0 the gold, line 1 the booster. It is no
// screen of the state machine; it hides itself at its first frame and only a control bound
// to "Hide" closes it again. Data fields: "_goldIcon", "_conteiner" (whose direct children
// carrying a GiftElementView are the lines, in child order; at least two are needed).
class GiftView : public CanvasGroupView {
  public:
    // Appends the lines found under _conteiner (run when created).
    void Initialize();
    // Shows the panel with the gold amount and, when helpIcon is set, the booster with "+1";
    // without one the booster line is deactivated. Fewer than two lines throw
    // MissingObjectError before anything changes.
    void Open(std::shared_ptr<engine::Sprite> helpIcon, int gold);

    const std::vector<engine::Ref<GiftElementView>>& Elements() const { return _elements; }

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::shared_ptr<engine::Sprite> _goldIcon;
    engine::Ref<engine::Transform> _conteiner;
    std::vector<engine::Ref<GiftElementView>> _elements;
};

} // namespace game
