#pragma once
#include "game/UI/MainMenu/MenuPanelStateUI.h"

namespace game {

// The main menu's Shop panel screen.
class ShopStateUI : public MenuPanelStateUI {};

} // namespace game
