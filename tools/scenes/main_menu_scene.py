#!/usr/bin/env python3
"""Writes assets/scenes/MainMenu.json, the main menu: services, counters, lives, level map and panels.

Run from anywhere: python3 tools/scenes/main_menu_scene.py. The JSON is committed; this file is its source.
One level button is placed per level of assets/data/LevelsFabric.json, in catalogue order, and the
under-development marker stands for the level after the last one.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenelib import HEIGHT, WIDTH, button, comp, group, image, obj, rect, stretch, text, write

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
UI = "sprites/ui/"
PLUM = [0.29, 0.22, 0.18, 1]      # ink on cream cards, as the level's HUD writes it
WHITE = [1, 1, 1, 1]              # labels on coloured buttons
SHADE = [0.1, 0.08, 0.12, 0.55]   # the dim behind an open panel, as the pause menu has it
BANNER = 80

CANVAS = "Canvas"
HOME = CANVAS + "/Home"
MAP = HOME + "/Map"
GRID = MAP + "/Grid"
COLUMNS = 4
CELL = 100


def catalogue_size():
    with open(os.path.join(ASSETS, "data", "LevelsFabric.json"), encoding="utf-8") as f:
        return len(json.load(f)["fields"]["_levels"])


def centred(x, y, w, h):
    """A rectangle centred at (x, y) from its parent's centre."""
    return rect(x, y, w, h, anchor=(0.5, 0.5))


def words(name, x, y, w, h, value, size=28, color=PLUM, key=None, anchor=(0.5, 0.5), align="Center",
          arguments=None, wrap=False):
    comps = [rect(x, y, w, h, anchor), text(value, size, color, align, wrap=wrap)]
    if key:
        fields = {"key": key}
        if arguments:
            fields["arguments"] = arguments
        comps.append(comp("LocalizedText", **fields))
    return obj(name, *comps)


def picture(name, x, y, w, h, sprite, anchor=(0.5, 0.5), **more):
    return obj(name, rect(x, y, w, h, anchor), image(UI + sprite, preserveAspect=True, **more))


# --- services, kept as the scene has always had them -------------------------------------------------

def services():
    def source(name, loop):
        return obj(name, comp("AudioSource", mixer="audio/AudioMixer.json", output=name, loop=loop))
    return [
        obj("Main Camera", comp("Camera", orthographicSize=9.6, backgroundColor=[0.96, 0.89, 0.78, 1],
                                mainCamera=True), position=[0, 0, -10]),
        obj("Installer", comp("MainMenuDI", _mashineUI="UI", _soundsStorage="Sounds", _gameProcess="GameProcess")),
        obj("UI", comp("StateMashineUI")),
        obj("Sounds",
            comp("SoundsStorage", _soundsFabric="data/SoundsFabric.json", _audioMixer="audio/AudioMixer.json",
                 _audioSourceSounds="Sounds/Sounds", _audioSourceEffects="Sounds/Effects",
                 _audioSourceUI="Sounds/UI", _audioSourceFX="Sounds/FX"),
            children=[source("Sounds", True), source("Effects", False), source("UI", False), source("FX", False)]),
        obj("GameProcess", comp("GameProcessSettings")),
        obj("Music", comp("OnStartPlaySound", _type="MainMenuBackground")),
        obj("Banner", comp("BannerAd")),
        obj("Analytics", comp("AnalyticsSceneMainMenu", _nameScene="MainMenu")),
        obj("Localization", comp("Localization")),
    ]


# --- the home screen ---------------------------------------------------------------------------------

def counter(name, x, icon, view, field):
    path = HOME + "/TopBar/" + name
    return obj(name, rect(x, 50, 150, 62), image(UI + "Panel.svg"), comp(view, **{field: path + "/Count"}),
               children=[picture("Icon", 30, 0, 52, 52, icon, anchor=(0, 0.5)),
                         words("Count", 22, 0, 96, 50, "0", 30)])


def lives():
    path = HOME + "/TopBar/Lives"
    return obj("Lives", rect(433, 50, 190, 62), image(UI + "Panel.svg"),
               comp("HealthView", _healthText=path + "/Heart/Count", _timerText=path + "/Timer",
                    _emptyTextRU="Полный", _emptyTextEN="Full", _localization="Localization"),
               children=[obj("Heart", rect(32, 0, 60, 60, anchor=(0, 0.5)), image(UI + "Heart.svg", preserveAspect=True),
                             children=[words("Count", 0, -2, 50, 40, "5", 26, WHITE)]),
                         words("Timer", 30, 0, 124, 50, "Full", 24)])


