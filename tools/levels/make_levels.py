#!/usr/bin/env python3
"""Writes the twelve level templates, their catalogue and their pictures from the table below.

    python3 tools/levels/make_levels.py                  # rewrites assets/ (the committed output)
    python3 tools/levels/make_levels.py --preview N DIR  # a scratch copy of assets/ that opens level N

The table is the source: positions are world units (the view is 14.6 x 26 units, origin in the
middle), times are seconds, thresholds percent. A place's collider is its item's size times
`placeScale`, so a smaller factor forgives a less exact drop."""

import argparse
import json
import math
import os
import re
import shutil
import sys

sys.dont_write_bytecode = True   # keep the checkout free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import box  # noqa: E402
import items  # noqa: E402
import rooms  # noqa: E402
from rooms import FLOOR_Y  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ASSETS = os.path.join(ROOT, 'assets')

# The box object stands at the chest's mouth, where released items start their jump, so they land
# above the chest; its frames hang below it and its tap area covers the chest's body.
BOX_POSITION = (0.0, -3.9)
BOX_FRAMES_Y = -1.05
BOX_COLLIDER = (3.5, 2.8)
BOX_COLLIDER_OFFSET = (0.0, -1.5)
HIGHLIGHT = [255, 236, 120, 230]
ITEM_COLLIDER_SCALE = 0.9    # item drawings keep a small clear margin round their shape

THEMES = {
    'Kitchen': dict(wall='#fbe3c4', pattern=('tiles', '#f0cfa8'), floor='#d9a877', floorPattern=('tiles', '#c48f60'),
                    cabinet='#a8dcc5', worktop='#e8d5b5', wood='#c99066', sky='#cfe9f7'),
    'Bathroom': dict(wall='#d7eef0', pattern=('tiles', '#bfdfe3'), floor='#e8eef2', floorPattern=('tiles', '#c9d5de'), rug='#a8dcc5',
                     wood='#e8d5b5', dwood='#c9a27c', sky='#cfe9f7'),
    'Bedroom': dict(wall='#e6def5', pattern=('dots', '#d6caee'), floor='#c99066', floorPattern=('boards', '#b07a52'),
                    rug='#f7c6d0', wood='#e8c39e', dwood='#b07a52'),
    'Study': dict(wall='#dfe8d0', pattern=('stripes', '#d3dfc1'), floor='#a8744f', floorPattern=('boards', '#8f5f3e'),
                  rug='#6e9fd1', wood='#b07a52', dwood='#7e5236'),
    'Garden': dict(wall='#cfe9f7', pattern=('sky', '#bfe2f5'), floor='#9fd67f', floorPattern=('grass', '#6fb35a'),
                   skirting='#e8d5b5', wood='#d9a877', dwood='#a8744f'),
    'Garage': dict(wall='#d8d3dc', pattern=('bricks', '#c6bfcc'), floor='#aaa2b3', floorPattern=('tiles', '#958da0'),
                   wood='#c99066', dwood='#9a6647', board='#e2c29a'),
    'Nursery': dict(wall='#fde2e4', pattern=('stripes', '#fbd3d7'), floor='#e8c39e', floorPattern=('boards', '#d4a97f'),
                    rug='#a9d4ef', wood='#f7d77a', dwood='#e0a93a', sky='#cfe9f7'),
    'Workshop': dict(wall='#efe0c8', pattern=('planks', '#e0cba9'), floor='#b58a66', floorPattern=('boards', '#9a7050'),
                     wood='#c99066', dwood='#9a6647', board='#d9b48a'),
    'LivingRoom': dict(wall='#f6e6d6', pattern=('diamonds', '#ecd5bf'), floor='#c99066', floorPattern=('boards', '#b07a52'),
                       rug='#ee8f74', wood='#b07a52', dwood='#7e5236', sky='#cfe9f7', sofa='#6e9fd1'),
    'Attic': dict(wall='#e8d5b5', pattern=('planks', '#d9c29c'), floor='#b58a66', floorPattern=('boards', '#9a7050'),
                  wood='#a8744f', dwood='#7e5236', sky='#cfe9f7'),
    'Greenhouse': dict(wall='#e3f4e0', pattern=('glass', '#ffffff'), floor='#c2a383', floorPattern=('tiles', '#a98a6a'),
                       wood='#c99066', dwood='#9a6647'),
    'MusicRoom': dict(wall='#e4e0f2', pattern=('stripes', '#d9d3ec'), floor='#8f5f3e', floorPattern=('boards', '#7a4f33'),
                      rug='#b9a6dd', wood='#c99066', dwood='#7e5236'),
}

