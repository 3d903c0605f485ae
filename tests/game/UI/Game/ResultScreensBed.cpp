/*
 * Writes a complete small game project as files for the result-screen tests: levels, project
 * context, sprites, boosters, sounds, mixer and two scenes. Small helpers each return one piece of
 * JSON text, the screen functions nest those pieces, and GameScene joins the screens with the
 * services they refer to. WriteProject puts everything into the test's temporary assets, so it has
 * to run before a scene is loaded. Objects are linked by path strings, so names in the helpers and
 * paths in the fields must agree.
 */
#include "game/UI/Game/ResultScreensBed.h"

#include "game/Sounds/SoundsTestScene.h"
#include "support/SilentWav.h"

namespace results_test {
namespace {

// One empty picture serves for every sprite; the sprites differ by path alone.
constexpr const char* Svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)";

// The raw literal ends at the first parenthesis followed by a quote, so the number is spliced in
// there and the JSON's closing quote opens the next literal. LevelTemplate(2, 60) gives root
// "Level2", Name "Level_2" and Time 60.
std::string LevelTemplate(int number, int time) {
    const std::string n = std::to_string(number);
    return R"({"root": {"name": "Level)" + n + R"(", "components": [{"type": "Level", "fields": {
      "_configuration": {"Number": )" +
           n + R"(, "Name": "Level_)" + n + R"(", "Time": )" + std::to_string(time) + "}}}]}}";
}

// A rectangle placed by its centre in canvas pixels (the parents fill the screen).
std::string Rect(float x, float y, float width, float height) {
    // Both anchors sit at the parent's origin corner, so the position is an offset from that
    // corner and sizeDelta is the plain size. std::to_string writes floats with six decimals, as
    // in 110.000000, which is still a valid JSON number.
    return R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(width) +
           ", " + std::to_string(height) + "]}}";
}

// Anchors at opposite corners with a zero sizeDelta stretch the rectangle over its whole parent.
constexpr const char* FullScreen =
    R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})";

// The name must be in WriteProject's sprite list, or the path points to a file that was never
// written.
std::string Image(const std::string& sprite) {
    return R"({"type": "Image", "fields": {"sprite": "sprites/ui/)" + sprite + R"(.svg"}})";
}

std::string Label(const std::string& name, float x, float y, const std::string& text) {
    // Name and text go in without escaping, so a quote or backslash in them would break the JSON.
    return R"({"name": ")" + name + R"(", "components": [)" + Rect(x, y, 200, 40) +
           R"(, {"type": "Text", "fields": {"text": ")" + text + R"(", "fontSize": 28}}]})";
}

// The extra text is pasted straight after the Button component, so it must be empty or start with
// a comma followed by whole components. buttonFields replaces the whole fields object and
// therefore needs its own braces.
std::string ButtonObject(const std::string& name, float x, float y, const std::string& sprite,
                         const std::string& extra = "", const std::string& buttonFields = "{}") {
    return R"({"name": ")" + name + R"(", "components": [)" + Rect(x, y, 220, 70) + ", " + Image(sprite) +
           R"(, {"type": "Button", "fields": )" + buttonFields + "}" + extra + "]}";
}

std::string Slot(int index, int value) {
    const std::string name = "Slot" + std::to_string(index);
    // Slots are 80 wide and 80 apart, so they touch: the centres run 110, 190, 270, 350, 430. The
    // value label at (40, 30) is in the slot's own coordinates, the middle of its 80 by 60 area.
    return R"({"name": ")" + name + R"(", "components": [)" + Rect(110.0f + 80.0f * index, 460, 80, 60) +
           ", " + Image("RouletteSlot") +
           R"(, {"type": "RouletteSlot", "fields": {"_rectTransform": "Canvas/CompletedScreen/Roulette/)" +
           name + R"(", "_value": )" + std::to_string(value) + R"(}}], "children": [)" +
           Label("Value", 40, 30, "x" + std::to_string(value)) + "]}";
}

