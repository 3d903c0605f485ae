"""The box's three frames (closed, opening, open) and the level-map icons, in the items' look.
Every frame has the same size so the cross-fade keeps the box in place."""

from items import O, circ, ell, path, rect, shine, star

W, H = 4.0, 4.0     # world units; the frames are 400 x 400 sprite pixels


def _body():
    return (rect(16, 84, 128, 70, 'wood', 12) + rect(16, 84, 128, 12, 'dwood', 4, 2.5)
            + rect(30, 100, 10, 54, 'dwood', 0, 2.5) + rect(120, 100, 10, 54, 'dwood', 0, 2.5)
            + shine(46, 108, 56, 6))


def _lock():
    return rect(68, 78, 24, 26, 'gold', 6) + circ(80, 88, 3.5, 'dark', 0) + rect(78.5, 89, 3, 8, 'dark', 1, 0)


def _lid(extra=''):
    return (f'<g{extra}>' + path('M10 86 V66 C10 50 26 42 80 42 C134 42 150 50 150 66 V86 Z', 'brown')
            + rect(30, 44, 10, 42, 'dwood', 0, 2.5) + rect(120, 44, 10, 42, 'dwood', 0, 2.5)
            + shine(48, 52, 60, 6) + '</g>')


def _sparkles(alpha):
    out = ''
    for x, y, r in ((34, 28, 8), (126, 22, 10), (80, 10, 7), (146, 58, 6), (16, 60, 6)):
        out += f'<path d="{star(x, y, r, r * 0.4, 4)}" fill="#fff3b0" stroke="{O}" stroke-width="1.5" opacity="{alpha}"/>'
    return out


def closed():
    return _body() + _lid() + _lock()


def opening():
    glow = path('M22 84 L8 40 L152 40 L138 84 Z', '#fff3b0', 0, ' opacity="0.8"')
    return glow + _body() + _lid(' transform="rotate(-14 12 86) translate(0 -6)"') + _sparkles(0.6)


def open_():
    rays = ''.join(f'<path d="M80 90 L{x0} 0 L{x1} 0 Z" fill="#fff3b0" opacity="0.45"/>'
                   for x0, x1 in ((0, 26), (46, 70), (90, 114), (134, 160)))
    lid = (path('M16 86 L30 36 Q32 30 38 30 H122 Q128 30 130 36 L144 86 Z', '#8a5a3b')
           + path('M26 80 L36 42 H124 L134 80 Z', '#6b4a3a', 2.5)
           + rect(44, 30, 9, 56, 'dwood', 0, 2.5) + rect(107, 30, 9, 56, 'dwood', 0, 2.5))
    inside = ell(80, 86, 62, 9, '#6b4a3a')
    return rays + lid + _body() + inside + _sparkles(1)


def svg(body, w=W, h=H):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * 100:g}" height="{h * 100:g}" '
            f'viewBox="0 0 160 160">{body}</svg>\n')


def icon(kind):
    """Level-map badges, 96 px: open (the level to play), completed, closed."""
    faces = {'Open': ('#f5a25d', '#d9803c'), 'Completed': ('#7cc466', '#58a04a'), 'Closed': ('#c9c2cf', '#a39bab')}
    face, lip = faces[kind]
    body = (f'<circle cx="48" cy="48" r="44" fill="{lip}" stroke="{O}" stroke-width="4"/>'
            f'<circle cx="48" cy="45" r="38" fill="{face}"/>'
            '<ellipse cx="48" cy="22" rx="22" ry="7" fill="#ffffff" opacity="0.35"/>')
    if kind == 'Completed':
        body += (f'<path d="M28 48 L42 62 L68 34" fill="none" stroke="{O}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
                 '<path d="M28 48 L42 62 L68 34" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    elif kind == 'Closed':
        body += (f'<path d="M36 44 V36 A12 12 0 0 1 60 36 V44" fill="none" stroke="{O}" stroke-width="10"/>'
                 '<path d="M36 44 V36 A12 12 0 0 1 60 36 V44" fill="none" stroke="#ffffff" stroke-width="4"/>'
                 f'<rect x="28" y="42" width="40" height="30" rx="7" fill="#ffffff" stroke="{O}" stroke-width="4"/>'
                 f'<circle cx="48" cy="55" r="4.5" fill="{O}"/>')
    else:
        body += f'<path d="{star(48, 48, 26, 11)}" fill="#fff3b0" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">{body}</svg>\n'