# Each level: its room, countdown, drop threshold, place size factor, whether a dragged item rides
# a little above the finger, the release order, and the room's furniture with the places on it.
#   ('shelf' | 'counter' | 'table' | 'sill' | 'bed' | 'sofa' | 'piano', top y, x0, x1, [(item, x), ...])
#   ('wall', [(item, x, y), ...])     hanging items, centre given
#   ('floor', [(item, x), ...])       items standing on the floor
#   ('decor', name, args...)          a room touch with no place on it (areas as x0, y0, x1, y1)
LEVELS = [
    dict(number=1, room='Kitchen', time=150, threshold=60, placeScale=0.75, offsetY=None,
         order=['Cup', 'Apple', 'Teapot', 'Bottle', 'Clock', 'Pan'],
         rows=[('counter', -0.6, -7.6, 7.6, [('Pan', -4.2)]),
               ('decor', 'utensils', 1.4, 5.8, 2.6),
               ('sill', 4.4, 0.8, 6.4, [('Bottle', 2.2), ('Apple', 5.0)]),
               ('decor', 'curtains', 0.9, 4.4, 6.3, 7.8, '#ee8f74'),
               ('shelf', 4.4, -6.6, -1.2, [('Cup', -5.2), ('Teapot', -2.7)]),
               ('wall', [('Clock', -4.0, 7.5)])]),
    dict(number=2, room='Bathroom', time=140, threshold=62, placeScale=0.76, offsetY=None,
         order=['Towel', 'Duck', 'Soap', 'Toothbrush', 'Mirror', 'Plant'],
         rows=[('decor', 'tub', -7.6, -1.9, 0.2),
               ('shelf', 0.2, -7.0, -2.3, [('Duck', -4.6)]),
               ('shelf', 4.2, 1.8, 6.6, [('Toothbrush', 3.0), ('Soap', 5.2)]),
               ('wall', [('Mirror', 0.0, 7.2), ('Towel', -4.6, 5.4)]),
               ('floor', [('Plant', 5.4)])]),
    dict(number=3, room='Bedroom', time=130, threshold=64, placeScale=0.77, offsetY=None,
         order=['Pillow', 'Book', 'Lamp', 'TeddyBear', 'AlarmClock', 'Sock'],
         rows=[('bed', -0.6, -7.6, -2.0, [('Pillow', -5.2)]),
               ('table', 0.2, 2.8, 6.8, [('Lamp', 3.9), ('AlarmClock', 5.8)]),
               ('shelf', 4.8, -6.4, -1.2, [('Book', -5.0), ('TeddyBear', -2.7)]),
               ('sill', 5.4, 1.6, 6.4, [('Sock', 4.0)]),
               ('decor', 'curtains', 1.7, 5.4, 6.3, 8.8, '#b9a6dd')]),
    dict(number=4, room='Study', time=125, threshold=66, placeScale=0.78, offsetY=0.5,
         order=['Book', 'Pencils', 'Clock', 'Globe', 'Frame', 'Lamp', 'Candle'],
         rows=[('wall', [('Frame', -4.6, 7.6), ('Clock', 4.6, 7.6)]),
               ('decor', 'bookcase', -6.8, -3.8, -1.4, 4.0),
               ('shelf', 3.6, -6.6, -1.6, [('Book', -5.4), ('Candle', -3.2)]),
               ('table', -0.2, 0.6, 6.8, [('Lamp', 1.9), ('Pencils', 3.7), ('Globe', 5.6)])]),
    dict(number=5, room='Garden', time=120, threshold=68, placeScale=0.79, offsetY=0.5,
         order=['Ball', 'WateringCan', 'Birdhouse', 'Mushroom', 'Bucket', 'Sunflower', 'Shovel'],
         rows=[('decor', 'tree', -4.4), ('decor', 'fence'),
               ('wall', [('Birdhouse', -4.4, 6.8)]),
               ('shelf', 2.6, -6.6, -1.8, [('Sunflower', -3.0)]),
               ('table', 0.0, 1.4, 6.6, [('WateringCan', 2.7), ('Bucket', 5.3)]),
               ('floor', [('Mushroom', -5.8), ('Shovel', -3.6), ('Ball', 5.3)])]),
    dict(number=6, room='Garage', time=115, threshold=70, placeScale=0.8, offsetY=0.5,
         order=['Hammer', 'Bucket', 'Wrench', 'Radio', 'Saw', 'Umbrella', 'Screwdriver', 'Lantern'],
         rows=[('decor', 'pegboard', -6.9, -0.4, 0.6, 8.9), ('decor', 'tyres', 5.4),
               ('wall', [('Hammer', -5.0, 7.7), ('Saw', -2.1, 7.7), ('Wrench', -5.0, 5.4), ('Screwdriver', -2.1, 5.4),
                         ('Umbrella', -4.6, 1.0)]),
               ('shelf', 4.6, 1.2, 6.6, [('Radio', 2.6), ('Lantern', 5.3)]),
               ('shelf', 0.6, 1.2, 6.6, [('Bucket', 3.2)])]),
    dict(number=7, room='Nursery', time=110, threshold=72, placeScale=0.81, offsetY=0.5,
         order=['Ball', 'Duck', 'TeddyBear', 'Cube', 'Rocket', 'Drum', 'Piggybank', 'Kite'],
         rows=[('decor', 'window', 1.6, 6.2, 6.2, 8.8), ('decor', 'bunting', -7.4, 7.4, 9.4),
               ('shelf', 6.0, -6.6, -1.0, [('Rocket', -5.6), ('Piggybank', -3.8), ('Duck', -1.9)]),
               ('shelf', 3.0, 1.0, 6.6, [('TeddyBear', 2.4), ('Cube', 4.9)]),
               ('wall', [('Kite', -4.9, 1.0)]),
               ('floor', [('Ball', 3.5), ('Drum', 5.5)])]),
    dict(number=8, room='Workshop', time=105, threshold=74, placeScale=0.82, offsetY=0.5,
         order=['Cube', 'Hammer', 'Pencils', 'Saw', 'Toolbox', 'Lantern', 'Screwdriver', 'Lamp', 'Frame'],
         rows=[('decor', 'pegboard', 0.8, 3.8, 6.8, 8.9),
               ('wall', [('Saw', 2.4, 7.8), ('Hammer', 5.5, 7.8), ('Screwdriver', 3.9, 5.2),
                         ('Frame', -3.8, 7.8)]),
               ('shelf', 3.6, -6.6, -0.8, [('Lantern', -5.4), ('Cube', -2.2)]),
               ('table', -0.4, 0.4, 6.8, [('Lamp', 1.6), ('Pencils', 3.5)]),
               ('floor', [('Toolbox', -5.0)])]),
    dict(number=9, room='LivingRoom', time=100, threshold=75, placeScale=0.83, offsetY=0.5,
         order=['Pillow', 'Cup', 'Book', 'Clock', 'Vase', 'Camera', 'Radio', 'Frame', 'Plant', 'Candle'],
         rows=[('wall', [('Frame', -4.8, 7.8), ('Clock', -0.6, 8.0)]),
               ('sill', 5.2, 2.0, 6.6, [('Vase', 3.2), ('Plant', 5.4)]),
               ('decor', 'curtains', 2.1, 5.2, 6.5, 8.6, '#f7d77a'),
               ('shelf', 4.4, -6.8, -0.8, [('Book', -5.8), ('Candle', -4.3), ('Radio', -2.2)]),
               ('sofa', -0.8, -7.0, -2.0, [('Pillow', -4.5)]),
               ('table', -0.6, 2.0, 6.8, [('Cup', 3.0), ('Camera', 5.3)])]),
    dict(number=10, room='Attic', time=95, threshold=76, placeScale=0.84, offsetY=0.5,
         order=['Suitcase', 'Hat', 'Globe', 'Umbrella', 'Book', 'Lantern', 'Mirror', 'TeddyBear', 'Trophy', 'Frame'],
         rows=[('decor', 'roof'), ('decor', 'roundwindow', -4.4, 8.3), ('decor', 'cobweb', 7.5, 4.6, True),
               ('shelf', 5.6, -6.6, -0.6, [('Hat', -5.2), ('Trophy', -3.2), ('Book', -1.6)]),
               ('wall', [('Frame', 2.3, 7.8), ('Mirror', 5.2, 7.5), ('Umbrella', -4.6, 1.3)]),
               ('shelf', 2.4, 1.2, 6.8, [('Globe', 2.1), ('Lantern', 4.0), ('TeddyBear', 5.85)]),
               ('floor', [('Suitcase', -5.0)])]),
    dict(number=11, room='Greenhouse', time=90, threshold=78, placeScale=0.85, offsetY=0.5,
         order=['Tomato', 'Cactus', 'WateringCan', 'Carrot', 'Sunflower', 'Apple', 'Mushroom', 'Bucket', 'Vase',
                'Shovel', 'Plant'],
         rows=[('shelf', 6.4, -6.6, 6.6, [('Cactus', -5.6), ('Vase', -3.6), ('Tomato', 3.6), ('Apple', 5.6)]),
               ('shelf', 2.6, -6.6, -1.0, [('Plant', -5.4), ('Carrot', -3.6), ('Mushroom', -2.0)]),
               ('table', 0.0, 1.0, 6.8, [('WateringCan', 2.6), ('Bucket', 5.2)]),
               ('floor', [('Sunflower', -5.8), ('Shovel', -3.7)])]),
    dict(number=12, room='MusicRoom', time=85, threshold=80, placeScale=0.86, offsetY=0.5,
         order=['Drum', 'Guitar', 'Cup', 'Headphones', 'Microphone', 'Metronome', 'Tambourine', 'Radio', 'Vinyl', 'Trumpet',
                'Maracas', 'Frame'],
         rows=[('wall', [('Frame', -5.0, 8.2), ('Tambourine', -2.4, 8.2), ('Guitar', 5.6, 6.7)]),
               ('shelf', 4.8, -6.6, 3.6, [('Headphones', -5.6), ('Vinyl', -3.5), ('Metronome', -1.7), ('Maracas', 0.25),
                                          ('Cup', 2.2)]),
               ('decor', 'notes', [(0.6, 1.4), (2.4, 2.6), (4.6, 1.8), (6.2, 3.2)]),
               ('piano', 0.4, -7.0, -1.4, [('Radio', -5.0), ('Trumpet', -2.4)]),
               ('floor', [('Microphone', 3.2), ('Drum', 5.0)])]),
]


