"""Room backgrounds: a wall, a floor, furniture under the places and a few room touches, drawn
in world coordinates on a 600 x 1040 canvas (40 canvas units to the world unit, the world's
origin in the middle). The room object is scaled by 2.5 so the picture spans 15 x 26 world
units, a little wider than the 14.6-unit view."""

import re

from items import O, c

CW, CH, K = 600, 1040, 40   # canvas size and canvas units per world unit
FLOOR_Y = -3.9              # world y where the wall meets the floor


def X(x):
    return 300 + K * x


def Y(y):
    return 520 - K * y


def rect_w(x0, y0, x1, y1, fill, rx=0, sw=2, extra=''):
    """An outlined rectangle between two world corners."""
    return (f'<rect x="{X(min(x0, x1)):.1f}" y="{Y(max(y0, y1)):.1f}" width="{abs(x1 - x0) * K:.1f}" '
            f'height="{abs(y1 - y0) * K:.1f}" rx="{rx}" fill="{c(fill)}" stroke="{O}" stroke-width="{sw}"{extra}/>')


def flat(x0, y0, x1, y1, fill, rx=0, extra=''):
    return (f'<rect x="{X(min(x0, x1)):.1f}" y="{Y(max(y0, y1)):.1f}" width="{abs(x1 - x0) * K:.1f}" '
            f'height="{abs(y1 - y0) * K:.1f}" rx="{rx}" fill="{c(fill)}"{extra}/>')


def circle_w(x, y, r, fill, sw=2, extra=''):
    return f'<circle cx="{X(x):.1f}" cy="{Y(y):.1f}" r="{r * K:.1f}" fill="{c(fill)}" stroke="{O}" stroke-width="{sw}"{extra}/>'


def poly_w(points, fill, sw=2, extra=''):
    pts = ' '.join(f'{X(x):.1f},{Y(y):.1f}' for x, y in points)
    return f'<polygon points="{pts}" fill="{c(fill)}" stroke="{O}" stroke-width="{sw}" stroke-linejoin="round"{extra}/>'


def line_w(x0, y0, x1, y1, color=O, w=2, extra=''):
    return (f'<path d="M{X(x0):.1f} {Y(y0):.1f} L{X(x1):.1f} {Y(y1):.1f}" stroke="{c(color)}" stroke-width="{w}" '
            f'stroke-linecap="round" fill="none"{extra}/>')


# ---- walls and floors -------------------------------------------------------------------------

def wall(theme):
    out = flat(-8, -14, 8, 14, theme['wall'])
    kind, accent = theme.get('pattern', ('plain', None))
    top = 14
    if kind == 'stripes':
        for i in range(-8, 8):
            if i % 2 == 0:
                out += flat(i, FLOOR_Y, i + 1, top, accent)
    elif kind == 'dots':
        for j, y in enumerate(range(int(FLOOR_Y) + 1, 14)):
            for x in range(-8, 9):
                out += f'<circle cx="{X(x + (0.5 if j % 2 else 0)):.1f}" cy="{Y(y):.1f}" r="4" fill="{c(accent)}"/>'
    elif kind == 'tiles':
        for x in range(-8, 9):
            out += line_w(x, FLOOR_Y, x, top, accent, 2)
        y = FLOOR_Y
        while y < top:
            out += line_w(-8, y, 8, y, accent, 2)
            y += 1
    elif kind == 'planks':
        x = -8
        while x < 8:
            out += line_w(x, FLOOR_Y, x, top, accent, 3)
            x += 1.4
    elif kind == 'bricks':
        y, row = FLOOR_Y, 0
        while y < top:
            out += line_w(-8, y, 8, y, accent, 2)
            x = -8 + (0.9 if row % 2 else 0)
            while x < 8:
                out += line_w(x, y, x, y + 0.8, accent, 2)
                x += 1.8
            y += 0.8
            row += 1
    elif kind == 'glass':
        for x in range(-8, 9, 3):
            out += line_w(x, FLOOR_Y, x, top, accent, 6)
        for y in (-1, 4, 9):
            out += line_w(-8, y, 8, y, accent, 6)
    elif kind == 'diamonds':
        for y in range(int(FLOOR_Y) + 1, 14, 2):
            for x in range(-8, 9, 2):
                out += poly_w([(x, y - 0.5), (x + 0.35, y), (x, y + 0.5), (x - 0.35, y)], accent, 0)
    elif kind == 'sky':
        out += flat(-8, 2.5, 8, 14, accent)
        for cx, cy in ((-4.5, 8.2), (3.8, 6.4), (-1.0, 3.6)):
            out += (f'<ellipse cx="{X(cx):.1f}" cy="{Y(cy):.1f}" rx="{1.6 * K:.1f}" ry="{0.5 * K:.1f}" fill="#ffffff" opacity="0.85"/>'
                    f'<ellipse cx="{X(cx + 0.7):.1f}" cy="{Y(cy + 0.3):.1f}" rx="{0.9 * K:.1f}" ry="{0.5 * K:.1f}" fill="#ffffff" opacity="0.85"/>')
    return out


