#pragma once
#include "engine/scene/Ref.h"
#include "game/UI/ButtonView.h"
#include "game/UserStorage/HelpType.h"

namespace game {

class HelpBueViewState;

// Selects `_type` on the purchase screen. Put beside a HelpSkillButton of the same kind on
// one UI button so the purchase screen that button opens offers its booster.
class HelpSetButton : public ButtonView {
  public:
    void OnClick() override;

    void Fields(engine::FieldVisitor& v) override;

  private:
    HelpType _type = HelpType::Magnet;
    engine::Ref<HelpBueViewState> _helpBueView;
};

} // namespace game