# ---- room pieces that carry no place --------------------------------------------------------------

def decor(kind, theme, *a):
    R = rooms
    if kind == 'window':
        return R.window_plain(a[0], a[1], a[2], a[3], theme)
    if kind == 'curtains':
        return R.curtains(a[0], a[1], a[2], a[3], a[4])
    if kind == 'tub':
        x0, x1, top = a
        return (R.rect_w(x0, FLOOR_Y - 0.4, x1, top, 'white', 40, 3)
                + R.rect_w(x0 + 0.4, FLOOR_Y - 0.9, x0 + 0.8, FLOOR_Y - 0.3, 'dgrey', 4)
                + R.rect_w(x1 - 0.8, FLOOR_Y - 0.9, x1 - 0.4, FLOOR_Y - 0.3, 'dgrey', 4)
                + R.line_w(x1 - 0.6, top, x1 - 0.6, top + 1.6, 'steel', 6) + R.line_w(x1 - 0.6, top + 1.6, x1 - 1.3, top + 1.6, 'steel', 6)
                + f'<ellipse cx="{R.X(x0 + 1.6):.1f}" cy="{R.Y(top + 0.2):.1f}" rx="30" ry="10" fill="#ffffff" stroke="{items.O}" stroke-width="2"/>')
    if kind == 'bookcase':
        x0, y0, x1, y1 = a
        out = R.rect_w(x0, y0, x1, y1, theme['dwood'], 6, 3)
        for y in (y0 + 2.5, y0 + 5.0):
            out += R.rect_w(x0 + 0.2, y - 0.15, x1 - 0.2, y, theme['wood'], 2)
        x = x0 + 0.5
        colours = ['coral', 'blue', 'butter', 'mint', 'lav', 'rose']
        for i in range(int((x1 - x0 - 1) / 0.45)):
            h = 1.4 + 0.35 * ((i * 7) % 3)
            out += R.rect_w(x, y0 + 2.5, x + 0.38, y0 + 2.5 + h * 0.9, colours[i % 6], 2, 1.5)
            x += 0.45
        out += R.rect_w(x0 + 0.2, y0 + 0.2, x1 - 0.2, y0 + 2.3, theme['wood'], 4, 1.5)
        return out
    if kind == 'tree':
        x = a[0]
        return (R.rect_w(x - 0.5, FLOOR_Y - 0.2, x + 0.5, 6.0, 'dwood', 6, 3)
                + R.line_w(x, 7.2, x, 7.6, items.O, 3)
                + R.poly_w([(x, 6.0), (x + 2.6, 8.9), (x + 3.2, 8.6), (x + 0.5, 5.3)], 'dwood')
                + R.circle_w(x - 1.9, 9.6, 2.4, '#8cc56b', 3) + R.circle_w(x + 1.6, 10.2, 2.6, '#6fb35a', 3)
                + R.circle_w(x + 3.9, 9.2, 1.8, '#8cc56b', 3))
    if kind == 'fence':
        out = R.rect_w(-7.6, 1.2, 7.6, 1.6, 'white', 4) + R.rect_w(-7.6, -2.2, 7.6, -1.8, 'white', 4)
        x = -7.4
        while x < 7.6:
            out += R.poly_w([(x, FLOOR_Y), (x + 0.7, FLOOR_Y), (x + 0.7, 2.0), (x + 0.35, 2.4), (x, 2.0)], 'white')
            x += 1.0
        return out
    if kind == 'pegboard':
        x0, y0, x1, y1 = a
        return R.pegboard(x0, x1, y0, y1, theme)
    if kind == 'roof':
        return (R.poly_w([(-8, 14), (-8, 7.0), (-3.4, 14)], theme['dwood'], 3)
                + R.poly_w([(8, 14), (8, 4.8), (1.2, 14)], theme['dwood'], 3)
                + R.line_w(-8, 9.0, 8, 9.0, theme['dwood'], 14))
    if kind == 'roundwindow':
        x, y = a
        return (R.circle_w(x, y, 1.0, 'white', 4) + R.circle_w(x, y, 0.8, theme['sky'], 3)
                + R.line_w(x - 0.8, y, x + 0.8, y, 'white', 5) + R.line_w(x, y - 0.8, x, y + 0.8, 'white', 5))
    if kind == 'utensils':
        x0, x1, y = a
        out = R.line_w(x0, y, x1, y, 'steel', 6) + R.circle_w(x0, y, 0.1, 'dgrey', 1.5) + R.circle_w(x1, y, 0.1, 'dgrey', 1.5)
        step = (x1 - x0) / 4
        for i, kind_ in enumerate(('ladle', 'spatula', 'whisk')):
            x = x0 + step * (i + 1)
            out += R.line_w(x, y, x, y - 0.25, items.O, 2)
            out += R.rect_w(x - 0.07, y - 1.5, x + 0.07, y - 0.25, theme['wood'], 3, 1.5)
            if kind_ == 'ladle':
                out += R.circle_w(x, y - 1.75, 0.3, 'steel', 2)
            elif kind_ == 'spatula':
                out += R.rect_w(x - 0.25, y - 2.15, x + 0.25, y - 1.5, 'steel', 6, 2)
            else:
                out += (f'<ellipse cx="{R.X(x):.1f}" cy="{R.Y(y - 1.9):.1f}" rx="{0.22 * R.K:.1f}" ry="{0.42 * R.K:.1f}" '
                        f'fill="none" stroke="{items.O}" stroke-width="2"/>'
                        f'<ellipse cx="{R.X(x):.1f}" cy="{R.Y(y - 1.9):.1f}" rx="{0.1 * R.K:.1f}" ry="{0.42 * R.K:.1f}" '
                        f'fill="none" stroke="{items.O}" stroke-width="2"/>')
        return out
    if kind == 'bunting':
        x0, x1, y = a
        colours = ['coral', 'butter', 'mint', 'sky', 'lav', 'rose']
        out = f'<path d="M{R.X(x0):.1f} {R.Y(y):.1f} Q{R.X((x0 + x1) / 2):.1f} {R.Y(y - 0.8):.1f} {R.X(x1):.1f} {R.Y(y):.1f}" fill="none" stroke="{items.O}" stroke-width="2"/>'
        n = int((x1 - x0) / 0.9)
        for i in range(n):
            t0, t1 = (i + 0.15) / n, (i + 0.85) / n
            def at(t):
                x = x0 + (x1 - x0) * t
                return x, y - 0.8 * 4 * t * (1 - t) * 0.5 * 2 / 2
            (ax, ay), (bx, by) = at(t0), at(t1)
            out += R.poly_w([(ax, ay), (bx, by), ((ax + bx) / 2, (ay + by) / 2 - 0.7)], colours[i % 6], 1.5)
        return out
    if kind == 'tyres':
        x, = a
        out = ''
        for k in range(2):
            yy = FLOOR_Y + 0.45 + k * 0.8
            out += R.rect_w(x - 1.1, yy - 0.4, x + 1.1, yy + 0.4, '#4e4550', 14, 3)
            out += R.rect_w(x - 0.7, yy - 0.12, x + 0.7, yy + 0.12, '#6e6470', 4, 1.5)
        return out
    if kind == 'notes':
        out = ''
        for x, y in a[0]:
            out += (f'<ellipse cx="{R.X(x):.1f}" cy="{R.Y(y):.1f}" rx="9" ry="7" fill="{shade(theme["wall"], 0.15)}" '
                    f'transform="rotate(-20 {R.X(x):.1f} {R.Y(y):.1f})"/>'
                    + R.line_w(x + 0.2, y, x + 0.2, y + 0.9, shade(theme['wall'], 0.15), 4)
                    + R.line_w(x + 0.2, y + 0.9, x + 0.55, y + 0.65, shade(theme['wall'], 0.15), 4))
        return out
    if kind == 'cobweb':
        x, y, flip = a
        s = -1 if flip else 1
        out = ''
        for k in range(4):
            ang = k * 30
            out += R.line_w(x, y, x + s * 1.6 * math.cos(math.radians(ang)), y - 1.6 * math.sin(math.radians(ang)), '#ffffff', 2,
                            ' opacity="0.7"')
        for r in (0.6, 1.1, 1.5):
            out += (f'<path d="M{R.X(x + s * r):.1f} {R.Y(y):.1f} A{r * R.K:.1f} {r * R.K:.1f} 0 0 {1 if s > 0 else 0} '
                    f'{R.X(x):.1f} {R.Y(y - r):.1f}" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.7"/>')
        return out
    if kind == 'floorlamp':
        x, = a
        return (R.rect_w(x - 0.08, FLOOR_Y - 0.3, x + 0.08, 3.0, theme['dwood'], 2, 2)
                + R.poly_w([(x - 0.9, 3.0), (x + 0.9, 3.0), (x + 0.55, 4.2), (x - 0.55, 4.2)], 'butter', 2)
                + R.rect_w(x - 0.6, FLOOR_Y - 0.4, x + 0.6, FLOOR_Y - 0.15, theme['dwood'], 6, 2))
    raise ValueError(f'unknown decor {kind}')


