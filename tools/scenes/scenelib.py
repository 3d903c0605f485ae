"""Small builders for scene JSON: objects, UI rectangles, images, labels and buttons.

Positions of UI elements are window pixels of the 540x960 layout, (0, 0) at the top left, y down.
"""
import json

WIDTH, HEIGHT = 540, 960

INK = [0.23, 0.16, 0.29, 1]      # the game's dark plum, for text on light panels
CREAM = [1.0, 0.97, 0.9, 1]      # text on dark or coloured buttons
DIM = [0.12, 0.08, 0.16, 0.55]   # full-screen shade behind a panel


def obj(name, *components, children=None, position=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["transform"] = {"position": list(position)}
    if components:
        o["components"] = [c for c in components if c is not None]
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    if fields:
        c["fields"] = fields
    return c


def rect(x, y, w, h, anchor=(0, 0), pivot=(0.5, 0.5)):
    """A rectangle centred at (x, y) relative to the anchor point of its parent."""
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot),
                anchoredPosition=[x, y], sizeDelta=[w, h])


def stretch():
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                anchoredPosition=[0, 0], sizeDelta=[0, 0])


def image(sprite, color=None, raycast=False, **more):
    fields = {"sprite": sprite, "raycastTarget": raycast}
    if color is not None:
        fields["color"] = color
    fields.update(more)
    return comp("Image", **fields)


def text(value, size=30, color=INK, align="Center", **more):
    return comp("Text", text=value, fontSize=size, color=color, alignment=align, **more)


def label(name, x, y, w, h, value, size=30, color=INK, key=None, anchor=(0, 0), align="Center"):
    comps = [rect(x, y, w, h, anchor), text(value, size, color, align)]
    if key:
        comps.append(comp("LocalizedText", key=key))
    return obj(name, *comps)


def group(alpha=1, interactable=True):
    return comp("CanvasGroup", alpha=alpha, interactable=interactable, blocksRaycasts=interactable)


def click(target, component, method):
    return {"target": target, "component": component, "method": method}


def button(name, x, y, w, h, sprite, *behaviours, children=None, anchor=(0, 0), on_click=None,
           sound=True):
    """A button with its picture, its click sound and its behaviours."""
    comps = [rect(x, y, w, h, anchor), image(sprite, raycast=True),
             comp("Button", interactable=True, onClick=on_click or [])]
    if sound:
        comps.append(comp("SoundEffectButton"))
    comps.extend(behaviours)
    return obj(name, *comps, children=children)


def write(path, objects):
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=2)
        f.write("\n")
