"""The item drawings: each a small flat picture in the shared look (soft palette, rounded shapes,
a warm dark outline). Every drawing is laid out in design units, 50 to a world unit, inside a
box of the item's world size; the same drawing makes the item, its place's glow and the
silhouette painted into the room."""

import math

O = '#5b4636'      # the warm outline used everywhere
SW = 3             # outline width in design units (50 to the world unit)
U = 50             # design units per world unit, before SCALE
SCALE = 1.2        # every item is drawn this much larger in the world than its design box

P = {
    'cream': '#fff6e6', 'white': '#ffffff', 'peach': '#f6c9a0', 'coral': '#ee8f74', 'red': '#e86a5f',
    'rose': '#f2a7b5', 'pink': '#f7c6d0', 'mint': '#a8dcc5', 'teal': '#5fb3a8', 'sky': '#a9d4ef',
    'blue': '#6e9fd1', 'navy': '#4d6f9e', 'lav': '#b9a6dd', 'purple': '#8f79c4', 'butter': '#f7d77a',
    'gold': '#f2b84b', 'orange': '#f5a25d', 'green': '#8cc56b', 'dgreen': '#5d9c59', 'leaf': '#6fb35a',
    'wood': '#c99066', 'dwood': '#9a6647', 'grey': '#c9c2cf', 'dgrey': '#8d8396', 'brown': '#a8744f',
    'beige': '#e8d5b5', 'steel': '#aab6c2', 'dark': O,
}


def c(name):
    return P.get(name, name)


def rect(x, y, w, h, fill, rx=0, sw=SW, extra=''):
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{rx:g}" fill="{c(fill)}" '
            f'stroke="{O}" stroke-width="{sw:g}"{extra}/>')


def circ(cx, cy, r, fill, sw=SW, extra=''):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{c(fill)}" stroke="{O}" stroke-width="{sw:g}"{extra}/>'


def ell(cx, cy, rx, ry, fill, sw=SW, extra=''):
    return (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{c(fill)}" stroke="{O}" '
            f'stroke-width="{sw:g}"{extra}/>')


def path(d, fill, sw=SW, extra=''):
    f = 'none' if fill is None else c(fill)
    return (f'<path d="{d}" fill="{f}" stroke="{O}" stroke-width="{sw:g}" stroke-linejoin="round" '
            f'stroke-linecap="round"{extra}/>')


def line(d, color=O, w=SW):
    return f'<path d="{d}" fill="none" stroke="{c(color)}" stroke-width="{w:g}" stroke-linecap="round"/>'


def shine(x, y, w, h):
    # the soft white highlight every rounded object carries
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{min(w, h) / 2:g}" fill="#ffffff" opacity="0.45"/>'