def bed(x0, x1, y, theme):
    """A bed or a sofa whose seat top is at y."""
    R = rooms
    frame = theme.get('sofa', theme.get('dwood'))
    return (R.rect_w(x0, FLOOR_Y - 0.6, x0 + 0.6, y + 2.6, frame, 10, 3)
            + R.rect_w(x0, FLOOR_Y - 0.2, x1, y - 0.6, frame, 10, 3)
            + R.rect_w(x0 + 0.4, y - 0.9, x1 - 0.1, y, theme.get('sheet', '#fff6e6'), 14, 3)
            + R.rect_w(x1 - 0.4, FLOOR_Y - 0.2, x1 + 0.1, y + 0.6, frame, 10, 3))


def sofa(x0, x1, y, theme):
    """A sofa whose seat top is at y, with its back behind the cushions."""
    R = rooms
    frame = theme.get('sofa', theme.get('dwood'))
    return (R.rect_w(x0 + 0.3, y - 0.2, x1 - 0.3, y + 1.9, frame, 16, 3)
            + R.rect_w(x0, FLOOR_Y - 0.2, x1, y - 0.5, frame, 12, 3)
            + R.rect_w(x0 + 0.7, y - 0.8, x1 - 0.7, y, theme.get('sheet', '#a9d4ef'), 12, 3)
            + R.rect_w(x0 - 0.1, FLOOR_Y - 0.2, x0 + 0.7, y + 0.5, frame, 14, 3)
            + R.rect_w(x1 - 0.7, FLOOR_Y - 0.2, x1 + 0.1, y + 0.5, frame, 14, 3)
            + R.rect_w(x0 + 0.4, FLOOR_Y - 0.6, x0 + 0.7, FLOOR_Y - 0.2, theme['dwood'], 2, 2)
            + R.rect_w(x1 - 0.7, FLOOR_Y - 0.6, x1 - 0.4, FLOOR_Y - 0.2, theme['dwood'], 2, 2))


