#pragma once
#include <cstdint>

#include "engine/data/Fields.h"

namespace game {

// The economy values designers tune, part of DataSettings. Class defaults are what a new
// asset starts with; an asset keeps whatever the designer stored.
class GameSettingsModel {
  public:
    // Unread: the profile keeps its own limit of lives and recovery time.
    std::int32_t MaxHealth() const { return _maxHealth; }
    std::int32_t MinuteForHealthRecovery() const { return _minuteForHealthRecovery; }
    // Stars taken when the time-over screen is left without continuing.
    std::int32_t StarsForLose() const { return _starsForLose; }
    // Seconds added to the countdown when the player continues after time-over.
    std::int32_t SecondForBueContinue() const { return _secondForBueContinue; }
    // Gold price of that continue.
    std::int32_t PriceBueSecond() const { return _priceBueSecond; }
    // Gold for going on after a won level, multiplied by the roulette after a video.
    std::int32_t GoldForLevelWin() const { return _goldForLevelWin; }
    std::int32_t GoldGift() const { return _goldGift; }

    void Fields(engine::FieldVisitor& v) {
        engine::Field(v, "_maxHealth", _maxHealth);
        engine::Field(v, "_minuteForHealthRecovery", _minuteForHealthRecovery);
        engine::Field(v, "_starsForLose", _starsForLose);
        engine::Field(v, "_secondForBueContinue", _secondForBueContinue);
        engine::Field(v, "_priceBueSecond", _priceBueSecond);
        engine::Field(v, "_goldForLevelWin", _goldForLevelWin);
        engine::Field(v, "_goldGift", _goldGift);
    }

  private:
    std::int32_t _maxHealth = 0;
    std::int32_t _minuteForHealthRecovery = 0;
    std::int32_t _starsForLose = 15;
    std::int32_t _secondForBueContinue = 60;
    std::int32_t _priceBueSecond = 400;
    std::int32_t _goldForLevelWin = 50;
    std::int32_t _goldGift = 800;
};

} // namespace game
