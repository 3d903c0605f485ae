#!/usr/bin/env python3
"""Writes assets/scenes/ProfileTest.json, the developer scene of the profile's test components.

Opened with `build/marrowby --project dev/Project.json`; never part of the three shipped scenes.
Run from anywhere: python3 tools/scenes/profile_test_scene.py. The JSON is committed; this file is its source.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scenelib import button, click, comp, image, obj, rect, stretch, text, write

PLUM = [0.29, 0.22, 0.18, 1]
WHITE = [1, 1, 1, 1]
UI = "sprites/ui/"
TIMER = "Canvas/Card/Timer"


def words(name, x, y, w, h, value, size=30, color=PLUM):
    return obj(name, rect(x, y, w, h, anchor=(0.5, 0.5)), text(value, size, color))


def pill(name, y, value, sprite, *more, on_click=None):
    return button(name, 270, y, 340, 84, UI + sprite, *more, on_click=on_click, sound=False,
                  children=[words("Label", 0, -2, 320, 60, value, 28, WHITE)])


def main():
    objects = [
        obj("Main Camera", comp("Camera", orthographicSize=9.6, backgroundColor=[0.96, 0.89, 0.78, 1],
                                mainCamera=True), position=[0, 0, -10]),
        # Puts the fixed test profile in place when switched on; Timer loads the stored profile over
        # it at its first frame, so switch Timer off to keep the test profile.
        obj("TestProfile", comp("TestLoadData"), active=False),
        obj("Canvas", comp("Canvas", renderMode="ScreenSpaceOverlay"), stretch(), children=[
            obj("Card", rect(270, 430, 460, 620), image(UI + "Panel.svg"), children=[
                words("Title", 0, -250, 400, 60, "Profile test", 40),
                obj("Timer", rect(0, -140, 400, 120, anchor=(0.5, 0.5)),
                    comp("Timer_Test", _timerText=TIMER + "/Time", _healthText=TIMER + "/Lives"),
                    children=[obj("Heart", rect(-120, 0, 80, 80, anchor=(0.5, 0.5)),
                                  image(UI + "Heart.svg", preserveAspect=True)),
                              words("Lives", -120, -2, 60, 50, "-", 30, WHITE),
                              words("Time", 60, 0, 200, 60, "", 40)]),
            ]),
            pill("AddLife", 470, "+1 life", "ButtonGreen.svg", on_click=[click(TIMER, "Timer_Test", "AddHealth")]),
            pill("RemoveLife", 570, "-1 life", "Button.svg", on_click=[click(TIMER, "Timer_Test", "RemoveHealth")]),
            pill("ResetCloud", 670, "Reset cloud profile", "Button.svg", comp("ToDefaultUser_temp")),
        ]),
    ]
    here = os.path.dirname(os.path.abspath(__file__))
    write(os.path.normpath(os.path.join(here, "..", "..", "assets", "scenes", "ProfileTest.json")), objects)


if __name__ == "__main__":
    main()