def piano(x0, x1, y, theme):
    R = rooms
    out = R.rect_w(x0, FLOOR_Y - 0.4, x1, y, '#4e3b33', 6, 3)
    out += R.rect_w(x0 + 0.2, y - 2.0, x1 - 0.2, y - 1.3, 'white', 2)
    k = x0 + 0.5
    while k < x1 - 0.4:
        out += R.rect_w(k - 0.08, y - 1.7, k + 0.08, y - 1.3, '#2f2522', 1, 1)
        k += 0.42
    out += R.rect_w(x0 - 0.1, y - 0.3, x1 + 0.1, y, '#6b5246', 4, 3)
    return out


FURNITURE = dict(rooms.FURNITURE, bed=bed, sofa=sofa, piano=piano)


def placements(level):
    """[(item, x, y, support)] with every place centre in world units."""
    out = []
    for row in level['rows']:
        kind = row[0]
        if kind == 'decor':
            continue
        if kind == 'wall':
            out += [(n, x, y, 'wall') for n, x, y in row[1]]
        elif kind == 'floor':
            out += [(n, x, FLOOR_Y + items.size(n)[1] / 2, 'floor') for n, x in row[1]]
        else:
            top = row[1]
            out += [(n, x, top + items.size(n)[1] / 2, kind) for n, x in row[4]]
    return out