def top_bar():
    return obj("TopBar", comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0],
                              anchoredPosition=[0, 0], sizeDelta=[0, 108]),
               image(UI + "HudBar.svg"),
               children=[counter("Gold", 90, "Coin.svg", "GoldView", "_goldCount"),
                         counter("Stars", 248, "Star.svg", "StarsView", "_starsCount"),
                         lives()])


def level_button(number):
    path = GRID + "/Level%d" % number
    return obj("Level%d" % number, rect(0, 0, CELL, CELL),
               image("sprites/levels/Open.svg", raycast=True, preserveAspect=True),
               comp("Button", interactable=True, onClick=[]), comp("SoundEffectButton"),
               comp("LevelButtonView", _levelNumber=number, _number=path + "/Badge/Number", _icon=path,
                    _lock=path + "/Lock"),
               children=[obj("Badge", centred(0, 44, 54, 34), image(UI + "Panel.svg"),
                             children=[words("Number", 0, -1, 54, 30, str(number), 22)]),
                         picture("Lock", 34, -34, 40, 40, "Lock.svg")])


def under_development(number):
    path = MAP + "/UnderDev"
    return obj("UnderDev", rect(0, 440, 440, 64, anchor=(0.5, 0)),
               comp("UnderDevLevel", _levelNumber=number, _lock=path + "/Lock", _dev=path + "/Dev"),
               children=[
                   obj("Lock", stretch(), children=[
                       picture("Icon", -120, 0, 56, 56, "Lock.svg"),
                       words("Label", 30, 0, 280, 44, "Coming soon", 26, PLUM, "ComingSoon")]),
                   obj("Dev", stretch(), active=False, children=[
                       picture("Icon", -170, 0, 56, 56, "Hammer.svg"),
                       words("Label", 30, 0, 340, 44, "New rooms are on the way", 24, PLUM, "InDevelopment")]),
               ])


def level_map(count):
    rows = (count + COLUMNS - 1) // COLUMNS
    return obj("Map", rect(WIDTH / 2, 500, 500, 490), image(UI + "Panel.svg"), children=[
        words("Title", 0, 38, 400, 50, "Levels", 36, PLUM, "Levels", anchor=(0.5, 0)),
        obj("Grid", rect(0, 66 + rows * (CELL + 14) / 2, 460, rows * (CELL + 14), anchor=(0.5, 0)),
            comp("GridLayoutGroup", cellSize=[CELL, CELL], spacing=[14, 14], constraint="FixedColumnCount",
                 constraintCount=COLUMNS, childAlignment="UpperCenter"),
            children=[level_button(n) for n in range(1, count + 1)]),
        under_development(count + 1),
    ])


def panel_button(name, x, icon, key, value, target):
    return button(name, x, 790, 84, 84, UI + "ButtonRound.svg", comp("StateChangeButton", _state=CANVAS + "/" + target),
                  children=[picture("Icon", 0, -2, 52, 52, icon),
                            words("Label", 0, 50, 130, 26, value, 18, PLUM, key)])


def home(count):
    return obj("Home", stretch(), comp("MainStateUI"), children=[
        picture("Logo", WIDTH / 2, 150, 90, 90, "Logo.svg", anchor=(0, 0)),
        obj("Title", rect(WIDTH / 2, 218, 290, 58, anchor=(0, 0)), image(UI + "Panel.svg"),
            children=[words("Text", 0, -1, 280, 50, "Marrowby", 38, PLUM)]),
        top_bar(),
        level_map(count),
        panel_button("DailyRewards", 75, "GiftClosed.svg", "DailyRewardsButton", "Daily rewards", "DailyRewards"),
        panel_button("Shop", 205, "Shop.svg", "Shop", "Shop", "Shop"),
        panel_button("RemoveAds", 335, "NoAds.svg", "RemoveAdsButton", "Remove ads", "RemoveAds"),
        panel_button("Settings", 465, "Gear.svg", "Settings", "Settings", "Settings"),
    ])


# --- the panels -------------------------------------------------------------------------------------

def pill(name, y, key, value, sprite, *behaviours, width=300):
    return button(name, 0, y, width, 80, UI + sprite, *behaviours, anchor=(0.5, 0),
                  children=[words("Label", 0, -2, width - 20, 60, value, 30, WHITE, key)])


def panel_screen(state, key, title, height, *contents):
    """A screen that shows its card over a shade, with a title and a close button back home."""
    return obj(state, stretch(), group(0, False), comp(state + "StateUI"), children=[
        obj("Shade", stretch(), image(UI + "Dim.svg", color=SHADE, raycast=True)),
        obj("Panel", rect(WIDTH / 2, (HEIGHT - BANNER) / 2 + 20, 470, height), image(UI + "Panel.svg", raycast=True),
            children=[words("Title", -26, 52, 340, 56, title, 28, PLUM, key, anchor=(0.5, 0)),
                      button("Close", -38, 38, 64, 64, UI + "Close.svg", comp("StateChangeButton", _state=HOME),
                             anchor=(1, 0))]
            + list(contents)),
    ])


