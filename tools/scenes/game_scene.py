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
    tutorial = next(o for o in level_canvas["children"] if o["name"] == "Tutorial")
    tutorial["children"] = tutorials()
    # The finger comes last so that it points over every screen, the purchase screen included.
    level_canvas["children"] += [purchase_screen()] + fragment("results") + [
        obj("Effects", stretch()), templates(), finger()]
    return [background, level_canvas]


def shade():
    return obj("Shade", stretch(), image(UI + "Dim.svg", color=DIM, raycast=True))


def panel(title_key, title, height, *contents, y=None):
    y = HEIGHT / 2 if y is None else y
    return obj("Panel", rect(WIDTH / 2, y, 460, height), image(UI + "Panel.svg", raycast=True),
               children=[label("Title", 0, 60, 400, 60, title, 40, INK, title_key, anchor=(0.5, 0))]
               + list(contents))


def wide_button(name, y, key, value, sprite, *behaviours, extra=()):
    return button(name, 0, y, 320, 84, UI + sprite, *behaviours, anchor=(0.5, 0),
                  children=[label("Label", 0, 0, 300, 70, value, 32, CREAM, key, anchor=(0.5, 0.5))] + list(extra))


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
                       text("", 22, INK, wrap=True)),
                   wide_button("Buy", 390, "Buy", "Buy", "ButtonGreen.svg", extra=[finger_anchor(128, 6, rotation=-70)]),
                   wide_button("Watch", 485, "WatchVideo", "Watch video", "Button.svg"),
                   button("Close", 200, -250, 64, 64, UI + "Close.svg", comp("StateChangeButton", _state=main),
                          anchor=(0.5, 0.5)))])


# --- the tutorials of levels 1 to 3 ---------------------------------------------------------------
BOOSTER_ROW = CANVAS + "/MainScreen/Boosters"
TUTORIAL = CANVAS + "/Tutorial"
FINGER = CANVAS + "/Finger"
# The box's tap area on screen at the camera's authored size: x 205..335, y 627..731. The finger
# reaches up to its bottom edge, so the freeze offer's panel (down to y 760) keeps its buttons clear.
BOX_BOTTOM = (276, 728)


def finger_anchor(x, y, rotation=-20, anchor=(0.5, 0.5)):
    """Where the finger's tip rests; the hand leans in from the upper right."""
    o = obj("FingerAnchor", rect(x, y, 10, 10, anchor=anchor))
    o["transform"] = {"rotation": rotation}
    return o


def box_anchor():
    o = obj("BoxAnchor", rect(BOX_BOTTOM[0], BOX_BOTTOM[1], 10, 10))
    o["transform"] = {"rotation": 165}
    return o


def finger():
    # The pivot is the tip of the index finger, so anchors and targets name the point touched.
    return obj("Finger", comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.43, 0.94],
                              anchoredPosition=[0, 0], sizeDelta=[80, 106]),
               image(UI + "Finger.svg"),
               comp("FingerIcon", _boxPosition=TUTORIAL + "/BoxAnchor",
                    _magnetePosition=BOOSTER_ROW + "/Magnet/FingerAnchor",
                    _freezPosition=BOOSTER_ROW + "/Freeze/FingerAnchor",
                    _compassPosition=BOOSTER_ROW + "/Compass/FingerAnchor",
                    _backlightPosition=BOOSTER_ROW + "/Backlight/FingerAnchor",
                    _bueButtonPosition=CANVAS + "/PurchaseScreen/Panel/Buy/FingerAnchor",
                    _parentCanvas=CANVAS, _canvasRect=CANVAS, _screenOffset=[0, 0]))


def hint(level):
    """The lesson of one level in a strip under the HUD; hidden on the other levels."""
    return obj("Hint", rect(WIDTH / 2, 162, 520, 62), image(UI + "Panel.svg", color=[1, 1, 1, 0.9]),
               comp("TutorialHint", _levelNumber=level),
               children=[obj("Text", rect(0, 0, 496, 56, anchor=(0.5, 0.5)),
                             text("", 19, INK, wrap=True),
                             comp("LocalizedText", key="TutorialLevel%dHint" % level))])


def tutorials():
    pause = SCREENS + "MainScreen/Hud/Pause"
    loupe = SCREENS + "MainScreen/Loupe"
    common = dict(_helpButtonsConteiner=BOOSTER_ROW, _fingerIcon=FINGER)
    return [
        box_anchor(),
        # Level 1 teaches the box, dragging and the magnet; the pause menu and the zoom stay away
        # meanwhile. The freeze offer still comes a second in, as on every level.
        obj("Level1", stretch(),
            comp("TutorialLevel1", _levelNumber=1, _progressView=SCREENS + "MainScreen/Hud/Status",
                 _startOpenButtons=0, _needFindItemCount=5, _openButtonIndex=0,
                 _deactivesObjects=[pause, loupe], **common),
            children=[hint(1)]),
        obj("Level2", stretch(),
            comp("TutorialLevel2", _levelNumber=2, _currentHelpButton=BOOSTER_ROW + "/Freeze",
                 _startOpenButtons=2, _deactivesObjects=[], **common),
            children=[hint(2)]),
        obj("Level3", stretch(),
            comp("TutorialLevel3", _levelNumber=3, _compasHelpButton=BOOSTER_ROW + "/Compass",
                 _backlightHelpButton=BOOSTER_ROW + "/Backlight", _startOpenButtons=3,
                 _deactivesObjects=[], **common),
            children=[hint(3)]),
    ]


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