PLAY_AREA = (-7.0, -3.95, 7.0, 9.4)   # x0, y0, x1, y1: below the HUD, above the boosters and the floor's edge
BOX_AREA = (-2.6, -7.0, 2.6, -1.4)    # the box and where released items land and float


def check(level):
    """Every place lies in the play area, off the box, and clear of every other place."""
    rects = []
    for name, x, y, _ in placements(level):
        w, h = items.size(name)
        r = (x - w / 2, y - h / 2, x + w / 2, y + h / 2)
        x0, y0, x1, y1 = PLAY_AREA
        if r[0] < x0 or r[1] < y0 or r[2] > x1 or r[3] > y1:
            raise SystemExit(f'level {level["number"]}: {name} at {x}, {y} leaves the play area')
        for other, o in rects + [('the box', BOX_AREA)]:
            if r[0] < o[2] and o[0] < r[2] and r[1] < o[3] and o[1] < r[3]:
                raise SystemExit(f'level {level["number"]}: {name} overlaps {other}')
        rects.append((name, r))


def shade(colour, by=0.36, ink=(0x3b, 0x2a, 0x4a)):
    """The wall's colour under a translucent dark ink: one flat colour, so a silhouette shows no
    overlaps of the shapes it is made of."""
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(a + (b - a) * by):02x}' for a, b in zip(rgb, ink))


def backdrop(level, theme, x, y, support):
    """The colour behind a place: the sky through a window, a pegboard, or the wall."""
    if support == 'sill':
        return theme.get('sky', '#cfe9f7')
    for row in level['rows']:
        if row[0] == 'decor' and row[1] == 'pegboard':
            x0, y0, x1, y1 = row[2:6]
            if x0 <= x <= x1 and y0 <= y <= y1:
                return theme.get('board', '#e2c29a')
    kind, accent = theme.get('pattern', ('plain', None))
    if kind == 'sky' and y > 2.5:
        return accent
    return theme['wall']


def room_svg(level):
    theme = THEMES[level['room']]
    body = rooms.wall(theme) + rooms.floor(theme)
    for row in level['rows']:
        kind = row[0]
        if kind == 'decor':
            body += decor(row[1], theme, *row[2:])
        elif kind in FURNITURE:
            body += FURNITURE[kind](row[2], row[3], row[1], theme)
    for name, x, y, support in placements(level):
        w, h = items.size(name)
        if support == 'wall':
            body += rooms.hook(x, y + h / 2)
        body += rooms.silhouette(items.body(name), x, y, w, h, items.SCALE, shade(backdrop(level, theme, x, y, support)), 1)
    return rooms.svg(body)