def floor(theme):
    f = theme['floor']
    out = flat(-8, -14, 8, FLOOR_Y, f)
    kind, accent = theme.get('floorPattern', ('boards', '#00000022'))
    if kind == 'boards':
        y = FLOOR_Y - 1.1
        while y > -14:
            out += line_w(-8, y, 8, y, accent, 3)
            y -= 1.1
    elif kind == 'tiles':
        for x in range(-8, 9, 2):
            out += line_w(x, -14, x, FLOOR_Y, accent, 3)
        y = FLOOR_Y - 2
        while y > -14:
            out += line_w(-8, y, 8, y, accent, 3)
            y -= 2
    elif kind == 'grass':
        for i in range(40):
            x = -7.6 + (i * 0.397) % 15.2
            y = FLOOR_Y - 0.6 - (i * 1.37) % 8.5
            out += line_w(x, y, x - 0.15, y + 0.35, accent, 3) + line_w(x + 0.2, y, x + 0.3, y + 0.3, accent, 3)
    out += flat(-8, FLOOR_Y - 0.12, 8, FLOOR_Y + 0.25, theme.get('skirting', '#ffffff'))
    out += line_w(-8, FLOOR_Y - 0.12, 8, FLOOR_Y - 0.12, O, 2) + line_w(-8, FLOOR_Y + 0.25, 8, FLOOR_Y + 0.25, O, 2)
    rug = theme.get('rug')
    if rug:
        out += (f'<ellipse cx="{X(0):.1f}" cy="{Y(-5.9):.1f}" rx="{4.6 * K:.1f}" ry="{1.5 * K:.1f}" fill="{c(rug)}" '
                f'stroke="{O}" stroke-width="2"/>'
                f'<ellipse cx="{X(0):.1f}" cy="{Y(-5.9):.1f}" rx="{3.9 * K:.1f}" ry="{1.1 * K:.1f}" fill="none" '
                f'stroke="#ffffff" stroke-width="3" opacity="0.6"/>')
    return out


# ---- furniture under the places ----------------------------------------------------------------

def shelf(x0, x1, y, theme):
    wood, dark = theme.get('wood', 'wood'), theme.get('dwood', 'dwood')
    out = rect_w(x0, y - 0.32, x1, y, wood, 4)
    for bx in (x0 + 0.5, x1 - 0.5):
        out += poly_w([(bx - 0.15, y - 0.32), (bx + 0.15, y - 0.32), (bx + 0.15, y - 0.9)], dark)
    return out


def counter(x0, x1, y, theme):
    body, top = theme.get('cabinet', 'cream'), theme.get('worktop', 'dwood')
    out = rect_w(x0 + 0.15, FLOOR_Y - 0.6, x1 - 0.15, y - 0.35, body, 6)
    n = max(1, round((x1 - x0) / 2.2))
    w = (x1 - x0 - 0.3) / n
    for i in range(n):
        a = x0 + 0.15 + i * w
        out += rect_w(a + 0.2, FLOOR_Y - 0.3, a + w - 0.2, y - 0.65, body, 6)
        out += circle_w(a + w / 2, y - 1.0, 0.12, 'gold')
    out += rect_w(x0, y - 0.38, x1, y, top, 4)
    return out


