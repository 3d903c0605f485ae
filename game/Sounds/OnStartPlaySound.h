#pragma once
#include "engine/scene/Component.h"
#include "game/Sounds/SoundsType.h"

namespace game {

class SoundsStorage;

// Starts the scene's music (`_type`, scene data) at its first frame.
class OnStartPlaySound : public engine::Component {
  public:
    // Developer test operations; nothing in the game calls them.
    void MuteSound_Test(bool mute);
    void PlaySound_Test();

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void Start() override;

  private:
    SoundsStorage& Storage() const;

    SoundsType _type = SoundsType::MainMenuBackground;
    SoundsStorage* _soundsStorage = nullptr;
};

} // namespace game
