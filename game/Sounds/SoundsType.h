#pragma once
#include <cstdint>

#include "engine/data/FieldVisitor.h"

namespace game {

// The sound kinds; scene data and catalogue entries name them ("Win").
enum class SoundsType : std::int32_t {
    MainMenuBackground = 0,
    GameBackground = 1,
    ButtonUI = 2,
    TapOnBox = 3,
    TapOnBuster = 4,
    TakeItem = 5,
    PutOnItem = 6,
    OnRoomItem = 7,
    Win = 8,
    Lose = 9,
    TimeIsOver = 10,
};

} // namespace game

template <> struct engine::EnumNames<game::SoundsType> {
    static constexpr const char* Names[] = {
        "MainMenuBackground", "GameBackground", "ButtonUI", "TapOnBox", "TapOnBuster", "TakeItem",
        "PutOnItem",          "OnRoomItem",     "Win",      "Lose",     "TimeIsOver"};
};
