#pragma once
#include "engine/data/Asset.h"
#include "engine/data/Fields.h"
#include "game/Settings/GameSettingsModel.h"
#include "game/Settings/ItemSettingsModel.h"

namespace game {

// The tuning data asset ("Marrowby/DataSettings"): the economy record, the item-motion
// record and the unread interstitial delay. Nothing writes it at run time.
class DataSettings : public engine::Asset {
  public:
    const GameSettingsModel& Game() const { return _game; }
    const ItemSettingsModel& Item() const { return _item; }
    // Seconds; read by nobody (the interstitial cool-down has its own).
    float InterstialDelay() const { return _interstialDelay; }

    void Fields(engine::FieldVisitor& v) override {
        engine::Field(v, "_game", _game);
        engine::Field(v, "_item", _item);
        engine::Field(v, "_interstialDelay", _interstialDelay);
    }

  private:
    GameSettingsModel _game;
    ItemSettingsModel _item;
    float _interstialDelay = 300;
};

} // namespace game