def star(cx, cy, ro, ri, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        r = ro if i % 2 == 0 else ri
        pts.append(f'{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'


# Each drawing: (width, height) in world units, and a function of nothing giving the SVG body.
ITEMS = {}


def item(name, w, h):
    def register(fn):
        ITEMS[name] = (w, h, fn)
        return fn
    return register


@item('Cup', 1.5, 1.3)
def cup():
    return (path('M58 22 C72 20 74 44 56 46', None, 7) + path('M58 22 C72 20 74 44 56 46', None, 3.2).replace(O, '#f7f0e6')
            + path('M12 14 H62 L58 50 Q57 56 50 56 H24 Q17 56 16 50 Z', 'sky')
            + rect(14, 14, 46, 6, 'white', 3)
            + ell(37, 59, 33, 4.5, 'cream') + shine(20, 24, 6, 20))


@item('Teapot', 2.0, 1.6)
def teapot():
    return (path('M22 46 C8 44 6 30 2 24 C10 28 14 34 24 36', 'mint')
            + path('M76 30 C96 28 96 60 74 60', None, 7) + path('M76 30 C96 28 96 60 74 60', None, 3).replace(O, '#a8dcc5')
            + path('M20 52 C20 30 34 22 50 22 C66 22 80 30 80 52 C80 70 68 76 50 76 C32 76 20 70 20 52 Z', 'mint')
            + path('M34 24 Q50 12 66 24 Z', 'teal') + circ(50, 12, 5, 'gold')
            + line('M26 54 Q50 62 74 54', 'white', 4) + shine(30, 32, 8, 18))


@item('Book', 1.3, 1.8)
def book():
    return (rect(10, 6, 48, 80, 'cream', 4) + rect(6, 4, 46, 82, 'coral', 5)
            + rect(6, 4, 10, 82, 'red', 3) + rect(24, 22, 22, 12, 'butter', 2)
            + line('M24 44 H46 M24 52 H40', 'white', 3))


@item('Lamp', 1.6, 2.4)
def lamp():
    return (path('M22 8 H58 L72 46 H8 Z', 'butter') + line('M14 38 H66', 'gold', 3)
            + rect(36, 46, 8, 50, 'dwood', 3) + path('M18 112 Q18 98 40 96 Q62 98 62 112 Z', 'wood')
            + shine(28, 14, 6, 20))


@item('Clock', 1.8, 1.8)
def clock():
    return (circ(45, 45, 41, 'orange') + circ(45, 45, 32, 'cream', 2)
            + ''.join(line(f'M{45 + 26 * math.cos(a):.1f} {45 + 26 * math.sin(a):.1f} '
                           f'L{45 + 30 * math.cos(a):.1f} {45 + 30 * math.sin(a):.1f}', O, 3)
                      for a in [k * math.pi / 6 for k in range(12)])
            + line('M45 45 V24 M45 45 L60 52', O, 5) + circ(45, 45, 3, 'dark', 0))


@item('Plant', 1.6, 2.2)
def plant():
    leaves = (path('M40 60 C20 56 8 40 12 24 C26 28 38 42 40 60 Z', 'leaf')
              + path('M40 60 C60 56 72 40 68 22 C54 28 42 42 40 60 Z', 'green')
              + path('M40 60 C32 40 34 18 42 4 C52 20 50 42 40 60 Z', 'dgreen'))
    return (leaves + path('M18 62 H62 L56 106 Q55 110 50 110 H30 Q25 110 24 106 Z', 'coral')
            + rect(14, 58, 52, 12, 'orange', 4) + shine(26, 74, 5, 22))


@item('Towel', 1.6, 2.0)
def towel():
    return (rect(6, 6, 68, 10, 'dwood', 5) + path('M12 16 H68 V90 Q68 94 64 94 H16 Q12 94 12 90 Z', 'mint')
            + rect(12, 70, 56, 8, 'teal', 0, 2) + rect(12, 80, 56, 4, 'white', 0, 1.5)
            + line('M20 94 V98 M30 94 V98 M40 94 V98 M50 94 V98 M60 94 V98', O, 2.5)
            + shine(18, 22, 6, 38))


@item('Pillow', 2.2, 1.5)
def pillow():
    return (path('M10 12 Q55 2 100 12 Q108 37 100 62 Q55 72 10 62 Q2 37 10 12 Z', 'lav')
            + path('M20 20 Q55 12 90 20 Q96 37 90 54 Q55 62 20 54 Q14 37 20 20 Z', 'pink', 2)
            + circ(55, 37, 5, 'rose', 2) + shine(24, 22, 24, 6))


@item('Hammer', 2.2, 1.2)
def hammer():
    return (rect(4, 24, 72, 13, 'wood', 6) + rect(8, 24, 26, 13, 'red', 6)
            + line('M14 28 V33 M22 28 V33', 'white', 2.5)
            + rect(72, 4, 24, 52, 'steel', 6) + rect(94, 12, 10, 36, 'dgrey', 3)
            + path('M72 10 Q62 4 60 14 Q66 12 72 18 Z', 'steel', 2.5) + shine(76, 9, 5, 40))


@item('Wrench', 2.2, 0.9)
def wrench():
    return (path('M22 14 C10 12 4 22 6 30 L16 28 L20 20 L28 22 L26 32 L20 36 C26 44 38 40 40 30 '
                 'H84 C86 40 98 44 104 36 L98 32 L96 22 L104 20 L108 28 L108 30 C110 18 100 10 90 14 '
                 'C86 16 84 20 84 22 H40 C38 16 32 12 22 14 Z', 'steel')
            + shine(44, 24, 36, 4))


@item('Ball', 1.4, 1.4)
def ball():
    return (circ(35, 35, 31, 'white') + path('M35 4 C20 18 20 52 35 66 C24 62 8 52 4 35 C6 18 20 6 35 4 Z', 'red', 2)
            + path('M35 4 C50 18 50 52 35 66 C46 62 62 52 66 35 C64 18 50 6 35 4 Z', 'sky', 2)
            + circ(35, 35, 31, 'none') + circ(35, 35, 5, 'butter', 2) + shine(14, 16, 8, 12))


@item('TeddyBear', 1.8, 2.0)
def teddy():
    return (circ(22, 16, 10, 'brown') + circ(68, 16, 10, 'brown') + circ(22, 16, 5, 'peach', 0)
            + circ(68, 16, 5, 'peach', 0)
            + ell(14, 66, 10, 14, 'brown') + ell(76, 66, 10, 14, 'brown')
            + ell(28, 90, 13, 9, 'brown') + ell(62, 90, 13, 9, 'brown')
            + ell(45, 68, 26, 28, 'brown') + ell(45, 72, 14, 16, 'peach', 0)
            + circ(45, 32, 24, 'brown') + ell(45, 40, 11, 8, 'peach', 2)
            + circ(36, 28, 3, 'dark', 0) + circ(54, 28, 3, 'dark', 0) + ell(45, 36, 4, 3, 'dark', 0)
            + path('M36 50 L45 56 L54 50 L54 60 L45 56 L36 60 Z', 'red', 2))


@item('Apple', 1.2, 1.3)
def apple():
    return (path('M30 18 C34 8 40 4 46 4', None, 4) + path('M32 14 C40 4 52 8 50 14 C44 18 36 18 32 14 Z', 'leaf', 2)
            + path('M30 20 C18 12 4 18 4 36 C4 54 16 64 30 62 C44 64 56 54 56 36 C56 18 42 12 30 20 Z', 'red')
            + shine(12, 26, 6, 14))


@item('Vase', 1.3, 2.2)
def vase():
    return (line('M32 50 C30 36 24 26 18 18 M34 50 C36 34 38 22 36 12 M36 50 C40 38 48 28 52 20', 'dgreen', 4)
            + path('M12 16 C12 4 24 4 24 16 C24 22 12 22 12 16 Z', 'rose', 2.5)
            + path('M30 10 C30 -2 42 -2 42 10 C42 16 30 16 30 10 Z', 'butter', 2.5)
            + path('M46 20 C46 8 58 8 58 20 C58 26 46 26 46 20 Z', 'coral', 2.5)
            + path('M22 50 H44 Q44 58 50 66 C58 78 56 100 46 106 H20 C10 100 8 78 16 66 Q22 58 22 50 Z', 'blue')
            + line('M14 82 Q33 90 52 82', 'sky', 4) + shine(18, 68, 5, 20))


@item('Candle', 0.9, 1.8)
def candle():
    return (path('M22 4 C30 14 30 22 22 24 C14 22 14 14 22 4 Z', 'gold', 2.5)
            + path('M22 12 C25 17 25 20 22 21 C19 20 19 17 22 12 Z', 'butter', 0)
            + line('M22 24 V30', O, 2.5) + rect(12, 30, 20, 46, 'cream', 3)
            + path('M12 36 Q16 44 20 36', None, 2) + path('M4 76 H40 Q42 84 36 86 H8 Q2 84 4 76 Z', 'gold')
            + shine(15, 40, 4, 24))


@item('Frame', 1.8, 1.5)
def frame():
    return (rect(4, 4, 82, 67, 'gold', 5) + rect(14, 14, 62, 47, 'sky', 2)
            + path('M14 61 L34 36 L48 50 L58 40 L76 61 Z', 'green', 2) + circ(62, 26, 6, 'butter', 2))


@item('Pan', 2.4, 1.0)
def pan():
    return (rect(66, 20, 50, 10, 'dwood', 5) + circ(108, 25, 2.5, 'cream', 0)
            + ell(36, 26, 32, 20, 'dgrey') + ell(36, 25, 25, 14, '#5e5666', 2) + shine(20, 16, 16, 4))


@item('Bottle', 0.8, 1.9)
def bottle():
    return (rect(14, 2, 12, 10, 'red', 3) + path('M16 12 H24 V24 C34 30 36 36 36 44 V86 Q36 92 30 92 H10 Q4 92 4 86 V44 C4 36 6 30 16 24 Z', 'white')
            + rect(4, 50, 32, 22, 'sky', 0, 2) + circ(20, 61, 6, 'white', 1.5) + shine(8, 40, 4, 40))


@item('Duck', 1.4, 1.2)
def duck():
    return (path('M8 36 C8 54 22 58 40 58 C58 58 68 50 66 34 C60 38 52 38 48 32 C56 24 54 8 40 6 '
                 'C26 4 20 18 26 30 C18 30 10 30 8 36 Z', 'butter')
            + path('M52 18 Q64 16 66 22 Q60 26 52 24 Z', 'orange', 2.5)
            + circ(42, 16, 3, 'dark', 0) + path('M20 40 C26 50 40 48 44 40', None, 2.5) + shine(28, 10, 4, 10))


@item('Soap', 1.3, 0.8)
def soap():
    return (circ(12, 10, 6, 'white', 2) + circ(26, 6, 4, 'white', 2) + circ(54, 8, 5, 'white', 2)
            + rect(4, 16, 57, 22, 'pink', 10) + rect(10, 18, 45, 8, 'white', 4, 0, ' opacity="0.5"'))


@item('Toothbrush', 1.0, 1.8)
def toothbrush():
    return (rect(30, 4, 8, 52, 'sky', 4) + rect(24, 6, 6, 16, 'white', 2)
            + line('M26 8 V20', 'mint', 2) + rect(8, 40, 34, 48, 'mint', 6) + rect(8, 40, 34, 8, 'teal', 4)
            + shine(13, 52, 4, 26))


@item('Mirror', 1.5, 2.0)
def mirror():
    return (ell(37.5, 50, 34, 46, 'wood', 5) + ell(37.5, 50, 26, 38, 'sky', 2)
            + line('M22 36 L34 24 M24 50 L44 30', 'white', 5))


@item('Sock', 1.2, 1.6)
def sock():
    return (path('M16 4 H44 V50 L56 60 C64 68 58 78 48 76 L20 64 C12 60 14 54 16 50 Z', 'coral')
            + rect(16, 4, 28, 10, 'white', 3) + line('M16 28 H44 M16 38 H44', 'white', 4))


@item('AlarmClock', 1.5, 1.6)
def alarmclock():
    return (circ(16, 16, 11, 'gold') + circ(59, 16, 11, 'gold')
            + line('M18 66 L12 76 M57 66 L63 76', O, 5)
            + circ(37.5, 44, 30, 'red') + circ(37.5, 44, 22, 'cream', 2)
            + line('M37.5 44 V28 M37.5 44 L48 50', O, 4) + circ(37.5, 44, 2.5, 'dark', 0))


@item('Globe', 1.6, 2.0)
def globe():
    return (path('M14 100 H66 L60 90 H20 Z', 'dwood') + rect(37, 78, 6, 12, 'dwood', 2)
            + path('M20 14 A34 34 0 0 0 66 70', None, 5)
            + circ(40, 42, 30, 'sky') + path('M22 28 C30 22 38 30 34 38 C28 44 38 50 30 58 C22 54 16 40 22 28 Z', 'green', 2)
            + path('M50 20 C60 24 66 36 60 44 C52 40 56 30 46 28 Z', 'green', 2)
            + path('M44 56 C52 54 58 60 52 66 C46 66 42 62 44 56 Z', 'green', 2))


@item('Pencils', 1.1, 1.8)
def pencils():
    def pencil(x, top, colour, tilt):
        return (f'<g transform="rotate({tilt} {x} 60)">' + rect(x - 5, top + 10, 10, 50, colour, 1, 2.5)
                + path(f'M{x - 5} {top + 10} L{x} {top} L{x + 5} {top + 10} Z', 'peach', 2.5)
                + path(f'M{x - 1.5} {top + 3} L{x} {top} L{x + 1.5} {top + 3} Z', 'dark', 1) + '</g>')
    return (pencil(18, 6, 'blue', -14) + pencil(28, 2, 'butter', 0) + pencil(38, 8, 'red', 14)
            + path('M8 44 H48 L44 86 Q43 90 38 90 H18 Q13 90 12 86 Z', 'teal') + shine(16, 52, 4, 26))


@item('Bucket', 1.6, 1.6)
def bucket():
    return (path('M14 30 C14 0 66 0 66 30', None, 4)
            + path('M10 28 H70 L62 74 Q61 78 56 78 H24 Q19 78 18 74 Z', 'blue')
            + ell(40, 28, 30, 6, 'navy') + line('M14 44 Q40 50 66 44', 'sky', 4) + shine(20, 40, 4, 24))


@item('Shovel', 0.9, 2.4)
def shovel():
    return (path('M12 4 H34 Q36 14 30 16 H16 Q10 14 12 4 Z', 'wood') + rect(19, 14, 8, 58, 'wood', 3)
            + path('M10 72 H36 V92 C36 106 28 114 23 118 C18 114 10 106 10 92 Z', 'steel') + shine(14, 78, 4, 18))


@item('Birdhouse', 1.5, 2.0)
def birdhouse():
    return (rect(33, 72, 9, 26, 'dwood', 3) + rect(12, 34, 51, 42, 'butter', 3)
            + path('M4 38 L37.5 8 L71 38 Q72 42 68 42 L37.5 18 L7 42 Q3 42 4 38 Z', 'red')
            + circ(37.5, 52, 8, 'dark', 2) + rect(33, 64, 9, 4, 'dwood', 2))


@item('WateringCan', 2.0, 1.5)
def wateringcan():
    return (path('M66 44 L92 16 L98 20 L76 52 Z', 'teal') + ell(95, 17, 5, 4, 'teal', 2.5)
            + path('M22 30 C6 30 6 58 22 58', None, 6)
            + rect(20, 26, 50, 46, 'mint', 8) + rect(30, 20, 22, 8, 'teal', 3)
            + line('M26 44 H64', 'white', 4) + shine(26, 32, 4, 10))


@item('Mushroom', 1.3, 1.3)
def mushroom():
    return (path('M24 36 H42 L44 60 Q44 64 40 64 H26 Q22 64 22 60 Z', 'cream')
            + path('M4 36 C4 14 20 4 33 4 C46 4 62 14 62 36 Q62 40 58 40 H8 Q4 40 4 36 Z', 'red')
            + circ(20, 22, 5, 'white', 1.5) + circ(38, 14, 4, 'white', 1.5) + circ(48, 28, 4.5, 'white', 1.5))


@item('Sunflower', 1.3, 2.4)
def sunflower():
    petals = ''.join(ell(32.5 + 16 * math.cos(k * math.pi / 5), 30 + 16 * math.sin(k * math.pi / 5), 7, 11, 'gold', 2.5,
                         f' transform="rotate({k * 36 + 90:.0f} {32.5 + 16 * math.cos(k * math.pi / 5):.1f} '
                         f'{30 + 16 * math.sin(k * math.pi / 5):.1f})"') for k in range(10))
    return (rect(29, 44, 7, 72, 'dgreen', 3) + path('M33 80 C20 68 8 70 4 76 C12 86 24 86 33 80 Z', 'leaf', 2.5)
            + path('M33 96 C46 84 58 86 62 92 C54 102 42 102 33 96 Z', 'leaf', 2.5)
            + petals + circ(32.5, 30, 11, 'brown', 2.5) + circ(29, 27, 2, 'dwood', 0) + circ(36, 33, 2, 'dwood', 0))


@item('Saw', 2.4, 1.1)
def saw():
    teeth = ''.join(f'L{30 + 6 * k + 3} {44 if k % 2 == 0 else 50} ' for k in range(14))
    return (path(f'M30 12 L116 20 L116 44 {teeth} L30 44 Z', 'steel')
            + path('M4 8 Q4 4 8 4 H30 Q36 4 36 10 V44 Q36 52 28 52 H10 Q4 52 4 44 Z', 'orange')
            + rect(12, 16, 14, 22, 'cream', 6, 2.5) + shine(44, 20, 50, 4))


@item('Screwdriver', 2.2, 0.8)
def screwdriver():
    return (path('M70 17 H100 L108 20 L100 23 H70 Z', 'steel') + rect(4, 6, 40, 28, 'red', 12)
            + rect(40, 10, 32, 20, 'coral', 6) + line('M12 14 H34 M12 26 H34', 'white', 3))


@item('Lantern', 1.2, 1.9)
def lantern():
    return (path('M20 12 C20 -2 40 -2 40 12', None, 4) + path('M12 20 H48 L42 12 H18 Z', 'dgrey')
            + rect(14, 20, 32, 50, 'butter', 4) + path('M30 32 C36 40 36 48 30 54 C24 48 24 40 30 32 Z', 'orange', 2)
            + line('M14 20 V70 M46 20 V70 M30 20 V30 M30 58 V70', O, 3)
            + rect(8, 70, 44, 14, 'dgrey', 4) + shine(18, 26, 4, 16))


@item('Radio', 2.0, 1.4)
def radio():
    return (line('M70 22 L86 2', O, 3) + rect(6, 20, 88, 48, 'teal', 10) + circ(30, 44, 15, 'cream')
            + circ(30, 44, 6, 'dgrey', 2) + rect(54, 30, 30, 10, 'cream', 4, 2)
            + circ(60, 54, 5, 'gold', 2) + circ(76, 54, 5, 'gold', 2) + shine(12, 24, 60, 4))


@item('Umbrella', 1.8, 2.0)
def umbrella():
    return (path('M46 48 V90 C46 98 34 98 34 90', None, 5)
            + path('M6 48 C6 20 24 6 45 6 C66 6 84 20 84 48 C78 44 70 44 64 48 C58 44 50 44 45 48 '
                   'C40 44 32 44 26 48 C20 44 12 44 6 48 Z', 'rose')
            + path('M45 6 C34 16 28 32 26 48 M45 6 C56 16 62 32 64 48', None, 2.5) + circ(45, 5, 3, 'dark', 0))


@item('Rocket', 1.2, 2.0)
def rocket():
    return (path('M14 62 L4 84 L20 76 Z', 'red') + path('M46 62 L56 84 L40 76 Z', 'red')
            + path('M22 80 L30 98 L38 80 Z', 'gold', 2.5)
            + path('M30 4 C46 16 48 40 44 80 H16 C12 40 14 16 30 4 Z', 'white')
            + path('M30 4 C38 10 42 16 44 24 H16 C18 16 22 10 30 4 Z', 'red', 2.5)
            + circ(30, 44, 8, 'sky') + shine(20, 30, 4, 30))


@item('Cube', 1.3, 1.3)
def cube():
    return (rect(4, 4, 57, 57, 'butter', 8) + rect(12, 12, 41, 41, 'orange', 5, 2)
            + path(star(32.5, 34, 14, 6), 'white', 2))


@item('Drum', 1.8, 1.5)
def drum():
    return (line('M56 14 L80 2 M34 14 L10 2', 'dwood', 4) + circ(80, 3, 3, 'cream', 2) + circ(10, 3, 3, 'cream', 2)
            + path('M8 22 V58 C8 72 82 72 82 58 V22 Z', 'red')
            + path('M8 30 L22 62 L36 30 L50 64 L64 30 L78 62', None, 2.5).replace(O, '#ffffff')
            + ell(45, 22, 37, 10, 'cream') + rect(6, 56, 78, 6, 'gold', 3))


@item('Suitcase', 2.0, 1.5)
def suitcase():
    return (path('M36 18 V10 Q36 6 40 6 H60 Q64 6 64 10 V18', None, 5)
            + rect(4, 18, 92, 54, 'brown', 8) + rect(24, 18, 8, 54, 'dwood', 0, 2.5)
            + rect(68, 18, 8, 54, 'dwood', 0, 2.5) + rect(44, 40, 12, 8, 'gold', 2, 2.5) + shine(10, 24, 10, 4))


@item('Hat', 2.0, 1.2)
def hat():
    return (ell(50, 48, 46, 10, 'lav') + path('M24 46 V18 C24 4 76 4 76 18 V46 C60 52 40 52 24 46 Z', 'purple')
            + path('M24 36 C40 42 60 42 76 36 V44 C60 50 40 50 24 44 Z', 'rose', 2.5) + shine(32, 12, 4, 20))


@item('Cactus', 1.2, 1.8)
def cactus():
    return (path('M22 66 V22 C22 6 38 6 38 22 V66 Z', 'dgreen')
            + path('M22 46 H14 C8 46 6 42 6 36 V28 C6 22 14 22 14 28 V36 H22', 'dgreen', 3)
            + path('M38 40 H46 C52 40 54 36 54 30 V22 C54 16 46 16 46 22 V30 H38', 'dgreen', 3)
            + circ(30, 8, 5, 'rose', 2)
            + path('M10 62 H50 L46 88 Q45 90 42 90 H18 Q15 90 14 88 Z', 'orange') + rect(7, 60, 46, 8, 'coral', 3))


@item('Carrot', 0.9, 1.8)
def carrot():
    return (path('M22 20 C18 10 12 6 6 4 M22 20 C22 10 24 4 26 0 M22 20 C28 12 34 8 40 8', 'leaf', 5)
            + path('M10 22 Q22 16 34 22 C34 50 28 74 22 88 C16 74 10 50 10 22 Z', 'orange')
            + line('M14 36 H20 M26 50 H31 M16 60 H21', 'dwood', 2.5))


@item('Tomato', 1.3, 1.2)
def tomato():
    return (path('M8 32 C8 14 22 10 32.5 12 C43 10 57 14 57 32 C57 50 46 58 32.5 58 C19 58 8 50 8 32 Z', 'red')
            + path('M32.5 14 L22 8 L30 12 L26 2 L33 10 L40 2 L36 12 L44 8 Z', 'leaf', 2)
            + shine(16, 22, 6, 12))


@item('Guitar', 1.3, 2.6)
def guitar():
    return (rect(28, 2, 10, 16, 'dwood', 3) + rect(30, 16, 6, 52, 'dwood', 3)
            + path('M33 60 C22 56 12 62 14 74 C16 80 8 84 8 96 C8 114 22 124 33 124 C44 124 58 114 58 96 '
                   'C58 84 50 80 52 74 C54 62 44 56 33 60 Z', 'orange')
            + circ(33, 86, 8, 'dark', 2) + rect(24, 104, 18, 6, 'dwood', 2, 2.5)
            + line('M31 18 V104 M35 18 V104', 'cream', 1.2))


@item('Headphones', 1.7, 1.6)
def headphones():
    return (path('M14 48 C10 16 30 6 42.5 6 C55 6 75 16 71 48', None, 8)
            + path('M14 48 C10 16 30 6 42.5 6 C55 6 75 16 71 48', None, 3.5).replace(O, '#b9a6dd')
            + rect(4, 40, 20, 36, 'purple', 8) + rect(61, 40, 20, 36, 'purple', 8)
            + rect(18, 46, 8, 24, 'lav', 3, 2.5) + rect(59, 46, 8, 24, 'lav', 3, 2.5))


@item('Metronome', 1.3, 1.8)
def metronome():
    return (path('M22 4 H43 L60 84 Q61 88 56 88 H9 Q4 88 5 84 Z', 'wood')
            + path('M24 16 H41 L50 64 H15 Z', 'cream', 2.5) + rect(8, 68, 49, 14, 'dwood', 3, 2.5)
            + line('M32 64 L44 14', O, 3.5) + rect(37, 28, 9, 7, 'gold', 1.5, 2))


@item('Microphone', 0.9, 2.0)
def microphone():
    return (path('M22 94 V60', None, 5) + path('M6 98 Q22 90 38 98 Z', 'dgrey')
            + path('M8 34 C8 50 36 50 36 34', None, 4)
            + rect(14, 38, 16, 24, 'dgrey', 4) + rect(10, 4, 24, 38, 'steel', 12)
            + line('M14 16 H30 M14 24 H30', 'dgrey', 2) + shine(14, 8, 4, 10))


@item('Camera', 1.6, 1.2)
def camera():
    return (rect(12, 6, 18, 10, 'dgrey', 3) + rect(4, 14, 72, 44, 'dgrey', 8) + rect(4, 24, 72, 8, 'steel', 0, 2)
            + circ(40, 37, 16, 'steel') + circ(40, 37, 10, 'navy', 2.5) + circ(36, 33, 3, 'white', 0)
            + rect(58, 18, 12, 6, 'butter', 2, 2))


@item('Piggybank', 1.6, 1.3)
def piggybank():
    return (rect(18, 50, 9, 12, 'rose', 3) + rect(50, 50, 9, 12, 'rose', 3)
            + path('M14 16 L20 4 L28 14 Z', 'rose', 2.5)
            + ell(40, 34, 32, 22, 'pink') + ell(72, 34, 7, 8, 'rose', 2.5)
            + circ(70, 32, 1.5, 'dark', 0) + circ(74, 36, 1.5, 'dark', 0) + circ(56, 26, 2.5, 'dark', 0)
            + rect(32, 12, 16, 4, 'dark', 2, 0) + path('M8 36 C2 34 2 28 6 26', None, 2.5) + shine(24, 20, 14, 5))


@item('Trophy', 1.2, 1.7)
def trophy():
    return (path('M16 14 C2 14 2 36 20 38', None, 5) + path('M44 14 C58 14 58 36 40 38', None, 5)
            + path('M14 6 H46 V24 C46 40 38 48 30 48 C22 48 14 40 14 24 Z', 'gold')
            + rect(26, 48, 8, 14, 'gold', 2, 2.5) + rect(14, 62, 32, 20, 'dwood', 4)
            + rect(20, 68, 20, 8, 'butter', 2, 2) + path(star(30, 24, 9, 4), 'butter', 2) + shine(18, 10, 4, 20))


@item('Trumpet', 2.2, 1.0)
def trumpet():
    return (path('M82 8 C94 12 106 6 108 4 V46 C106 44 94 38 82 42 Z', 'gold')
            + rect(10, 20, 74, 10, 'gold', 5) + rect(22, 30, 48, 12, 'gold', 6, 2.5)
            + rect(2, 18, 10, 14, 'butter', 3, 2.5)
            + rect(36, 8, 6, 14, 'butter', 2, 2) + rect(48, 8, 6, 14, 'butter', 2, 2) + rect(60, 8, 6, 14, 'butter', 2, 2)
            + shine(16, 22, 50, 3))


@item('Maracas', 1.4, 1.8)
def maracas():
    return (f'<g transform="rotate(-16 22 50)">' + rect(19, 46, 7, 42, 'dwood', 3)
            + ell(22.5, 26, 16, 22, 'coral') + line('M10 22 Q22 30 35 22', 'butter', 3.5) + '</g>'
            + f'<g transform="rotate(16 48 50)">' + rect(44, 46, 7, 42, 'dwood', 3)
            + ell(47.5, 26, 16, 22, 'teal') + line('M35 22 Q47 30 60 22', 'butter', 3.5) + '</g>')


@item('Vinyl', 1.6, 1.6)
def vinyl():
    return (circ(40, 40, 36, '#3d3340') + circ(40, 40, 27, 'none', 1.5).replace(O, '#6b5f70')
            + circ(40, 40, 20, 'none', 1.5).replace(O, '#6b5f70') + circ(40, 40, 12, 'coral', 2.5)
            + circ(40, 40, 2.5, 'cream', 0) + path('M16 22 Q22 12 32 9', None, 3).replace(O, '#ffffff'))


@item('Kite', 1.6, 2.2)
def kite():
    return (path('M40 58 C36 72 48 80 40 92 C34 100 42 106 40 110', None, 3)
            + path('M40 96 L32 90 L32 102 Z', 'butter', 2) + path('M40 76 L48 70 L48 82 Z', 'coral', 2)
            + path('M40 2 L74 30 L40 60 L6 30 Z', 'sky') + path('M40 2 L74 30 L40 30 Z', 'blue', 2.5)
            + path('M40 30 L40 60 L6 30 Z', 'blue', 2.5) + line('M40 2 V60 M6 30 H74', O, 2.5))


@item('Toolbox', 2.0, 1.4)
def toolbox():
    return (path('M36 20 V10 Q36 6 40 6 H60 Q64 6 64 10 V20', None, 5)
            + rect(4, 20, 92, 46, 'red', 6) + rect(4, 20, 92, 12, 'coral', 4, 2.5)
            + rect(44, 28, 12, 10, 'steel', 2, 2.5) + line('M14 48 H86', 'dwood', 3) + shine(10, 23, 24, 4))


@item('Tambourine', 1.6, 1.6)
def tambourine():
    jingles = ''.join(ell(40 + 33 * math.cos(k * math.pi / 3), 40 + 33 * math.sin(k * math.pi / 3), 6, 4, 'gold', 2)
                      for k in range(6))
    return (circ(40, 40, 34, 'wood', 5) + circ(40, 40, 28, 'cream', 2.5) + jingles
            + path('M22 52 Q40 60 58 48', None, 2.5).replace(O, '#f2a7b5') + shine(26, 20, 14, 4))


def body(name):
    return ITEMS[name][2]()


def size(name):
    """World size of an item's picture."""
    w, h, _ = ITEMS[name]
    return w * SCALE, h * SCALE


def design_size(name):
    """The item's drawing box in design units."""
    w, h, _ = ITEMS[name]
    return w * U, h * U