# ---- sprites --------------------------------------------------------------------------------------

GLOW_MARGIN = 0.15   # world units of halo round a lit place


def item_svg(name):
    w, h = items.size(name)
    dw, dh = items.design_size(name)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * 100:g}" height="{h * 100:g}" '
            f'viewBox="0 0 {dw:g} {dh:g}">{items.body(name)}</svg>\n')


def place_svg(name):
    """The lit place: the item's outline in white with a soft halo; the highlight colour tints it."""
    dw, dh = items.design_size(name)
    m = GLOW_MARGIN * items.U / items.SCALE
    b = items.body(name)
    b = re.sub(r'fill="(?!none)[^"]*"', 'fill="#ffffff"', b)
    b = re.sub(r'stroke="[^"]*"', 'stroke="#ffffff"', b)
    b = re.sub(r' opacity="[^"]*"', '', b)
    halo = re.sub(r'stroke-width="[^"]*"', 'stroke-width="12"', b)
    W, H = dw + 2 * m, dh + 2 * m
    px = 100 * items.SCALE / items.U    # sprite pixels per design unit
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W * px:.1f}" height="{H * px:.1f}" viewBox="0 0 {W:g} {H:g}">'
            f'<g transform="translate({m:g} {m:g})"><g opacity="0.45">{halo}</g>{b}</g></svg>\n')


# ---- templates ------------------------------------------------------------------------------------

def r2(v):
    return round(v, 3)


def level_template(level):
    n = level['number']
    scale = level['placeScale']
    offset = level['offsetY']
    spots = {name: (x, y) for name, x, y, _ in placements(level)}
    missing = set(level['order']) ^ set(spots)
    if missing:
        raise SystemExit(f'level {n}: release order and places differ in {sorted(missing)}')
    frames = [('Closed', 'BoxClosed'), ('Opening', 'BoxOpening'), ('Open', 'BoxOpen')]
    frame_objects = []
    for i, (obj, sprite) in enumerate(frames):
        renderer = {'sprite': f'sprites/levels/box/{sprite}.svg', 'sortingOrder': 1}
        if i > 0:
            renderer['color'] = [1, 1, 1, 0]   # only the closed frame shows before the animation rests
        frame_objects.append({'name': obj, 'components': [
            {'type': 'SpriteRenderer', 'fields': renderer}, {'type': 'SpriteRendererAdapter'}]})
    item_objects, place_objects = [], []
    for name in level['order']:
        w, h = items.size(name)
        fields = {'_name': name}
        if offset is not None:
            fields.update({'_isOffsetY': True, '_offsetY': offset})
        item_objects.append({'name': name, 'components': [
            {'type': 'SpriteRenderer', 'fields': {'sprite': f'sprites/items/{name}.svg', 'sortingOrder': 2}},
            {'type': 'Rigidbody2D'},
            {'type': 'BoxCollider2D', 'fields': {'size': [r2(w * ITEM_COLLIDER_SCALE), r2(h * ITEM_COLLIDER_SCALE)]}},
            {'type': 'Item', 'fields': fields}]})
    for name, x, y, _ in placements(level):
        w, h = items.size(name)
        place_objects.append({'name': name, 'transform': {'position': [r2(x), r2(y), 0]}, 'components': [
            # transparent as authored: the container's first fade-out then shows nothing
            {'type': 'SpriteRenderer', 'fields': {'sprite': f'sprites/items/places/{name}.svg', 'sortingOrder': 0,
                                                  'color': [1, 1, 1, 0]}},
            {'type': 'BoxCollider2D', 'fields': {'size': [r2(w * scale), r2(h * scale)], 'isTrigger': True}},
            {'type': 'ItemPlace', 'fields': {'_overlapPercentagePercent': level['threshold']}}]})
    return {'root': {
        'name': f'Level{n}',
        'components': [{'type': 'Level', 'fields': {
            '_configuration': {
                'Number': n, 'Name': f'Level_{n}', 'Time': level['time'],
                'Open': 'sprites/levels/Open.svg', 'Completed': 'sprites/levels/Completed.svg',
                'Closed': 'sprites/levels/Closed.svg', 'Background': None},
            '_boxConteiner': 'Box', '_itemsPlaceConteiner': 'Places'}}],
        'children': [
            {'name': 'Room', 'transform': {'position': [0, 0, 1], 'scale': [2.5, 2.5, 1]},
             'components': [{'type': 'SpriteRenderer', 'fields': {
                 'sprite': f'sprites/rooms/{level["room"]}.svg', 'sortingOrder': -10}}]},
            {'name': 'Box', 'transform': {'position': [BOX_POSITION[0], BOX_POSITION[1], 0]}, 'components': [
                {'type': 'BoxCollider2D', 'fields': {'size': list(BOX_COLLIDER), 'offset': list(BOX_COLLIDER_OFFSET)}},
                {'type': 'BoxConteiner', 'fields': {'_itemsConteiner': 'Box/Items', '_animation': 'Box/Animation'}}],
             'children': [
                 {'name': 'Animation', 'transform': {'position': [0, BOX_FRAMES_Y, 0]}, 'components': [{'type': 'SpriteAnimation', 'fields': {
                     '_iSpriteElement': [f'Box/Animation/{o}' for o, _ in frames],
                     '_transitionDuration': 0.5, '_animationSpeed': 1.6, '_loop': False, '_isShowFirst': True}}],
                  'children': frame_objects},
                 {'name': 'Items', 'children': item_objects}]},
            {'name': 'Places', 'components': [{'type': 'ItemsPlaceConteiner', 'fields': {
                '_highlightPlaceColor': HIGHLIGHT, '_highlightDuration': 0.2}}],
             'children': place_objects}]}}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def dump(obj):
    return json.dumps(obj, indent=2) + '\n'