std::string GiftLine(const std::string& name, float y) {
    // The view refers to its own children, so the path repeats where CompletedScreen places the
    // line; moving Lines means changing it here as well.
    const std::string path = "Canvas/CompletedScreen/GiftPanel/Lines/" + name;
    return R"({"name": ")" + name + R"(", "components": [)" + Rect(270, y, 300, 60) +
           R"(, {"type": "GiftElementView", "fields": {"_icon": ")" + path + R"(/Icon", "_text": ")" + path +
           R"(/Text"}}], "children": [{"name": "Icon", "components": [)" + Rect(40, 30, 50, 50) + ", " +
           Image("Coin") + "]}, " + Label("Text", 180, 30, "") + "]}";
}

std::string GiftFrame(int index, const std::string& sprite) {
    // The name has to match the Frame0 to Frame2 paths listed in the Gift animation. Centre 80, 80
    // with size 160 covers the parent exactly.
    return R"({"name": "Frame)" + std::to_string(index) + R"(", "components": [)" + Rect(80, 80, 160, 160) +
           ", " + Image(sprite) + R"(, {"type": "ImageAdapter"}]})";
}

std::string CompletedScreen() {
    // The strip holds the values 2, 3, 5, 3, 2. StartPoint and EndPoint lie at x 110 and 430, the
    // centres of the first and last slot, and the arrow begins at 110. If the slot spacing
    // changes, both points must move with it.
    const std::string roulette = R"({"name": "Roulette", "components": [)" + std::string(FullScreen) +
                                 R"(, {"type": "RouletteView", "fields": {
        "_arrow": "Canvas/CompletedScreen/Roulette/Arrow",
        "_startPoint": "Canvas/CompletedScreen/Roulette/StartPoint",
        "_endPoint": "Canvas/CompletedScreen/Roulette/EndPoint",
        "_spinDuration": 3, "_stopDuration": 2,
        "_slots": ["Canvas/CompletedScreen/Roulette/Slot0", "Canvas/CompletedScreen/Roulette/Slot1",
                   "Canvas/CompletedScreen/Roulette/Slot2", "Canvas/CompletedScreen/Roulette/Slot3",
                   "Canvas/CompletedScreen/Roulette/Slot4"]}}],
      "children": [)" + Slot(0, 2) +
                                 "," + Slot(1, 3) + "," + Slot(2, 5) + "," + Slot(3, 3) + "," + Slot(4, 2) +
                                 R"(,
        {"name": "StartPoint", "components": [)" +
                                 Rect(110, 460, 10, 10) + R"(]},
        {"name": "EndPoint", "components": [)" +
                                 Rect(430, 460, 10, 10) + R"(]},
        {"name": "Arrow", "components": [)" +
                                 Rect(110, 415, 30, 30) + ", " + Image("RouletteArrow") + R"(]},
        )" + Label("RewardGold", 220, 530, "0") +
                                 "," + ButtonObject("RewardNext", 270, 600, "Video") + "]}";
    // The Gift component uses its own object as the icon and a child for the animation, while the
    // panel it opens is a sibling under CompletedScreen. Its booster data comes from the same file
    // that WriteProject creates.
    const std::string gift = R"({"name": "Gift", "components": [)" + Rect(270, 300, 160, 160) + ", " +
                             Image("GiftClosed") + R"(, {"type": "Gift", "fields": {
        "_icon": "Canvas/CompletedScreen/Gift", "_animation": "Canvas/CompletedScreen/Gift/Animation",
        "_view": "Canvas/CompletedScreen/GiftPanel", "_helpsFactory": "data/HelpsFactory.json"}}],
      "children": [{"name": "Animation", "components": [)" +
                             Rect(80, 80, 160, 160) +
                             R"(, {"type": "SpriteAnimation", "fields": {
          "_iSpriteElement": ["Canvas/CompletedScreen/Gift/Animation/Frame0",
                              "Canvas/CompletedScreen/Gift/Animation/Frame1",
                              "Canvas/CompletedScreen/Gift/Animation/Frame2"],
          "_transitionDuration": 0.5, "_animationSpeed": 1, "_loop": false, "_isShowFirst": false}}],
        "children": [)" + GiftFrame(0, "GiftClosed") +
                             "," + GiftFrame(1, "GiftOpening") + "," + GiftFrame(2, "GiftOpen") + "]}]}";
    // Close needs no component of its own: its onClick entry calls Hide on the panel. The empty
    // string before it fills the extra parameter to reach the button fields.
    const std::string panel = R"({"name": "GiftPanel", "components": [)" + std::string(FullScreen) +
                              R"(, {"type": "CanvasGroup"}, )" + Image("Panel") + R"(,
        {"type": "GiftView", "fields": {"_goldIcon": "sprites/ui/Coin.svg",
                                        "_conteiner": "Canvas/CompletedScreen/GiftPanel/Lines"}}],
      "children": [{"name": "Lines", "components": [)" +
                              std::string(FullScreen) + R"(], "children": [)" + GiftLine("Gold", 380) + "," +
                              GiftLine("Help", 460) + "]}," +
                              ButtonObject("Close", 270, 600, "Close", "",
                                           R"({"onClick": [{"target": "Canvas/CompletedScreen/GiftPanel",
                                                            "method": "Hide"}]})") +
                              "]}";
    // Both ad fields name the one Ads object, which carries an InterstitialAd and a RewardedAds
    // component, so the component type decides which is meant. The bar starts empty and the
    // confetti has playOnAwake off, so neither shows a result before the screen is used.
    return R"({"name": "CompletedScreen", "components": [)" + std::string(FullScreen) +
           R"(, {"type": "CanvasGroup"}, )" + Image("Panel") + R"(,
      {"type": "ComletedLevelViewState", "fields": {
        "_nextLevel": "Canvas/CompletedScreen/Next",
        "_rewardNextLevel": "Canvas/CompletedScreen/Roulette/RewardNext",
        "_originGoldText": "Canvas/CompletedScreen/OriginGold",
        "_rewardGoldText": "Canvas/CompletedScreen/Roulette/RewardGold",
        "_levelProgessBar": "Canvas/CompletedScreen/ProgressBar",
        "_particle": "Canvas/CompletedScreen/Confetti",
        "_giftView": "Canvas/CompletedScreen/Gift",
        "_rouletteView": "Canvas/CompletedScreen/Roulette",
        "_rewardAds": "Ads", "_interstitialAd": "Ads", "_gameSession": "Session"}}],
      "children": [)" +
           Label("Title", 270, 110, "Level completed") + "," + Label("OriginGold", 220, 690, "") +
           R"(,
        {"name": "ProgressBar", "components": [)" +
           Rect(270, 170, 400, 24) +
           R"(, {"type": "Image", "fields": {"sprite": "sprites/ui/Panel.svg", "fillMethod": "Horizontal", "fillAmount": 0}}]},
        {"name": "Confetti", "components": [)" +
           Rect(270, 300, 10, 10) +
           R"(, {"type": "UiParticleBurst", "fields": {"playOnAwake": false, "count": 20, "duration": 1.5}}]},
        )" +
           ButtonObject("Next", 270, 760, "ButtonGreen") + "," + roulette + "," + gift + "," + panel + "]}";
}