def table(x0, x1, y, theme):
    wood, dark = theme.get('wood', 'wood'), theme.get('dwood', 'dwood')
    out = ''
    for lx in (x0 + 0.5, x1 - 0.7):
        out += rect_w(lx, FLOOR_Y - 0.8, lx + 0.25, y - 0.3, dark, 3)
    out += rect_w(x0, y - 0.35, x1, y, wood, 6)
    return out


def sill(x0, x1, y, theme):
    """A window with its sill at y: the places stand on the sill."""
    out = rect_w(x0 + 0.3, y, x1 - 0.3, y + 3.4, theme.get('frame', 'white'), 6)
    out += rect_w(x0 + 0.55, y + 0.25, x1 - 0.55, y + 3.15, theme.get('sky', '#cfe9f7'), 4)
    mx = (x0 + x1) / 2
    out += line_w(mx, y + 0.25, mx, y + 3.15, theme.get('frame', 'white'), 6)
    out += line_w(x0 + 0.55, y + 1.7, x1 - 0.55, y + 1.7, theme.get('frame', 'white'), 6)
    out += rect_w(x0, y - 0.28, x1, y, theme.get('wood', 'wood'), 4)
    return out


def pegboard(x0, x1, y0, y1, theme):
    out = rect_w(x0, y0, x1, y1, theme.get('board', '#e2c29a'), 8)
    yy = y0 + 0.4
    while yy < y1 - 0.2:
        xx = x0 + 0.4
        while xx < x1 - 0.2:
            out += f'<circle cx="{X(xx):.1f}" cy="{Y(yy):.1f}" r="2.5" fill="{O}" opacity="0.35"/>'
            xx += 0.8
        yy += 0.8
    return out


def hook(x, y):
    """A nail for a hanging place whose top is at y."""
    return circle_w(x, y + 0.05, 0.09, 'dgrey', 1.5)


def window_plain(x0, y0, x1, y1, theme):
    out = rect_w(x0, y0, x1, y1, theme.get('frame', 'white'), 8)
    out += rect_w(x0 + 0.25, y0 + 0.25, x1 - 0.25, y1 - 0.25, theme.get('sky', '#cfe9f7'), 6)
    mx = (x0 + x1) / 2
    out += line_w(mx, y0 + 0.25, mx, y1 - 0.25, theme.get('frame', 'white'), 6)
    return out


def curtains(x0, y0, x1, y1, colour):
    out = rect_w(x0 - 0.3, y1 + 0.1, x1 + 0.3, y1 + 0.35, 'dwood', 4)
    for a, b in ((x0 - 0.2, x0 + 0.8), (x1 - 0.8, x1 + 0.2)):
        out += poly_w([(a, y1 + 0.1), (b, y1 + 0.1), (b - 0.2, y0), (a, y0 - 0.3)], colour)
    return out


FURNITURE = {'shelf': shelf, 'counter': counter, 'table': table, 'sill': sill}


def silhouette(body, x, y, w, h, scale, colour='#3b2a4a', opacity=0.3):
    """An item's drawing flattened to one translucent colour, standing centred at (x, y); w and h
    are its world size and scale its design-to-world factor over 50 units to the world unit."""
    flat_body = re.sub(r'fill="(?!none)[^"]*"', f'fill="{colour}"', body)
    flat_body = re.sub(r'stroke="[^"]*"', f'stroke="{colour}"', flat_body)
    flat_body = re.sub(r' opacity="[^"]*"', '', flat_body)
    # a touch smaller than the item, so the item placed over it hides it to the last pixel
    s = K / 50.0 * scale * 0.96
    tx, ty = X(x - w * 0.48), Y(y + h * 0.48)
    return f'<g transform="translate({tx:.1f} {ty:.1f}) scale({s:g})" opacity="{opacity}">{flat_body}</g>'


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CW}" height="{CH}" viewBox="0 0 {CW} {CH}">'
            f'{body}</svg>\n')