def generate(assets):
    used = sorted({n for lv in LEVELS for n in lv['order']})
    for folder in ('sprites/items', 'sprites/items/places'):
        # pictures of items that no level uses any more go with them
        path = os.path.join(assets, folder)
        for f in os.listdir(path) if os.path.isdir(path) else []:
            if f.endswith('.svg') and f[:-4] not in used:
                os.remove(os.path.join(path, f))
    for name in used:
        write(os.path.join(assets, 'sprites/items', name + '.svg'), item_svg(name))
        write(os.path.join(assets, 'sprites/items/places', name + '.svg'), place_svg(name))
    for lv in LEVELS:
        check(lv)
        write(os.path.join(assets, 'sprites/rooms', lv['room'] + '.svg'), room_svg(lv))
        write(os.path.join(assets, 'prefabs/levels', f'Level{lv["number"]}.json'), dump(level_template(lv)))
    write(os.path.join(assets, 'sprites/levels/box/BoxClosed.svg'), box.svg(box.closed()))
    write(os.path.join(assets, 'sprites/levels/box/BoxOpening.svg'), box.svg(box.opening()))
    write(os.path.join(assets, 'sprites/levels/box/BoxOpen.svg'), box.svg(box.open_()))
    write(os.path.join(assets, 'sprites/levels/Box.svg'), box.svg(box.closed()))
    for kind in ('Open', 'Completed', 'Closed'):
        write(os.path.join(assets, 'sprites/levels', kind + '.svg'), box.icon(kind))
    write(os.path.join(assets, 'data/LevelsFabric.json'), dump({'type': 'LevelsFabric', 'fields': {
        '_levels': [{'asset': f'prefabs/levels/Level{lv["number"]}.json'} for lv in LEVELS]}}))


def preview(number, out, strip, placed):
    """A scratch assets folder whose catalogue starts at level `number`. Components named in
    `strip` are dropped (for builds that do not know them yet); with `placed`, every item is
    shown standing on its place so the art can be checked."""
    if os.path.exists(out):
        shutil.rmtree(out)
    shutil.copytree(ASSETS, out)
    generate(out)
    order = [number] + [lv['number'] for lv in LEVELS if lv['number'] != number]
    write(os.path.join(out, 'data/LevelsFabric.json'), dump({'type': 'LevelsFabric', 'fields': {
        '_levels': [{'asset': f'prefabs/levels/Level{k}.json'} for k in order]}}))

    def walk(obj):
        obj['components'] = [cpt for cpt in obj.get('components', []) if cpt['type'] not in strip]
        for cpt in obj['components']:
            if cpt['type'] + ':fields' in strip:
                cpt.pop('fields', None)
        for ch in obj.get('children', []):
            walk(ch)
    for other in LEVELS:
        if other['number'] != number:
            t = level_template(other)
            walk(t['root'])
            write(os.path.join(out, 'prefabs/levels', f'Level{other["number"]}.json'), dump(t))
    level = next(lv for lv in LEVELS if lv['number'] == number)
    t = level_template(level)
    walk(t['root'])
    if placed:
        spots = {name: (x, y) for name, x, y, _ in placements(level)}
        for it in t['root']['children'][1]['children'][1]['children']:
            x, y = spots[it['name']]
            it['transform'] = {'position': [r2(x - BOX_POSITION[0]), r2(y - BOX_POSITION[1]), 0]}
        for pl in t['root']['children'][2]['children']:
            for cpt in pl['components']:
                if cpt['type'] == 'SpriteRenderer':
                    cpt['fields']['color'] = [1, 1, 1, 0]
    write(os.path.join(out, 'prefabs/levels', f'Level{number}.json'), dump(t))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--preview', nargs=2, metavar=('LEVEL', 'DIR'))
    ap.add_argument('--strip', default='', help='comma-separated component types to leave out of the preview; TYPE:fields keeps it without its fields')
    ap.add_argument('--placed', action='store_true', help='preview with every item on its place')
    a = ap.parse_args()
    if a.preview:
        preview(int(a.preview[0]), a.preview[1], set(filter(None, a.strip.split(','))), a.placed)
    else:
        generate(ASSETS)


if __name__ == '__main__':
    main()
