#pragma once
#include "game/UI/MainMenu/MenuPanelStateUI.h"

namespace game {

// The main menu's Settings panel screen.
class SettingsStateUI : public MenuPanelStateUI {};

} // namespace game
