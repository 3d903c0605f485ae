#pragma once
#include "game/UI/MainMenu/MenuPanelStateUI.h"

namespace game {

// The main menu's RemoveAds panel screen.
class RemoveAdsStateUI : public MenuPanelStateUI {};

} // namespace game
