// Links the game library even before it has other sources.
namespace game { void GameModuleAnchor() {} }
