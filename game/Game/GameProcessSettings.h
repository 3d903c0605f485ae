#pragma once
#include "engine/scene/Component.h"

namespace game {

class SoundsStorage;

// Pauses play while an ad covers the screen: master muted and time scale 0.
// Each call sets its state outright; nothing is counted or remembered.
class GameProcessSettings : public engine::Component {
  public:
    // Pause: master parameter to -80 dB, then time scale 0.
    void Off();
    // Resume: master parameter to 0 dB, then time scale 1.
    void On();

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  private:
    SoundsStorage& Storage() const;

    SoundsStorage* _soundsStorage = nullptr;
};

} // namespace game