std::string TimeOverScreen() {
    // ForGold and ForReward are plain buttons wired through the state's fields. GiveUp is not
    // among those fields; it carries its own StateChangeButton that leads to LevelLostScreen.
    return R"({"name": "TimeOverScreen", "components": [)" + std::string(FullScreen) +
           R"(, {"type": "CanvasGroup"}, )" + Image("Panel") + R"(,
      {"type": "FallenLevelViewState", "fields": {
        "_forGold": "Canvas/TimeOverScreen/ForGold", "_forReaward": "Canvas/TimeOverScreen/ForReward",
        "_rewardedAds": "Ads", "_gameSession": "Session", "_mainState": "Canvas/MainScreen"}}],
      "children": [)" +
           Label("Title", 270, 200, "Time is over") + "," + ButtonObject("ForGold", 270, 450, "Button") +
           "," + ButtonObject("ForReward", 270, 560, "ButtonGreen") + "," +
           ButtonObject(
               "GiveUp", 270, 700, "Close",
               R"(, {"type": "StateChangeButton", "fields": {"_state": "Canvas/LevelLostScreen"}})") +
           "]}";
}

std::string LevelLostScreen() {
    // The state component has no fields here. Restart and Menu each carry their own action
    // component, and each refers to the interstitial on Ads.
    return R"({"name": "LevelLostScreen", "components": [)" + std::string(FullScreen) +
           R"(, {"type": "CanvasGroup"}, )" + Image("Panel") + R"(, {"type": "FallenRestartLevelView"}],
      "children": [)" +
           Label("Title", 270, 200, "Level failed") + "," +
           ButtonObject("Restart", 270, 600, "Restart",
                        R"(, {"type": "RestartLevelButton", "fields": {"_interstitialAd": "Ads"}})") +
           "," +
           ButtonObject("Menu", 270, 700, "Home",
                        R"(, {"type": "ToMainMenuButton", "fields": {"_interstitialAd": "Ads"}})") +
           "]}";
}

