#!/usr/bin/env python3
"""Writes the interface sprites (assets/sprites/ui/), the booster icons (assets/sprites/boosters/)
and the logo in the levels' look: flat soft colours, rounded shapes, a warm dark outline.

    python3 tools/levels/ui_sprites.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True   # keep the checkout free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import box  # noqa: E402
import items  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
D = os.path.join(ROOT, 'assets', 'sprites', 'ui')
BOOSTERS = os.path.join(ROOT, 'assets', 'sprites', 'boosters')
O = items.O

def svg(name, w, h, body):
    s = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n'
    open(os.path.join(D, name + '.svg'), 'w').write(s)

def wbutton(face, lip, w=300, h=100):
    return (f'<rect x="3" y="3" width="{w-6}" height="{h-6}" rx="{(h-6)/2}" fill="{lip}" stroke="{O}" stroke-width="5"/>'
            f'<rect x="8" y="6" width="{w-16}" height="{h-22}" rx="{(h-22)/2}" fill="{face}"/>'
            f'<rect x="30" y="13" width="{w-60}" height="16" rx="8" fill="#ffffff" opacity="0.35"/>')
svg('Button', 300, 100, wbutton('#f5a25d', '#d9803c'))
svg('ButtonGreen', 300, 100, wbutton('#7cc466', '#58a04a'))
svg('ButtonRound', 120, 120,
    f'<circle cx="60" cy="60" r="55" fill="#d9803c" stroke="{O}" stroke-width="5"/>'
    '<circle cx="60" cy="55" r="47" fill="#f5a25d"/>'
    '<ellipse cx="60" cy="30" rx="28" ry="10" fill="#ffffff" opacity="0.35"/>')

def glyph_stroke(d, wo=22, wi=12, extra=''):
    # a white stroked glyph with a dark rim: the rim stroke first, the white on top
    return (f'<path d="{d}" fill="none" stroke="{O}" stroke-width="{wo}" stroke-linecap="round" stroke-linejoin="round"{extra}/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{wi}" stroke-linecap="round" stroke-linejoin="round"{extra}/>')
def glyph_fill(d, fill='#ffffff', sw=5):
    return f'<path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{sw}" stroke-linejoin="round"/>'

svg('Pause', 96, 96,
    f'<rect x="24" y="20" width="18" height="56" rx="6" fill="#ffffff" stroke="{O}" stroke-width="5"/>'
    f'<rect x="54" y="20" width="18" height="56" rx="6" fill="#ffffff" stroke="{O}" stroke-width="5"/>')
svg('Resume', 96, 96, glyph_fill('M34 20 Q30 20 30 26 V70 Q30 76 36 73 L76 52 Q81 48 76 44 L36 23 Q35 20 34 20 Z'))
# restart: an open ring with an arrow head at its upper end
cx, cy, r = 48, 50, 25
a0, a1 = math.radians(-40), math.radians(230)
p0 = (cx + r*math.cos(a0), cy + r*math.sin(a0)); p1 = (cx + r*math.cos(a1), cy + r*math.sin(a1))
arc = f'M{p0[0]:.1f} {p0[1]:.1f} A{r} {r} 0 1 1 {p1[0]:.1f} {p1[1]:.1f}'
t = (-math.sin(a1), math.cos(a1)); nrm = (math.cos(a1), math.sin(a1))
q = (p1[0] - t[0]*2, p1[1] - t[1]*2)
tip = (f'M{q[0]+t[0]*24:.1f} {q[1]+t[1]*24:.1f} L{q[0]+nrm[0]*19:.1f} {q[1]+nrm[1]*19:.1f} '
       f'L{q[0]-nrm[0]*19:.1f} {q[1]-nrm[1]*19:.1f} Z')
svg('Restart', 96, 96, glyph_stroke(arc, 22, 11) + glyph_fill(tip, sw=5))
svg('Home', 96, 96,
    glyph_fill('M48 14 L86 46 Q88 50 84 50 H76 V80 Q76 84 72 84 H24 Q20 84 20 80 V50 H12 Q8 50 10 46 Z') +
    f'<rect x="40" y="58" width="16" height="26" rx="4" fill="{O}"/>')
svg('Next', 96, 96, glyph_fill('M16 38 H50 V20 Q50 15 54 18 L84 45 Q87 48 84 51 L54 78 Q50 81 50 76 V58 H16 Q12 58 12 54 V42 Q12 38 16 38 Z'))
svg('Close', 96, 96, glyph_stroke('M28 28 L68 68 M68 28 L28 68', 24, 13))
def loupe(sign):
    d = 'M34 46 H58' + (' M46 34 V58' if sign == '+' else '')
    return (f'<path d="M62 62 L82 82" stroke="{O}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="M62 62 L82 82" stroke="#f5a25d" stroke-width="12" stroke-linecap="round"/>'
            f'<circle cx="46" cy="46" r="28" fill="#dff1fb" stroke="{O}" stroke-width="6"/>'
            f'<circle cx="46" cy="46" r="21" fill="none" stroke="#ffffff" stroke-width="5"/>'
            f'<path d="{d}" stroke="{O}" stroke-width="8" stroke-linecap="round"/>')
svg('ZoomIn', 96, 96, loupe('+'))
svg('ZoomOut', 96, 96, loupe('-'))

def star_path(cx, cy, ro, ri, n=5):
    pts = []
    for i in range(2*n):
        a = -math.pi/2 + i*math.pi/n
        r = ro if i % 2 == 0 else ri
        pts.append(f'{cx + r*math.cos(a):.1f} {cy + r*math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'
svg('Star', 96, 96, glyph_fill(star_path(48, 52, 42, 19), '#f7c948', 5) +
    f'<path d="{star_path(48, 52, 26, 12)}" fill="#ffe28a"/>')
svg('StarEmpty', 96, 96, f'<path d="{star_path(48, 52, 42, 19)}" fill="#d9ccba" stroke="#a38d76" stroke-width="5" stroke-linejoin="round"/>'
    f'<path d="{star_path(48, 52, 26, 12)}" fill="#e6dccd"/>')
svg('Timer', 96, 96,
    f'<rect x="40" y="6" width="16" height="12" rx="3" fill="#f5a25d" stroke="{O}" stroke-width="4"/>'
    f'<circle cx="48" cy="54" r="36" fill="#6e9fd1" stroke="{O}" stroke-width="5"/>'
    '<circle cx="48" cy="54" r="27" fill="#ffffff"/>'
    f'<path d="M48 54 V36 M48 54 L60 62" stroke="{O}" stroke-width="6" stroke-linecap="round"/>'
    f'<circle cx="48" cy="54" r="4" fill="{O}"/>')
flake = ''
for k in range(6):
    a = math.radians(90 + 60*k)
    ex, ey = 48 + 36*math.cos(a), 48 - 36*math.sin(a)
    mx, my = 48 + 22*math.cos(a), 48 - 22*math.sin(a)
    b1, b2 = a + math.radians(40), a - math.radians(40)
    flake += f'M48 48 L{ex:.1f} {ey:.1f} '
    flake += f'M{mx:.1f} {my:.1f} L{mx + 12*math.cos(b1):.1f} {my - 12*math.sin(b1):.1f} '
    flake += f'M{mx:.1f} {my:.1f} L{mx + 12*math.cos(b2):.1f} {my - 12*math.sin(b2):.1f} '
svg('Snowflake', 96, 96,
    f'<path d="{flake}" fill="none" stroke="{O}" stroke-width="15" stroke-linecap="round"/>'
    f'<path d="{flake}" fill="none" stroke="#bfe6fa" stroke-width="7" stroke-linecap="round"/>'
    f'<circle cx="48" cy="48" r="7" fill="#ffffff"/>')
svg('Badge', 48, 48, f'<circle cx="24" cy="24" r="21" fill="#ee6a5a" stroke="#ffffff" stroke-width="4"/>'
    f'<circle cx="24" cy="24" r="23" fill="none" stroke="{O}" stroke-width="2"/>')
svg('Plus', 48, 48, f'<circle cx="24" cy="24" r="21" fill="#6dbb5a" stroke="#ffffff" stroke-width="4"/>'
    f'<circle cx="24" cy="24" r="23" fill="none" stroke="{O}" stroke-width="2"/>'
    '<path d="M24 13 V35 M13 24 H35" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')
svg('Coin', 96, 96,
    f'<circle cx="48" cy="50" r="40" fill="#d99a2b" stroke="{O}" stroke-width="5"/>'
    '<circle cx="48" cy="46" r="36" fill="#f2b84b"/>'
    '<circle cx="48" cy="46" r="25" fill="none" stroke="#d99a2b" stroke-width="5"/>'
    f'<path d="{star_path(48, 47, 14, 6)}" fill="#ffe28a"/>'
    '<path d="M26 30 Q32 20 44 17" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.7"/>')
svg('Video', 96, 96,
    f'<path d="M62 40 L86 27 Q90 25 90 30 V66 Q90 71 86 69 L62 56 Z" fill="#b9a6dd" stroke="{O}" stroke-width="5" stroke-linejoin="round"/>'
    f'<rect x="6" y="22" width="60" height="52" rx="12" fill="#9a84cf" stroke="{O}" stroke-width="5"/>'
    '<path d="M28 35 V61 L50 48 Z" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>')
heart = 'M48 84 C20 64 8 50 8 34 C8 20 19 11 31 11 C39 11 45 16 48 22 C51 16 57 11 65 11 C77 11 88 20 88 34 C88 50 76 64 48 84 Z'
svg('Heart', 96, 96, glyph_fill(heart, '#ee6a6a', 5) +
    '<ellipse cx="30" cy="30" rx="9" ry="6" fill="#ffffff" opacity="0.6" transform="rotate(-30 30 30)"/>')
svg('Lock', 96, 96,
    f'<path d="M30 44 V32 A18 18 0 0 1 66 32 V44" fill="none" stroke="{O}" stroke-width="16"/>'
    '<path d="M30 44 V32 A18 18 0 0 1 66 32 V44" fill="none" stroke="#c9c2cf" stroke-width="7"/>'
    f'<rect x="16" y="42" width="64" height="46" rx="10" fill="#f2b84b" stroke="{O}" stroke-width="5"/>'
    f'<circle cx="48" cy="60" r="7" fill="{O}"/><rect x="45" y="62" width="6" height="14" rx="3" fill="{O}"/>')

def gift(open_):
    body = (f'<rect x="20" y="62" width="88" height="58" rx="8" fill="#ee8f74" stroke="{O}" stroke-width="5"/>'
            f'<rect x="56" y="62" width="16" height="58" fill="#f7d77a" stroke="{O}" stroke-width="4"/>')
    if open_:
        glow = ('<path d="M30 60 L8 8 L52 50 Z M98 60 L120 8 L76 50 Z M50 58 L64 2 L78 58 Z" fill="#fff2b0" opacity="0.8"/>')
        lid = (f'<g transform="rotate(-24 24 46)"><rect x="12" y="34" width="96" height="22" rx="6" fill="#f4a08a" stroke="{O}" stroke-width="5"/>'
               f'<rect x="52" y="34" width="16" height="22" fill="#f7d77a" stroke="{O}" stroke-width="4"/>'
               f'<path d="M60 34 C44 14 30 24 44 34 Z M60 34 C76 14 90 24 76 34 Z" fill="#f7d77a" stroke="{O}" stroke-width="4"/></g>')
        inside = f'<rect x="24" y="62" width="80" height="10" fill="#b86a58"/>'
        return glow + body + inside + lid
    lid = (f'<rect x="14" y="44" width="100" height="22" rx="6" fill="#f4a08a" stroke="{O}" stroke-width="5"/>'
           f'<rect x="56" y="44" width="16" height="22" fill="#f7d77a" stroke="{O}" stroke-width="4"/>'
           f'<path d="M64 44 C46 20 30 30 46 44 Z M64 44 C82 20 98 30 82 44 Z" fill="#f7d77a" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>')
    return body + lid
svg('GiftClosed', 128, 128, gift(False))
svg('GiftOpen', 128, 128, gift(True))
svg('RouletteSlot', 100, 120, f'<rect x="4" y="4" width="92" height="112" rx="18" fill="#fff6e6" stroke="#d9b48a" stroke-width="6"/>'
    '<rect x="14" y="12" width="72" height="14" rx="7" fill="#ffffff" opacity="0.8"/>')
svg('RouletteArrow', 80, 96, glyph_fill('M12 14 Q12 8 18 8 H62 Q68 8 68 14 V40 L44 86 Q40 92 36 86 L12 40 Z', '#ee6a5a', 5) +
    '<rect x="22" y="16" width="12" height="22" rx="6" fill="#ffffff" opacity="0.5"/>')
rays = ''
for k in range(12):
    a0 = math.radians(k*30 - 6); a1 = math.radians(k*30 + 6)
    rays += f'M128 128 L{128+128*math.cos(a0):.1f} {128+128*math.sin(a0):.1f} L{128+128*math.cos(a1):.1f} {128+128*math.sin(a1):.1f} Z '
svg('Shine', 256, 256,
    f'<path d="{rays}" fill="#ffe58a" opacity="0.55"/>'
    '<circle cx="128" cy="128" r="80" fill="#fff7c2" opacity="0.3"/>'
    '<circle cx="128" cy="128" r="56" fill="#fff7c2" opacity="0.4"/>'
    '<circle cx="128" cy="128" r="34" fill="#ffffff" opacity="0.5"/>')
svg('HudBar', 540, 130,
    '<path d="M0 0 H540 V100 Q540 124 516 124 H24 Q0 124 0 100 Z" fill="#c9a27c"/>'
    '<path d="M0 0 H540 V94 Q540 118 516 118 H24 Q0 118 0 94 Z" fill="#fff1dc"/>'
    '<rect x="0" y="0" width="540" height="10" fill="#ffe4c2"/>')
svg('BoosterSlot', 120, 120, f'<rect x="5" y="9" width="110" height="106" rx="30" fill="#d9b48a" stroke="{O}" stroke-width="5"/>'
    '<rect x="10" y="7" width="100" height="96" rx="26" fill="#fff6e6"/>'
    '<rect x="26" y="14" width="68" height="12" rx="6" fill="#ffffff"/>')
svg('Dim', 8, 8, '<rect width="8" height="8" fill="#ffffff"/>')
svg('Panel', 400, 480, '<rect x="4" y="4" width="392" height="472" rx="40" fill="#fff6e6" stroke="#d9b48a" stroke-width="8"/>')
svg('BarBack', 400, 40, '<rect x="0" y="0" width="400" height="40" rx="20" fill="#6b5246"/><rect x="4" y="4" width="392" height="32" rx="16" fill="#4e3b33"/>')
svg('BarFill', 400, 40, '<defs><linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd97a"/><stop offset="1" stop-color="#f2a93b"/></linearGradient></defs>'
    '<rect x="0" y="0" width="400" height="40" rx="20" fill="url(#f)"/><rect x="12" y="7" width="376" height="8" rx="4" fill="#ffffff" opacity="0.5"/>')

# ---- extras the tutorial, the gift animation and the settings toggles use ----
# The pointing hand: outline first, then the fill over it, so the outline stays outside.
svg('Finger', 100, 132,
    '<g fill="#5b4636" stroke="#5b4636" stroke-width="10" stroke-linejoin="round">'
    '<rect x="22" y="4" width="62" height="26" rx="6"/>'
    '<rect x="24" y="26" width="56" height="50" rx="20"/>'
    '<rect x="34" y="56" width="18" height="68" rx="9"/>'
    '<circle cx="60" cy="75" r="9"/>'
    '<circle cx="71" cy="71" r="9"/>'
    '<circle cx="79" cy="61" r="8"/>'
    '<ellipse cx="23" cy="56" rx="8" ry="16" transform="rotate(28 23 56)"/>'
    '</g>'
    '<g fill="#fff4e8">'
    '<rect x="24" y="26" width="56" height="50" rx="20"/>'
    '<rect x="34" y="56" width="18" height="68" rx="9"/>'
    '<circle cx="60" cy="75" r="9"/>'
    '<circle cx="71" cy="71" r="9"/>'
    '<circle cx="79" cy="61" r="8"/>'
    '<ellipse cx="23" cy="56" rx="8" ry="16" transform="rotate(28 23 56)"/>'
    '</g>'
    '<rect x="22" y="4" width="62" height="26" rx="6" fill="#7fb8e6"/>'
    '<path d="M22 22 H84" stroke="#5e93c4" stroke-width="4"/>'
    '<path d="M64 66 V72 M74 62 V67" stroke="#5b4636" stroke-width="3" stroke-linecap="round"/>'
    '<rect x="38" y="62" width="5" height="50" rx="2.5" fill="#ffffff" opacity="0.9"/>'
    '<path d="M36 112 Q43 118 50 112" fill="none" stroke="#e9c3a4" stroke-width="3" stroke-linecap="round"/>')
def gift_opening():
    body = (f'<rect x="20" y="62" width="88" height="58" rx="8" fill="#ee8f74" stroke="{O}" stroke-width="5"/>'
            f'<rect x="56" y="62" width="16" height="58" fill="#f7d77a" stroke="{O}" stroke-width="4"/>')
    glow = '<path d="M30 60 L22 34 L106 34 L98 60 Z" fill="#fff2b0" opacity="0.8"/>'
    lid = (f'<g transform="rotate(-8 14 52) translate(0 -12)"><rect x="14" y="44" width="100" height="22" rx="6" fill="#f4a08a" stroke="{O}" stroke-width="5"/>'
           f'<rect x="56" y="44" width="16" height="22" fill="#f7d77a" stroke="{O}" stroke-width="4"/>'
           f'<path d="M64 44 C46 20 30 30 46 44 Z M64 44 C82 20 98 30 82 44 Z" fill="#f7d77a" stroke="{O}" stroke-width="4" stroke-linejoin="round"/></g>')
    return glow + body + lid
svg('GiftOpening', 128, 128, gift_opening())
def toggle(name, glyph, on):
    face, lip = ('#7cc466', '#58a04a') if on else ('#c9c2cf', '#a39bab')
    cross = '' if on else (f'<path d="M24 72 L72 24" stroke="{O}" stroke-width="14" stroke-linecap="round"/>'
                           '<path d="M24 72 L72 24" stroke="#ee6a5a" stroke-width="7" stroke-linecap="round"/>')
    svg(name, 96, 96, f'<circle cx="48" cy="48" r="44" fill="{lip}" stroke="{O}" stroke-width="4"/>'
        f'<circle cx="48" cy="45" r="38" fill="{face}"/>' + glyph + cross)
speaker = glyph_fill('M22 38 H34 L52 22 V70 L34 56 H22 Q18 56 18 52 V42 Q18 38 22 38 Z') + \
    glyph_stroke('M62 34 Q70 46 62 58 M70 26 Q84 46 70 66', 10, 5)
note = glyph_fill('M38 26 L72 18 V60 Q72 70 62 70 Q54 70 54 63 Q54 56 64 56 H66 V32 L44 37 V66 Q44 76 34 76 Q26 76 26 69 Q26 62 36 62 H38 Z')
phone = (f'<rect x="32" y="18" width="32" height="58" rx="7" fill="#ffffff" stroke="{O}" stroke-width="5"/>'
         f'<rect x="38" y="26" width="20" height="36" rx="3" fill="#a9d4ef"/>'
         + glyph_stroke('M22 34 Q16 47 22 60 M74 34 Q80 47 74 60', 10, 4))
for nm, g in (('Sound', note), ('Effects', speaker), ('Vibration', phone)):
    toggle(nm + 'On', g, True)
    toggle(nm + 'Off', g, False)

# ---- boosters ----
def bsvg(name, body):
    open(os.path.join(BOOSTERS, name + '.svg'), 'w').write(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">{body}</svg>\n')
def booster_base(face, lip):
    return (f'<circle cx="64" cy="64" r="59" fill="{lip}" stroke="{O}" stroke-width="5"/>'
            f'<circle cx="64" cy="60" r="52" fill="{face}"/>'
            '<ellipse cx="64" cy="30" rx="30" ry="10" fill="#ffffff" opacity="0.3"/>')
mag = 'M38 36 V66 A26 26 0 0 0 90 66 V36'
bsvg('Magnet', booster_base('#f08a7a', '#d9655a') +
    f'<path d="{mag}" fill="none" stroke="{O}" stroke-width="28"/>'
    f'<path d="{mag}" fill="none" stroke="#ffffff" stroke-width="18"/>'
    f'<rect x="28" y="30" width="20" height="16" fill="#c9c2cf" stroke="{O}" stroke-width="4"/>'
    f'<rect x="80" y="30" width="20" height="16" fill="#c9c2cf" stroke="{O}" stroke-width="4"/>')
flake2 = ''
for k in range(6):
    a = math.radians(90 + 60*k)
    ex, ey = 64 + 38*math.cos(a), 62 - 38*math.sin(a)
    mx, my = 64 + 24*math.cos(a), 62 - 24*math.sin(a)
    flake2 += f'M64 62 L{ex:.1f} {ey:.1f} '
    for b in (a + math.radians(40), a - math.radians(40)):
        flake2 += f'M{mx:.1f} {my:.1f} L{mx + 12*math.cos(b):.1f} {my - 12*math.sin(b):.1f} '
bsvg('Freeze', booster_base('#7dc8ee', '#4fa3d1') +
    f'<path d="{flake2}" fill="none" stroke="{O}" stroke-width="14" stroke-linecap="round"/>'
    f'<path d="{flake2}" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')
bsvg('Compass', booster_base('#8ccf72', '#5fa64f') +
    f'<circle cx="64" cy="62" r="36" fill="#ffffff" stroke="{O}" stroke-width="5"/>'
    f'<path d="M64 30 L75 62 L64 62 Z" fill="#ee6a5a"/><path d="M64 30 L53 62 L64 62 Z" fill="#d9554a"/>'
    f'<path d="M64 94 L53 62 L64 62 Z" fill="#c9c2cf"/><path d="M64 94 L75 62 L64 62 Z" fill="#aaa2b3"/>'
    f'<path d="M64 30 L75 62 L64 94 L53 62 Z" fill="none" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>'
    f'<circle cx="64" cy="62" r="5" fill="{O}"/>')
bsvg('Backlight', booster_base('#f7cf5a', '#e0a93a') +
    '<path d="M64 8 V18 M24 24 L31 31 M104 24 L97 31 M12 60 H22 M116 60 H106" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.9"/>'
    f'<path d="M64 24 C44 24 34 38 34 52 C34 64 42 70 46 78 V84 H82 V78 C86 70 94 64 94 52 C94 38 84 24 64 24 Z" fill="#fffbe6" stroke="{O}" stroke-width="5" stroke-linejoin="round"/>'
    f'<rect x="46" y="84" width="36" height="16" rx="5" fill="#c9c2cf" stroke="{O}" stroke-width="5"/>'
    f'<path d="M54 62 L60 70 L64 62 L68 70 L74 62" fill="none" stroke="#f2a93b" stroke-width="4" stroke-linejoin="round"/>')


def logo():
    """The open chest with three items leaping out of it."""
    def it(name, x, y, s, rot):
        return f'<g transform="translate({x} {y}) rotate({rot}) scale({s})">{items.body(name)}</g>'
    body = (f'<g transform="translate(28 56) scale(1.25)">{box.open_()}</g>'
            + it('TeddyBear', 86, 20, 0.95, -4) + it('Cup', 30, 64, 0.9, -18) + it('Book', 172, 46, 0.85, 16))
    svg('Logo', 256, 256, body)


logo()


def menu_background():
    """A cosy room for the main menu: the levels' look with nothing to find in it."""
    import make_levels
    import rooms
    theme = make_levels.THEMES['LivingRoom']
    body = rooms.wall(theme) + rooms.floor(theme)
    body += make_levels.decor('window', theme, -2.6, 4.6, 2.6, 8.6)
    body += make_levels.decor('curtains', theme, -2.6, 4.6, 2.6, 8.6, '#f7d77a')
    body += rooms.shelf(-6.8, -3.2, 2.0, theme) + rooms.shelf(3.2, 6.8, 2.0, theme)
    body += make_levels.sofa(-4.6, 4.6, -1.0, theme)
    for name, x, y in (('Plant', -5.9, 2.0), ('Book', -4.2, 2.0), ('Clock', 5.0, 2.0)):
        w, h = items.size(name)
        body += (f'<g transform="translate({rooms.X(x - w / 2):.1f} {rooms.Y(y + h):.1f}) '
                 f'scale({rooms.K / items.U * items.SCALE:g})">{items.body(name)}</g>')
    open(os.path.join(D, 'MenuBackground.svg'), 'w').write(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" viewBox="7.5 0 585 1040">{body}</svg>\n')


menu_background()
