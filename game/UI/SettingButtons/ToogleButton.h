#pragma once
#include "engine/scene/Ref.h"
#include "game/UI/ButtonView.h"

namespace game {

class SoundsStorage;
class ToogleButtonView;

// A settings toggle: on whenever its scene loads (nothing is stored, the mixer is not read);
// its first frame shows that, and each click flips it, hands the old state to Apply and
// shows the new one. Data field "_toogleButtonView"; "_soundsStorage" is injected.
class ToogleButton : public ButtonView {
  public:
    void OnClick() override;

    bool IsActive() const { return _isActive; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override;

    // The channel's switch: `mute` is the state before the click, so turning off mutes.
    virtual void Apply(SoundsStorage& sounds, bool mute) = 0;

  private:
    ToogleButtonView& View() const;
    SoundsStorage& Sounds() const;

    engine::Ref<ToogleButtonView> _toogleButtonView;
    bool _isActive = true;
    SoundsStorage* _soundsStorage = nullptr;
};

} // namespace game
