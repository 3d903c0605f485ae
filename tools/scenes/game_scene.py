#!/usr/bin/env python3
"""Writes assets/scenes/Game.json, the level scene: world, services, boosters, HUD and screens.

Run from anywhere: python3 tools/scenes/game_scene.py. The JSON is committed; this file is its source.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenelib import (CREAM, DIM, HEIGHT, INK, WIDTH, button, click, comp, group, image, label, obj,
                      rect, stretch, text, write)

UI = "sprites/ui/"
BOOSTERS = ["Magnet", "Freeze", "Compass", "Backlight"]  # the order the tutorials count on
CANVAS = "Canvas"
SCREENS = CANVAS + "/"

HUD_HEIGHT = 130
BANNER = 80
BOOSTER_ROW_Y = HEIGHT - BANNER - 78


def world():
    return [
        obj("Main Camera",
            comp("Camera", orthographicSize=13, backgroundColor=[0.96, 0.89, 0.78, 1], mainCamera=True),
            position=[0, 0, -10]),
        obj("Installer", comp("GameDI", _onLoadScene="Level", _stateMashineUI="UI",
                              _soundsStorage="Sounds", _gameProcess="GameProcess")),
        obj("UI", comp("StateMashineUI")),
        sounds(),
        obj("GameProcess", comp("GameProcessSettings")),
        obj("Music", comp("OnStartPlaySound", _type="GameBackground")),
        obj("Banner", comp("BannerAd")),
        obj("Localization", comp("Localization")),
        obj("LevelContainer", comp("GameLevelConteinerDI")),
        # Placement effects listen from before the live level exists, so a placement reaches them
        # before the box can finish the level with it.
        obj("VisualEffects", comp("VisualEffects",
                                  _onItemRoomEffect=CANVAS + "/Templates/PlaceBurst",
                                  _onSpawnItemEffect=CANVAS + "/Templates/SpawnBurst",
                                  _starHUDEffect=CANVAS + "/Templates/Star",
                                  _conteiner=CANVAS + "/Effects",
                                  _starCoinPoint=SCREENS + "MainScreen/Hud/Stars/Icon",
                                  _duration=2)),
        obj("StarFX", comp("StarFX")),
        obj("Level", comp("OnLoadScene")),
        obj("Session", comp("GameSession", _completedLevelView=SCREENS + "CompletedScreen",
                            _fallenLevelView=SCREENS + "TimeOverScreen")),
        helps(),
        obj("Ads", comp("InterstitialAd"), comp("RewardedAds")),
        obj("Offers", comp("Offers", _helpBueViewState=SCREENS + "PurchaseScreen")),
        obj("Analytics", comp("AnalyticsSceneLevel")),
    ]


def sounds():
    def source(name, loop):
        return obj(name, comp("AudioSource", mixer="audio/AudioMixer.json", output=name, loop=loop))
    return obj("Sounds",
               comp("SoundsStorage", _soundsFabric="data/SoundsFabric.json", _audioMixer="audio/AudioMixer.json",
                    _audioSourceSounds="Sounds/Sounds", _audioSourceEffects="Sounds/Effects",
                    _audioSourceUI="Sounds/UI", _audioSourceFX="Sounds/FX"),
               children=[source("Sounds", True), source("Effects", False), source("UI", False),
                         source("FX", False)])


# --- the interface -------------------------------------------------------------------------------
# The HUD with its pause menu and booster row, and the outcome screens, are kept as JSON fragments
# (tools/scenes/fragments/), which their own tests load; this file adds what ties them together.

def fragment(name):
    with open(os.path.join(os.path.dirname(__file__), "fragments", name + ".json"), encoding="utf-8") as f:
        return json.load(f)["objects"]


def helps():
    freeze = CANVAS + "/MainScreen/Boosters/Freeze"
    return obj("Helps", children=[
        obj("Magnet", comp("MagneteHelpSkill", Type="Magnet")),
        obj("Freeze", comp("FreezeHelpSkill", Type="Freeze", _timeFreeze=60, _fillingBar=freeze + "/FreezeFill",
                           _button=freeze)),
        obj("Compass", comp("CompassHelpSkill", Type="Compass", _count=3, _delay=1.5)),
        obj("Backlight", comp("BacklightHelpSkill", Type="Backlight", _duration=5)),
    ])


def canvas():
    hud = fragment("hud")
    background = next(o for o in hud if o["name"] == "Background")
    level_canvas = next(o for o in hud if o["name"] == CANVAS)
    level_canvas["children"] += [purchase_screen()] + fragment("results") + [
        obj("Effects", stretch()), templates()]
    return [background, level_canvas]


def shade():
    return obj("Shade", stretch(), image(UI + "Dim.svg", color=DIM, raycast=True))


def panel(title_key, title, height, *contents, y=None):
    y = HEIGHT / 2 if y is None else y
    return obj("Panel", rect(WIDTH / 2, y, 460, height), image(UI + "Panel.svg", raycast=True),
               children=[label("Title", 0, 60, 400, 60, title, 40, INK, title_key, anchor=(0.5, 0))]
               + list(contents))


def wide_button(name, y, key, value, sprite, *behaviours):
    return button(name, 0, y, 320, 84, UI + sprite, *behaviours, anchor=(0.5, 0),
                  children=[label("Label", 0, 0, 300, 70, value, 32, CREAM, key, anchor=(0.5, 0.5))])


def purchase_screen():
    path = CANVAS + "/PurchaseScreen/Panel/"
    main = CANVAS + "/MainScreen"
    return obj("PurchaseScreen", stretch(), group(0, False),
               comp("HelpBueViewState", _helpsFactory="data/HelpsFactory.json", _rewardedAds="Ads",
                    _localization="Localization", _mainState=main, _icon=path + "Icon",
                    _description=path + "Description", _bueButton=path + "Buy", _rewardButton=path + "Watch"),
               children=[shade(), panel(
                   "Boosters", "Boosters", 560,
                   obj("Icon", rect(0, 170, 140, 140, anchor=(0.5, 0)), image("sprites/boosters/Magnet.svg")),
                   obj("Description", rect(0, 290, 400, 100, anchor=(0.5, 0)),
                       text("", 26, INK, wrap=True)),
                   wide_button("Buy", 390, "Buy", "Buy", "ButtonGreen.svg"),
                   wide_button("Watch", 485, "WatchVideo", "Watch video", "Button.svg"),
                   button("Close", 200, -250, 64, 64, UI + "Close.svg", comp("StateChangeButton", _state=main),
                          anchor=(0.5, 0.5)))])


def templates():
    # Inactive holder: the templates stay idle; their copies are made active under Effects.
    return obj("Templates", stretch(), active=False, children=[
        obj("PlaceBurst", rect(0, 0, 10, 10),
            comp("UiParticleBurst", sprite=UI + "Spark.svg", count=12, duration=0.6, spread=90, size=[26, 26],
                 playOnAwake=True)),
        obj("SpawnBurst", rect(0, 0, 10, 10),
            comp("UiParticleBurst", sprite=UI + "Spark.svg", count=6, duration=0.5, spread=50, size=[18, 18],
                 playOnAwake=True)),
        obj("Star", rect(0, 0, 10, 10),
            comp("UiParticleBurst", sprite=UI + "Star.svg", count=1, duration=1, spread=40, size=[48, 48],
                 playOnAwake=True, onPlay=[click("StarFX", "StarFX", "AddStar")])),
    ])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "assets", "scenes", "Game.json")
    write(os.path.normpath(out), world() + canvas())


if __name__ == "__main__":
    main()