std::string GameScene(float interstitialDelay) {
    // From the sound test's objects only the text from "Sounds" onward is kept. If that marker is
    // absent, find returns npos and substr throws std::out_of_range; the kept text must also end
    // without a comma, since one is added after it. Session names two screens that name Session in
    // turn, so the paths cannot be resolved strictly in reading order.
    return R"({"objects": [
      {"name": "Installer", "components": [{"type": "GameDI", "fields": {"_onLoadScene": "Level",
         "_stateMashineUI": "UI", "_soundsStorage": "Sounds", "_gameProcess": "GameProcess"}}]},
      {"name": "UI", "components": [{"type": "StateMashineUI"}]},
      )" + sounds_test::StorageObjects().substr(sounds_test::StorageObjects().find("{\"name\": \"Sounds\"")) +
           R"(,
      {"name": "GameProcess", "components": [{"type": "GameProcessSettings"}]},
      {"name": "LevelContainer", "components": [{"type": "GameLevelConteinerDI"}]},
      {"name": "Level", "components": [{"type": "OnLoadScene"}]},
      {"name": "Analytics", "components": [{"type": "AnalyticsSystem"}]},
      {"name": "Timer", "components": [{"type": "InterstitialTimer", "fields": {"_delay": )" +
           std::to_string(interstitialDelay) + R"(}}]},
      {"name": "Ads", "components": [{"type": "InterstitialAd"}, {"type": "RewardedAds"}]},
      {"name": "Session", "components": [{"type": "GameSession", "fields": {
         "_completedLevelView": "Canvas/CompletedScreen", "_fallenLevelView": "Canvas/TimeOverScreen"}}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "MainScreen", "components": [)" +
           std::string(FullScreen) +
           R"(, {"type": "CanvasGroup"}, {"type": "GameMainViewState"}]},
        )" +
           CompletedScreen() + "," + TimeOverScreen() + "," + LevelLostScreen() + "]}]}";
}

} // namespace

// The level count, level time and interstitial delay come from the bed's options; everything else
// is fixed.
void ResultsBed::WriteProject() const {
    const testing_support::TempAssets& files = w.t.files;
    std::string levels;
    // Numbers start at 1, and the separator is added from the second entry on. A count of 2 lists
    // Level1.json and Level2.json with one comma between them; a count of 0 leaves an empty, still
    // valid list.
    for (int n = 1; n <= _options.levelCount; ++n) {
        files.Write("prefabs/levels/Level" + std::to_string(n) + ".json",
                    LevelTemplate(n, _options.levelTime));
        levels += (n > 1 ? ", " : "") + std::string(R"({"asset": "prefabs/levels/Level)") +
                  std::to_string(n) + ".json\"}";
    }
    files.Write("data/LevelsStorage.json",
                R"({"type": "LevelsFabric", "fields": {"_levels": [)" + levels + "]}}");
    files.Write("data/DataSettings.json", R"({"type": "DataSettings", "fields": {}})");
    // DataSettingStorage sits on the same root as GlobalDI, which refers to it as ".". Both name
    // the same DataSettings asset, so they must be changed together.
    files.Write("prefabs/ProjectContext.json", R"({"root": {"name": "ProjectContext", "components": [
      {"type": "GlobalDI", "fields": {"_levelsFabric": "data/LevelsStorage.json",
                                      "_dataSettings": "data/DataSettings.json", "_dataSettingStorage": "."}},
      {"type": "DataSettingStorage", "fields": {"_dataSettings": "data/DataSettings.json"}}]}})");
    // Covers each sprite name used by the screen helpers, plus the four booster icons that
    // HelpsFactory.json refers to.
    for (const char* sprite : {"Panel", "Button", "ButtonGreen", "Coin", "Video", "GiftClosed", "GiftOpening",
                               "GiftOpen", "RouletteSlot", "RouletteArrow", "Close", "Restart", "Home",
                               "Magnet", "Freeze", "Compass", "Backlight"})
        files.Write(std::string("sprites/ui/") + sprite + ".svg", Svg);
    files.Write("data/HelpsFactory.json", R"({"type": "HelpsFactory", "fields": {"_helpModels": [
      {"Type": "Magnet", "Name": "Magnet", "Icon": "sprites/ui/Magnet.svg", "Price": 300},
      {"Type": "Freeze", "Name": "Freeze", "Icon": "sprites/ui/Freeze.svg", "Price": 200},
      {"Type": "Compass", "Name": "Compass", "Icon": "sprites/ui/Compass.svg", "Price": 250},
      {"Type": "Backlight", "Name": "Backlight", "Icon": "sprites/ui/Backlight.svg", "Price": 150}]}})");
    // These names are repeated in the SoundsFabric entries below, so a clip added in one place
    // must be added in the other.
    for (const char* clip : {"GameBackground", "Win", "Lose", "ButtonUI"})
        files.Write(std::string("sounds/") + clip + ".wav", testing_support::SilentWav());
    // Groups form a tree with each parent listed before its children: UI and FX sit under Effects,
    // which sits under Master beside Sounds. Each volume parameter names one of the groups.
    files.Write("audio/Mixer.json", R"({
      "groups": [{"name": "Master"}, {"name": "Sounds", "parent": "Master"}, {"name": "Effects", "parent": "Master"},
                 {"name": "UI", "parent": "Effects"}, {"name": "FX", "parent": "Effects"}],
      "parameters": [{"name": "MasterVolume", "group": "Master"}, {"name": "SoundsVolume", "group": "Sounds"},
                     {"name": "EffectsVolume", "group": "Effects"}]})");
    // The mixer asset is only a wrapper that points to the definition written just above.
    files.Write("audio/AudioMixer.json",
                R"({"type": "AudioMixerAsset", "fields": {"definition": "audio/Mixer.json"}})");
    files.Write("sounds/SoundsFabric.json",
                R"({"type": "SoundsFabric", "fields": {"_sounds": [)" +
                    sounds_test::SoundsWorld::Entry("GameBackground", "GameBackground") + "," +
                    sounds_test::SoundsWorld::Entry("Win", "Win") + "," +
                    sounds_test::SoundsWorld::Entry("Lose", "Lose") + "," +
                    sounds_test::SoundsWorld::Entry("ButtonUI", "ButtonUI") + "]}}");
    files.Write("scenes/Game.json", GameScene(_options.interstitialDelay));
    // A single empty object is enough for leaving to the menu to have a scene to load.
    files.Write("scenes/MainMenu.json", R"({"objects": [{"name": "Menu"}]})");
}

} // namespace results_test