def toggle(kind, y, key, value, icons):
    path = CANVAS + "/Settings/Panel/" + kind
    return obj(kind, rect(-150, y, 96, 96, anchor=(0.5, 0)), image(UI + "Dim.svg", color=[1, 1, 1, 0], raycast=True),
               comp("Button", interactable=True, onClick=[]), comp("SoundEffectButton"),
               comp("ToogleButtonView", _onIcon=path + "/On", _offIcon=path + "/Off", _fadeDuration=1.0,
                    _fadeAlpha=0.03),
               comp(kind + "ToogleButton", _toogleButtonView=path),
               children=[picture("Off", 0, 0, 96, 96, icons + "Off.svg"),
                         picture("On", 0, 0, 96, 96, icons + "On.svg"),
                         words("Label", 190, 0, 240, 50, value, 32, PLUM, key, align="Left")])


def settings():
    return panel_screen("Settings", "Settings", "Settings", 470,
                        toggle("Sounds", 150, "Sound", "Sound", "Sound"),
                        toggle("Effects", 270, "Effects", "Effects", "Effects"),
                        toggle("Vibration", 390, "Vibration", "Vibration", "Vibration"))


def day(number, gold):
    return obj("Day%d" % number, rect(0, 0, 92, 108), image(UI + "DayCell.svg"), children=[
        words("Title", 0, -38, 88, 26, "Day %d" % number, 18, PLUM, "Day", arguments=[str(number)]),
        picture("Coin", 0, 4, 40, 40, "Coin.svg"),
        words("Gold", 0, 36, 88, 26, str(gold), 22, PLUM),
    ])


def daily_rewards():
    rewards = [50, 75, 100, 150, 200, 300, 500]
    return panel_screen("DailyRewards", "DailyRewards", "Daily rewards", 560,
                        obj("Days", rect(0, 222, 430, 230, anchor=(0.5, 0)),
                            comp("GridLayoutGroup", cellSize=[92, 108], spacing=[10, 12], constraint="FixedColumnCount",
                                 constraintCount=4, childAlignment="UpperCenter"),
                            children=[day(n + 1, g) for n, g in enumerate(rewards)]),
                        words("Text", 0, 380, 400, 70, "Come back every day for gold and boosters", 24, PLUM,
                              "DailyRewardsText", anchor=(0.5, 0), wrap=True),
                        pill("Soon", 470, "ComingSoon", "Coming soon", "Button.svg", comp("MainMenuStateButton")))


def remove_ads():
    return panel_screen("RemoveAds", "RemoveAds", "Remove ads", 520,
                        picture("Icon", 0, 180, 140, 140, "NoAds.svg", anchor=(0.5, 0)),
                        words("Text", 0, 310, 400, 80, "Play without banners and without videos between levels", 26,
                              PLUM, "RemoveAdsText", anchor=(0.5, 0), wrap=True),
                        pill("Buy", 420, "Buy", "Buy", "ButtonGreen.svg", comp("MainMenuStateButton")))


def offer(name, y, gold):
    return obj(name, rect(0, y, 400, 86, anchor=(0.5, 0)), image(UI + "OfferRow.svg"), children=[
        picture("Coin", -150, 0, 56, 56, "Coin.svg"),
        words("Gold", -60, 0, 120, 50, str(gold), 32, PLUM),
        button("Get", 100, 0, 176, 60, UI + "Button.svg", comp("MainMenuStateButton"), anchor=(0.5, 0.5),
               children=[words("Label", 0, -2, 164, 44, "Coming soon", 20, WHITE, "ComingSoon")]),
    ])


def shop():
    return panel_screen("Shop", "Shop", "Shop", 500,
                        words("Text", 0, 120, 400, 40, "Gold and boosters for your puzzles", 24, PLUM, "ShopText",
                              anchor=(0.5, 0), wrap=True),
                        offer("Small", 200, 500), offer("Medium", 298, 1500), offer("Large", 396, 5000))


def canvases(count):
    background = obj("Background", comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=-1), stretch(),
                     children=[obj("Image", stretch(), image(UI + "MenuBackground.svg"))])
    canvas = obj(CANVAS, comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=0), stretch(),
                 children=[home(count), daily_rewards(), remove_ads(), settings(), shop()])
    return [background, canvas]


def main():
    out = os.path.join(ASSETS, "scenes", "MainMenu.json")
    write(out, services() + canvases(catalogue_size()))


if __name__ == "__main__":
    main()
