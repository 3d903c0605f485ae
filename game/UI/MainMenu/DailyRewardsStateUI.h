#pragma once
#include "game/UI/MainMenu/MenuPanelStateUI.h"

namespace game {

// The main menu's DailyRewards panel screen.
class DailyRewardsStateUI : public MenuPanelStateUI {};

} // namespace game
