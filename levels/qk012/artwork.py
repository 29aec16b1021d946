#!/usr/bin/env python3
"""Draws the juice bar's symbol library: writes art/library.json beside this script.

The art is generated because its animations (pours, drops, fills, ticks) are many frames of the
same shapes in small steps; change the drawings here and run the script again.
"""
import json
import math
import os
import re

FRUITS = 10
# Juice colour of each fruit 1..10: apple, orange, banana, strawberry, grapes, watermelon, pear,
# kiwi, peach, blueberries.
JUICE = ["#ffc93c", "#ff9800", "#fff06a", "#ff5c8a", "#9b4dca",
         "#ff3b3b", "#c9e86b", "#7cc242", "#ffb07c", "#4f63d8"]
OUTLINE = "#5a3a22"

symbols = []


def sym(name, kind, **fields):
    entry = {"name": name, "kind": kind}
    entry.update(fields)
    symbols.append(entry)
    return entry


def sprite(name, children):
    return sym(name, "sprite", children=children)


def clip(name, frames):
    return sym(name, "clip", frames=frames)


def frame(children, label=None, stop=False, duration=1):
    f = {"children": children}
    if label:
        f["label"] = label
    if stop:
        f["stop"] = True
    if duration != 1:
        f["duration"] = duration
    return f


def shape(items, name=None, **transform):
    p = {"shape": items}
    if name:
        p["name"] = name
    p.update({k: round(v, 3) if isinstance(v, float) else v for k, v in transform.items()})
    return p


def place(symbol, name=None, **transform):
    p = {"symbol": symbol}
    if name:
        p["name"] = name
    p.update({k: round(v, 3) if isinstance(v, float) else v for k, v in transform.items()})
    return p


def stroke(width=2.5, color=OUTLINE):
    return {"width": width, "color": color}


def circle(x, y, r, fill, line=True, width=2.5):
    item = {"circle": [x, y, r], "fill": fill}
    if line:
        item["stroke"] = stroke(width)
    return item


def ellipse(x, y, w, h, fill, line=True, width=2.5):
    item = {"ellipse": [x - w / 2, y - h / 2, w, h], "fill": fill}
    if line:
        item["stroke"] = stroke(width)
    return item


def rect(x, y, w, h, fill, corner=0, line=True, width=2.5):
    item = {"rect": [x, y, w, h], "fill": fill}
    if corner:
        item["corner"] = corner
    if line:
        item["stroke"] = stroke(width)
    return item


def path(d, fill=None, line=True, width=2.5, color=OUTLINE):
    item = {"path": d}
    if fill:
        item["fill"] = fill
    if line:
        item["stroke"] = stroke(width, color)
    return item


def poly(points, fill, line=True, width=2.5):
    item = {"polygon": [round(v, 2) for v in points], "fill": fill}
    if line:
        item["stroke"] = stroke(width)
    return item


def half_disc(cx, cy, r, down=True):
    """A closed half circle on the line y = cy, bulging down (or up), drawn with two quarter curves."""
    k = 0.5523 * r
    d = r if down else -r
    kd = k if down else -k
    return (f"M{cx - r} {cy} C{cx - r} {cy + kd} {cx - k} {cy + d} {cx} {cy + d} "
            f"C{cx + k} {cy + d} {cx + r} {cy + kd} {cx + r} {cy} Z")


def shine(x, y, w, h):
    return {"ellipse": [x - w / 2, y - h / 2, w, h], "fill": {"color": "#ffffff", "alpha": 0.55}}


def clear(x, y, w, h):
    """An invisible area that still has bounds: hit areas."""
    return {"rect": [x, y, w, h], "fill": {"color": "#ffffff", "alpha": 0}}


# ---------------------------------------------------------------------------------------------
# Fruits, drawn around (0, 0) about 40 units across.

def fruit_items(n):
    if n == 1:  # apple
        return [path("M0 -12 C-10 -20 -22 -14 -21 0 C-20 14 -10 22 0 18 C10 22 20 14 21 0 C22 -14 10 -20 0 -12 Z",
                     "#e8332a"),
                path("M0 -12 C0 -17 2 -21 4 -23", None, width=3),
                path("M3 -18 C8 -25 15 -24 17 -20 C12 -16 7 -16 3 -18 Z", "#5fbf3a", width=2),
                shine(-10, -4, 6, 10)]
    if n == 2:  # orange
        return [circle(0, 2, 19, "#ff9a1a"),
                path("M-2 -17 C2 -22 8 -22 11 -19 C7 -15 2 -15 -2 -17 Z", "#5fbf3a", width=2),
                circle(-3, -15, 1.8, OUTLINE, line=False),
                shine(-8, -5, 6, 9)]
    if n == 3:  # banana
        return [path("M-20 -8 C-14 12 10 18 22 2 C18 4 14 5 10 5 C-2 6 -12 0 -16 -10 Z", "#ffe14d"),
                path("M-20 -8 L-22 -12 L-17 -13 L-16 -10", "#8a6b2a", width=2),
                path("M22 2 L24 5", None, width=3)]
    if n == 4:  # strawberry
        return [path("M0 22 C-14 14 -20 2 -18 -6 C-16 -13 -6 -12 0 -10 C6 -12 16 -13 18 -6 C20 2 14 14 0 22 Z",
                     "#ff3b55")] + \
               [ellipse(x, y, 2.4, 3.4, "#fff4a8", line=False)
                for x, y in [(-9, -2), (0, 0), (9, -2), (-5, 8), (5, 8), (0, 15), (-12, 5), (12, 5)]] + \
               [poly([-12, -10, -6, -18, 0, -12, 6, -18, 12, -10, 0, -7], "#4caf30", width=2)]
    if n == 5:  # grapes
        items = [path("M0 -16 C0 -20 2 -23 5 -24", None, width=3),
                 path("M2 -19 C8 -26 15 -23 14 -18 C10 -17 6 -17 2 -19 Z", "#5fbf3a", width=2)]
        for x, y in [(-12, -10), (0, -10), (12, -10), (-6, 0), (6, 0), (-12, 0), (12, 0), (-5, 9), (5, 9), (0, 17)]:
            items.append(circle(x, y, 6.5, "#8e44ad", width=2))
        return items + [shine(-14, -12, 3, 4), shine(-2, -12, 3, 4)]
    if n == 6:  # watermelon slice
        return [path(half_disc(0, -6, 22), "#3aa335"),
                path(half_disc(0, -6, 18), "#ff4a4a", line=False),
                path("M-22 -6 L22 -6", None, width=2.5)] + \
               [ellipse(x, y, 2.4, 3.6, "#2b2b2b", line=False) for x, y in [(-9, 0), (0, 3), (9, 0), (-4, 8), (5, 8)]]
    if n == 7:  # pear
        return [path("M0 -16 C-7 -16 -8 -6 -11 0 C-16 8 -14 20 0 20 C14 20 16 8 11 0 C8 -6 7 -16 0 -16 Z",
                     "#b8dc4a"),
                path("M0 -16 C0 -20 1 -23 3 -25", None, width=3),
                path("M2 -20 C6 -26 12 -25 13 -21 C9 -18 5 -18 2 -20 Z", "#5fbf3a", width=2),
                shine(-6, 4, 5, 9)]
    if n == 8:  # kiwi slice
        items = [circle(0, 0, 20, "#8d6238"), circle(0, 0, 16.5, "#86c443", line=False),
                 circle(0, 0, 6, "#f4f7c8", line=False)]
        for i in range(10):
            a = i * math.pi / 5
            items.append(ellipse(10 * math.cos(a), 10 * math.sin(a), 2.2, 2.2, "#1f1f1f", line=False))
        return items
    if n == 9:  # peach
        return [path("M0 -14 C-14 -22 -24 -8 -20 4 C-16 16 -6 20 0 20 C6 20 16 16 20 4 C24 -8 14 -22 0 -14 Z",
                     "#ffa98a"),
                path("M0 -14 C-3 -4 -3 8 0 20", None, width=2, color="#e07a5f"),
                path("M1 -15 C6 -24 14 -23 15 -18 C11 -15 6 -15 1 -15 Z", "#5fbf3a", width=2),
                shine(-9, -4, 6, 9)]
    # blueberries
    return [circle(-8, 5, 10, "#4f63d8"), circle(9, 6, 10, "#3f51b5"), circle(0, -8, 10, "#5c6ee6"),
            path("M-3 -11 L3 -11 M0 -14 L0 -8", None, width=2, color="#23306b"),
            path("M-11 2 L-5 2 M-8 -1 L-8 5", None, width=2, color="#23306b"),
            path("M6 3 L12 3 M9 0 L9 6", None, width=2, color="#23306b"),
            shine(-3, -12, 3, 4)]


def fruit_pieces(n):
    """The fruit cut up inside the juicer's jar."""
    items = []
    for i, (x, y, s) in enumerate([(-20, 6, 0.55), (0, 10, 0.6), (20, 6, 0.55), (-10, -8, 0.5), (12, -8, 0.5)]):
        for item in fruit_items(n):
            items.append(scale_item(item, s, x, y))
    return items


def scale_item(item, s, dx, dy):
    out = json.loads(json.dumps(item))
    if "circle" in out:
        x, y, r = out["circle"]
        out["circle"] = [round(x * s + dx, 2), round(y * s + dy, 2), round(r * s, 2)]
    elif "ellipse" in out:
        x, y, w, h = out["ellipse"]
        out["ellipse"] = [round(x * s + dx, 2), round(y * s + dy, 2), round(w * s, 2), round(h * s, 2)]
    elif "rect" in out:
        x, y, w, h = out["rect"]
        out["rect"] = [round(x * s + dx, 2), round(y * s + dy, 2), round(w * s, 2), round(h * s, 2)]
    elif "polygon" in out:
        pts = out["polygon"]
        out["polygon"] = [round(v * s + (dx if i % 2 == 0 else dy), 2) for i, v in enumerate(pts)]
    elif "path" in out:
        out["path"] = scale_path(out["path"], s, dx, dy)
    if "stroke" in out:
        out["stroke"]["width"] = round(max(0.5, out["stroke"]["width"] * s), 2)
    return out


def scale_path(d, s, dx, dy):
    out = []
    index = 0
    for t in re.findall(r"[A-Za-z]|-?[0-9.]+", d):
        if t.isalpha():
            index = 0
            out.append(t)
            continue
        v = float(t) * s + (dx if index % 2 == 0 else dy)
        index += 1
        out.append(str(round(v, 2)))
    return " ".join(out)


for n in range(1, FRUITS + 1):
    sprite(f"QK001_fruit_{n}", [shape(fruit_items(n))])


def fruit(n, name=None, **transform):
    return place(f"QK001_fruit_{n}", name, **transform)


# ---------------------------------------------------------------------------------------------
# The fruit tray: a wooden rack of two columns and five rows, 110 x 289 from its top-left corner.

CELL_W, CELL_H = 55, 57


def tray_cell(n):
    column = (n - 1) % 2
    row = (n - 1) // 2
    return 8 + CELL_W * column + CELL_W / 2 - 4, 12 + CELL_H * row + CELL_H / 2


tray_children = [shape([rect(0, 0, 110, 289, {"linear": ["#d9a066", "#b97a45"], "rotation": 0}, corner=14, width=3)]
                       + [rect(6, 10 + CELL_H * r, 98, CELL_H - 6, "#f6deb4", corner=10, width=2) for r in range(5)]
                       + [rect(4, 4 + CELL_H * (r + 1), 102, 6, "#8f5a2e", corner=3, width=1.5) for r in range(5)])]
def path_points(d):
    """Points along a path of M, L, C and Z commands, the curves sampled finely."""
    tokens = re.findall(r"[A-Za-z]|-?[0-9.]+", d)
    points, at, i = [], (0.0, 0.0), 0
    while i < len(tokens):
        command = tokens[i]
        values = []
        i += 1
        while i < len(tokens) and not tokens[i].isalpha():
            values.append(float(tokens[i]))
            i += 1
        if command in "ML":
            for k in range(0, len(values), 2):
                at = (values[k], values[k + 1])
                points.append(at)
        elif command == "C":
            for k in range(0, len(values), 6):
                (x1, y1, x2, y2, x3, y3), (x0, y0) = values[k:k + 6], at
                for step in range(1, 21):
                    t = step / 20
                    u = 1 - t
                    points.append((u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3,
                                   u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3))
                at = (x3, y3)
    return points


def vertical_extent(items):
    """The top and bottom of what the items fill or stroke, strokes left out."""
    ys = []
    for item in items:
        if "circle" in item:
            x, y, r = item["circle"]
            ys += [y - r, y + r]
        elif "ellipse" in item or "rect" in item:
            x, y, w, h = item.get("ellipse") or item["rect"]
            ys += [y, y + h]
        elif "polygon" in item:
            ys += item["polygon"][1::2]
        elif "path" in item:
            ys += [y for _, y in path_points(item["path"])]
    return min(ys), max(ys)


for n in range(1, FRUITS + 1):
    # An invisible pad under the fruit, as wide as its cell, so that a press beside a slim fruit
    # still takes it. It is no taller than the fruit: the fruit lent out is sized from the tray
    # item's height, and a taller pad would blow a flat fruit (banana, watermelon) up.
    top, bottom = vertical_extent(fruit_items(n))
    pad = shape([clear(-CELL_W / 2 + 2, round(top, 2), CELL_W - 4, round(bottom - top, 2))])
    clip(f"QK001_trayItem_{n}", [frame([pad, fruit(n)], stop=True)])
    x, y = tray_cell(n)
    tray_children.append(place(f"QK001_trayItem_{n}", f"tool_{n}", x=x, y=y))
sprite("QK_ToolTray_001", tray_children)

# The fruits lent out of the tray. Frame 2 is the drop into the juicer: "d" falls and shrinks.
DROP_FRAMES = 22
for n in range(1, FRUITS + 1):
    drop = [frame([fruit(n, "f")], stop=True)]
    for i in range(1, DROP_FRAMES):
        t = i / (DROP_FRAMES - 1)
        drop.append(frame([fruit(n, "f", y=70 * t * t, scaleX=1 - 0.55 * t, scaleY=1 - 0.55 * t,
                                 alpha=1 - 0.8 * t * t, rotation=40 * t)], stop=(i == DROP_FRAMES - 1)))
    clip(f"QK001_fruitDrop_{n}", drop)
    clip(f"QK001_tool_{n}", [frame([fruit(n, "f")], stop=True),
                             frame([place(f"QK001_fruitDrop_{n}", "d")], stop=True)])
sprite("QK_tools_001", [place(f"QK001_tool_{n}", f"tool_{n}", x=30 + 40 * ((n - 1) % 5), y=30 + 50 * ((n - 1) // 5))
                        for n in range(1, FRUITS + 1)])

# ---------------------------------------------------------------------------------------------
# The juicer, drawn at 4/3 of its size on the stage (the code shows it at 0.75), origin at the
# middle of its foot. The jar ("pot") has its origin at its centre; its top is "hite_area".

JAR_W, JAR_H = 100, 170
JAR_CY = -155  # the jar's centre in the juicer
JAR_TOP = JAR_CY - JAR_H / 2
JAR_PATH = "M-50 -85 L50 -85 L44 75 C43 83 38 85 32 85 L-32 85 C-38 85 -43 83 -44 75 Z"
LIQUID_PATH = "M-46 -40 L46 -40 L42 72 C41 78 37 80 32 80 L-32 80 C-37 80 -41 78 -42 72 Z"
POUR_FRAMES = 54


def pour_angle(i):
    """The jar's tilt over the pour: up, held, back."""
    if i < 10:
        return 40 * i / 9
    if i < POUR_FRAMES - 10:
        return 40
    return 40 * (POUR_FRAMES - 1 - i) / 9


JAR_GLASS = [path(JAR_PATH, {"color": "#e8f7ff", "alpha": 0.35}, width=3.5),
             path("M50 -85 L62 -96 L66 -88 L49 -70", "#e8f7ff", width=3),
             path("M-50 -60 C-80 -60 -80 30 -46 30", None, width=7),
             shine(-28, -10, 10, 80)]
clip("QK001_potBody", [frame([shape(JAR_GLASS, "glass", rotation=pour_angle(i))], stop=(i in (0, POUR_FRAMES - 1)))
                       for i in range(POUR_FRAMES)])

for n in range(1, FRUITS + 1):
    colour = JUICE[n - 1]
    frames = [frame([shape([path(LIQUID_PATH, colour, line=False)], "liquid")], stop=True)]
    for i in range(1, POUR_FRAMES):
        a = pour_angle(i)
        level = min(1, max(0, 1 - (i - 8) / (POUR_FRAMES - 22)))
        top = 80 - 120 * level
        liquid = f"M-44 {top:.1f} L44 {top:.1f} L42 72 C41 78 37 80 32 80 L-32 80 C-37 80 -41 78 -42 72 Z"
        children = []
        if level > 0.02:
            children.append(shape([path(liquid, colour, line=False)], "liquid", rotation=a))
        if a > 20 and level > 0.02:
            rad = math.radians(a)
            sx = 64 * math.cos(rad) + 92 * math.sin(rad)
            sy = 64 * math.sin(rad) - 92 * math.cos(rad)
            # From the spout it arcs down and to the left, onto the rim of the glass below.
            children.append(shape([path(f"M{sx:.1f} {sy:.1f} C{sx + 14:.1f} {sy + 4:.1f} {sx + 4:.1f} {sy + 60:.1f} "
                                        f"38 112 L50 112 C{sx + 16:.1f} {sy + 60:.1f} {sx + 22:.1f} {sy + 8:.1f} "
                                        f"{sx + 2:.1f} {sy - 6:.1f} Z", colour, line=False)], "stream"))
        frames.append(frame(children, stop=(i == POUR_FRAMES - 1)))
    clip(f"QK001_potJuice_{n}", frames)

clip("QK001_colorChange", [frame([place(f"QK001_potJuice_{n}", "Juice")], stop=True) for n in range(1, FRUITS + 1)])
sprite("QK001_pot", [place("QK001_colorChange", "color_change"), place("QK001_potBody", "pot_body")])

for n in range(1, FRUITS + 1):
    sprite(f"QK001_dirty_{n}", [shape(fruit_pieces(n))])
sprite("QK001_fruitWindow", [place(f"QK001_dirty_{n}", f"dirty_{n}_1") for n in range(1, FRUITS + 1)])

MILK_FRAMES = 36
milk_frames = [frame([], stop=True)]
for i in range(1, MILK_FRAMES):
    t = i / (MILK_FRAMES - 1)
    children = [shape([path("M-42 64 L42 64 L41 72 C40 78 36 80 30 80 L-30 80 C-36 80 -40 78 -41 72 Z",
                            "#ffffff", width=2, color="#d8d8d8")], "layer", y=-(16 * t), scaleY=0.3 + 0.7 * t)]
    if i < MILK_FRAMES - 3:
        children.append(shape([path("M34 -92 C22 -60 18 0 16 70 L4 70 C8 0 14 -60 26 -96 Z", "#ffffff",
                                    width=1.5, color="#d8d8d8")], "stream"))
    milk_frames.append(frame(children, stop=(i == MILK_FRAMES - 1)))
clip("QK001_milkStream", milk_frames)

lid_items = [rect(-54, -14, 108, 18, "#ff6f91", corner=8, width=3), rect(-12, -26, 24, 14, "#ff6f91", corner=6, width=3),
             shine(-30, -8, 24, 5)]
# At rest (frame 1) the lid stands on its rim against the juicer's left side, so it lies over
# nothing beside the juicer (the milk); shut (frame 2) it lies flat on the jar.
clip("QK001_cover", [frame([shape(lid_items, "lid", rotation=-90.0)], stop=True),
                     frame([shape(lid_items, "lid", rotation=0.0)], stop=True)])

switch_frames = [frame([shape([circle(0, 0, 15, "#ff4d4d", width=3), shine(-5, -5, 8, 5)], "knob")], stop=True)]
for i, s in enumerate([0.85, 0.8, 0.85, 0.95, 1.0]):
    colour = "#4cd964" if i < 4 else "#ff4d4d"
    switch_frames.append(frame([shape([circle(0, 0, 15, colour, width=3), shine(-5, -5, 8, 5)], "knob",
                                      scaleX=s, scaleY=s)], stop=(i == 4), duration=3))
clip("QK001_switch", switch_frames)

# The jar is drawn over the fruit in it, the milk stream and the invisible hit area, so that a
# press anywhere on the jar takes the jar; the fruit and the milk show through its glass.
sprite("QK_Juicer_001", [
    shape([rect(-66, -74, 132, 74, {"linear": ["#7ec8ff", "#4a90e2"], "rotation": 90}, corner=18, width=3.5),
           rect(-50, -86, 100, 16, "#cfe9ff", corner=6, width=3), shine(-40, -58, 20, 8),
           rect(-58, -4, 116, 8, "#3a6fb0", corner=4, width=2)], "base"),
    shape([clear(-60, -40, 120, 70)], "hite_area", y=JAR_TOP),
    place("QK001_fruitWindow", "fruit", y=JAR_CY + 40),
    place("QK001_milkStream", "milk", y=JAR_CY),
    place("QK001_pot", "pot", y=JAR_CY),
    place("QK001_switch", "off", y=-38),
    place("QK001_cover", "cover", x=-70, y=-54),
])

# ---------------------------------------------------------------------------------------------
# The serving bowl: a glass drawn at 1/0.55 of its size, origin at the middle of its rim.

GLASS = "M-60 0 L60 0 L48 100 C47 108 42 110 36 110 L-36 110 C-42 110 -47 108 -48 100 Z"
FILL_FRAMES = 50
for n in range(1, FRUITS + 1):
    frames = [frame([], stop=False)]
    for i in range(1, FILL_FRAMES):
        t = i / (FILL_FRAMES - 1)
        top = 106 - 92 * t
        half = 36 + (56 - 36) * (106 - top) / 106 + 2
        frames.append(frame([shape([path(f"M{-half:.1f} {top:.1f} L{half:.1f} {top:.1f} L46 100 C45 106 41 107 36 107 "
                                         f"L-36 107 C-41 107 -45 106 -46 100 Z", JUICE[n - 1], line=False)], "juice")],
                            stop=(i == FILL_FRAMES - 1)))
    clip(f"QK001_bowlJuice_{n}", frames)
clip("QK001_bowlColor", [frame([place(f"QK001_bowlJuice_{n}", f"juice_{n}")], stop=True) for n in range(1, FRUITS + 1)])

ICE_FRAMES = 30
cubes = [(-22, 40, 10), (6, 48, -15), (26, 36, 25), (-6, 26, 40)]
ice_frames = [frame([], stop=True)]
for i in range(1, ICE_FRAMES):
    t = i / (ICE_FRAMES - 1)
    children = []
    for k, (x, y, r) in enumerate(cubes):
        local = min(1, max(0, t * 1.6 - k * 0.2))
        if local <= 0:
            continue
        cube = rect(-11, -11, 22, 22, {"color": "#dff6ff", "alpha": 0.9}, corner=5, width=2)
        cube["stroke"]["color"] = "#7fb8d6"
        children.append(shape([cube, shine(-4, -4, 8, 4)], f"cube{k}", x=x, y=-40 + (y + 40) * local, rotation=r))
    ice_frames.append(frame(children, stop=(i == ICE_FRAMES - 1)))
clip("QK001_bowlIce", ice_frames)

clip("QK001_spoon", [
    frame([shape([path("M30 10 L70 -70", None, width=12, color="#ff5c8a"), path("M30 10 L70 -70", None, width=4,
                                                                                 color="#ffffff")])], stop=True),
    frame([shape([path("M30 10 L62 -74 L80 -74", None, width=10, color="#42a5f5")])], stop=True),
    frame([shape([path("M28 10 L64 -62", None, width=7, color="#bdbdbd"), ellipse(68, -70, 16, 22, "#e0e0e0")])], stop=True),
])
clip("QK001_dessUp", [
    frame([shape([path("M-44 0 C-44 -20 -30 -30 -28 -34", None, width=3, color="#3a7d2a"), circle(-46, -6, 12, "#e01f3d"),
                  shine(-50, -10, 5, 4)])], stop=True),
    frame([shape([path(half_disc(-34, 4, 26, down=False), "#ffb74d"), path(half_disc(-34, 4, 21, down=False), "#ffe0b2", width=1.5),
                  path("M-34 4 L-34 -17 M-34 4 L-49 -11 M-34 4 L-19 -11", None, width=1.5, color="#ff9800")])], stop=True),
    frame([shape([path("M-36 2 L-36 -40", None, width=3, color="#8d6e63"),
                  path("M-66 -38 C-56 -62 -16 -62 -6 -38 Z", "#4dd0e1"),
                  path("M-66 -38 C-60 -44 -54 -44 -48 -38 C-42 -44 -30 -44 -24 -38 C-18 -44 -12 -44 -6 -38", "#ffeb3b",
                       width=2)])], stop=True),
])

sprite("QK_Bowl_001", [
    place("QK001_spoon", "spoon"),
    shape([path(GLASS, {"color": "#e8f7ff", "alpha": 0.45}, width=3.5)], "back"),
    place("QK001_bowlColor", "color_change"),
    place("QK001_bowlIce", "ice"),
    shape([path(GLASS, {"color": "#ffffff", "alpha": 0.12}, width=3.5), shine(-34, 44, 10, 60),
           ellipse(0, 0, 120, 12, {"color": "#ffffff", "alpha": 0.4}, width=2.5)], "front"),
    place("QK001_dessUp", "dessUp"),
])

# ---------------------------------------------------------------------------------------------
# The milk and the ice bowl: frame 1 at rest, frame 4 pouring with the pour "d" in it.

def carton():
    return [rect(-17, -22, 34, 48, "#ffffff", corner=4, width=3),
            poly([-17, -22, 0, -36, 17, -22], "#4fc3f7", width=3),
            rect(-4, -40, 8, 6, "#4fc3f7", corner=2, width=2),
            rect(-17, -6, 34, 16, "#4fc3f7", line=False),
            path("M-12 2 C-8 -4 -4 -4 0 2 C4 -4 8 -4 12 2", None, width=2, color="#ffffff")]


def ice_bowl():
    return [path("M-30 -6 L30 -6 C28 14 16 22 0 22 C-16 22 -28 14 -30 -6 Z", "#90caf9", width=3),
            rect(-13, -20, 14, 14, {"color": "#e1f5fe", "alpha": 0.95}, corner=4, width=2),
            rect(2, -22, 14, 14, {"color": "#e1f5fe", "alpha": 0.95}, corner=4, width=2),
            rect(-5, -14, 14, 14, {"color": "#e1f5fe", "alpha": 0.95}, corner=4, width=2),
            ellipse(0, -6, 60, 8, "#64b5f6", width=2)]


PD_FRAMES = 40
milk_pour = [frame([], stop=True)]
for i in range(1, PD_FRAMES):
    t = i / (PD_FRAMES - 1)
    milk_pour.append(frame([shape([path(f"M-38 -20 C-46 -10 -48 {10 + 20 * min(1, t * 3):.1f} -46 {20 + 30 * min(1, t * 3):.1f} "
                                        f"L-40 {20 + 30 * min(1, t * 3):.1f} C-42 0 -40 -12 -34 -22 Z", "#ffffff", width=1.5,
                                        color="#d0d0d0")], "stream", alpha=1 if t < 0.85 else 0.3)],
                           stop=(i == PD_FRAMES - 1)))
clip("QK001_milkPour", milk_pour)

ice_pour = [frame([], stop=True)]
for i in range(1, PD_FRAMES):
    t = i / (PD_FRAMES - 1)
    children = []
    for k in range(3):
        local = t * 1.5 - k * 0.25
        if 0 < local < 1:
            children.append(shape([rect(-6, -6, 12, 12, {"color": "#e1f5fe", "alpha": 0.95}, corner=3, width=1.5)],
                                  f"cube{k}", x=-30 - 4 * k, y=-10 + 60 * local, rotation=30 * k + 90 * local))
    ice_pour.append(frame(children, stop=(i == PD_FRAMES - 1)))
clip("QK001_icePour", ice_pour)


def pouring_item(name, picture, pour):
    rest = frame([shape(picture, "body")], stop=True)
    tilt = frame([shape(picture, "body", rotation=-70.0), place(pour, "d")], stop=True)
    clip(name, [rest, frame([shape(picture, "body")]), frame([shape(picture, "body", rotation=-35.0)]), tilt])


pouring_item("QK001_milk", carton(), "QK001_milkPour")
pouring_item("QK001_iceBowl", ice_bowl(), "QK001_icePour")

# ---------------------------------------------------------------------------------------------
# Customers: top-left registration, 340 tall; the counter hides everything below the shoulders.

HAPPY = "高兴"
EAT = "吃东西"
NOEAT = "NO不对不吃了"
CUSTOMERS = [
    {"skin": "#ffd7b0", "hair": "#6d3d1e", "shirt": "#ff7043", "style": "bob"},
    {"skin": "#f1c08e", "hair": "#2b2b2b", "shirt": "#42a5f5", "style": "spiky"},
    {"skin": "#ffe0c4", "hair": "#f5b335", "shirt": "#9ccc65", "style": "pigtails"},
]
HEAD_X, HEAD_Y, HEAD_R = 115, 80, 46
MOUTH_Y = HEAD_Y + 24


def eyes(kind):
    if kind == "happy":
        return [path(f"M{HEAD_X - 24} {HEAD_Y - 2} C{HEAD_X - 19} {HEAD_Y - 10} {HEAD_X - 11} {HEAD_Y - 10} {HEAD_X - 6} {HEAD_Y - 2}",
                     None, width=3.5),
                path(f"M{HEAD_X + 6} {HEAD_Y - 2} C{HEAD_X + 11} {HEAD_Y - 10} {HEAD_X + 19} {HEAD_Y - 10} {HEAD_X + 24} {HEAD_Y - 2}",
                     None, width=3.5)]
    if kind == "closed":
        return [path(f"M{HEAD_X - 24} {HEAD_Y - 4} C{HEAD_X - 19} {HEAD_Y + 2} {HEAD_X - 11} {HEAD_Y + 2} {HEAD_X - 6} {HEAD_Y - 4}",
                     None, width=3.5),
                path(f"M{HEAD_X + 6} {HEAD_Y - 4} C{HEAD_X + 11} {HEAD_Y + 2} {HEAD_X + 19} {HEAD_Y + 2} {HEAD_X + 24} {HEAD_Y - 4}",
                     None, width=3.5)]
    return [ellipse(HEAD_X - 15, HEAD_Y - 4, 9, 12, "#3a2a1a", line=False), ellipse(HEAD_X + 15, HEAD_Y - 4, 9, 12, "#3a2a1a", line=False),
            circle(HEAD_X - 13, HEAD_Y - 7, 2, "#ffffff", line=False), circle(HEAD_X + 17, HEAD_Y - 7, 2, "#ffffff", line=False)]


def mouth(kind, t=0.0):
    if kind == "smile":
        return [path(f"M{HEAD_X - 12} {MOUTH_Y - 4} C{HEAD_X - 6} {MOUTH_Y + 4} {HEAD_X + 6} {MOUTH_Y + 4} {HEAD_X + 12} {MOUTH_Y - 4}",
                     None, width=3.5)]
    if kind == "grin":
        return [path(f"M{HEAD_X - 14} {MOUTH_Y - 5} C{HEAD_X - 8} {MOUTH_Y + 10} {HEAD_X + 8} {MOUTH_Y + 10} {HEAD_X + 14} {MOUTH_Y - 5} Z",
                     "#c0392b", width=3)]
    open_h = 4 + 8 * t
    return [ellipse(HEAD_X, MOUTH_Y, 14, open_h, "#c0392b", width=3)]


def face(kind_eyes, kind_mouth, t=0.0, blush=0.0):
    items = eyes(kind_eyes) + mouth(kind_mouth, t)
    if blush:
        items += [ellipse(HEAD_X - 28, HEAD_Y + 12, 14, 8, {"color": "#ff7b9c", "alpha": blush}, line=False),
                  ellipse(HEAD_X + 28, HEAD_Y + 12, 14, 8, {"color": "#ff7b9c", "alpha": blush}, line=False)]
    return items


def face_clip(k):
    frames = [frame([shape(face("open", "smile"), "f")], stop=True)]
    happy = []
    for i in range(12):
        happy.append(frame([shape(face("happy", "grin", blush=min(0.8, 0.2 + i * 0.1)), "f", y=-3 * math.sin(i * math.pi / 6))],
                           label=HAPPY if i == 0 else None, stop=(i == 11), duration=2))
    eat = []
    for i in range(16):
        eat.append(frame([shape(face("closed", "open", t=0.5 + 0.5 * math.sin(i * math.pi / 4), blush=0.5), "f")],
                         label=EAT if i == 0 else None, duration=3))
    eat.append(frame([shape(face("happy", "grin", blush=0.8), "f")], stop=True))
    no = [frame([shape(face("open", "open", t=0.2), "f")], label=NOEAT, stop=True)]
    clip(f"QK001_face_{k}", frames + happy + eat + no)


def customer(k, c):
    face_clip(k)
    body = [path("M15 340 L25 215 C30 185 60 170 115 170 C170 170 200 185 205 215 L215 340 Z", c["shirt"], width=3),
            rect(HEAD_X - 13, HEAD_Y + 36, 26, 22, c["skin"], corner=6, width=3),
            path("M85 172 C95 190 135 190 145 172", None, width=3, color="#ffffff")]
    hair_back = []
    if c["style"] == "pigtails":
        hair_back = [circle(HEAD_X - 50, HEAD_Y + 6, 18, c["hair"]), circle(HEAD_X + 50, HEAD_Y + 6, 18, c["hair"])]
    if c["style"] == "bob":
        hair_back = [path(f"M{HEAD_X - 52} {HEAD_Y + 30} C{HEAD_X - 60} {HEAD_Y - 40} {HEAD_X + 60} {HEAD_Y - 40} {HEAD_X + 52} {HEAD_Y + 30} Z",
                          c["hair"])]
    head = [circle(HEAD_X - 44, HEAD_Y + 4, 10, c["skin"]), circle(HEAD_X + 44, HEAD_Y + 4, 10, c["skin"]),
            circle(HEAD_X, HEAD_Y, HEAD_R, c["skin"], width=3)]
    if c["style"] == "spiky":
        hair = [poly([HEAD_X - 46, HEAD_Y - 6, HEAD_X - 40, HEAD_Y - 44, HEAD_X - 24, HEAD_Y - 34, HEAD_X - 14, HEAD_Y - 58,
                      HEAD_X, HEAD_Y - 38, HEAD_X + 14, HEAD_Y - 58, HEAD_X + 24, HEAD_Y - 34, HEAD_X + 40, HEAD_Y - 44,
                      HEAD_X + 46, HEAD_Y - 6, HEAD_X + 20, HEAD_Y - 24, HEAD_X - 20, HEAD_Y - 24], c["hair"])]
    else:
        hair = [path(f"M{HEAD_X - 47} {HEAD_Y - 2} C{HEAD_X - 46} {HEAD_Y - 56} {HEAD_X + 46} {HEAD_Y - 56} {HEAD_X + 47} {HEAD_Y - 2} "
                     f"C{HEAD_X + 30} {HEAD_Y - 24} {HEAD_X - 10} {HEAD_Y - 30} {HEAD_X - 47} {HEAD_Y - 2} Z", c["hair"])]
        if c["style"] == "pigtails":
            hair += [circle(HEAD_X - 56, HEAD_Y + 8, 5, "#ff5c8a"), circle(HEAD_X + 56, HEAD_Y + 8, 5, "#ff5c8a")]
    sprite(f"QK001_actor_{k}", [
        shape(hair_back + body + head + hair, "body"),
        place(f"QK001_face_{k}", "child"),
        shape([clear(-14, -10, 28, 20)], "mouse", x=HEAD_X, y=MOUTH_Y),
    ])


for k, c in enumerate(CUSTOMERS, start=1):
    customer(k, c)

# ---------------------------------------------------------------------------------------------
# The order bubble, 130 x 80 from its top-left corner, its tail pointing right at the customer.

BUBBLE = "M14 0 L116 0 C124 0 130 6 130 14 L130 50 C130 56 128 60 124 62 L142 78 L112 66 L14 66 C6 66 0 60 0 52 L0 14 C0 6 6 0 14 0 Z"
SLOTS = [24, 65, 106]
SLOT_Y = 28


def slot(x):
    return circle(x, SLOT_Y, 17, "#fff8e1", width=2)


def milk_mark(x):
    return [scale_item(item, 0.55, x, SLOT_Y + 2) for item in carton()]


def ice_mark():
    return [rect(-12, -10, 12, 12, {"color": "#e1f5fe", "alpha": 0.95}, corner=3, width=2),
            rect(1, -12, 12, 12, {"color": "#e1f5fe", "alpha": 0.95}, corner=3, width=2),
            rect(-6, 0, 12, 12, {"color": "#e1f5fe", "alpha": 0.95}, corner=3, width=2)]


clip("QK001_menuBg", [
    frame([shape([path(BUBBLE, "#ffffff", width=3)] + [slot(x) for x in SLOTS] + milk_mark(SLOTS[1]), "bubble")], stop=True),
    frame([shape([path(BUBBLE, "#ffffff", width=3)] + [slot(x) for x in SLOTS[:2]] + milk_mark(SLOTS[1]), "bubble")],
          stop=True),
])
clip("QK001_menuFruit", [frame([fruit(n, "f", scaleX=0.7, scaleY=0.7)], stop=True) for n in range(1, FRUITS + 1)])
sprite("QK001_menuIce", [shape(ice_mark())])
sprite("QK001_menuBurden", [place("QK001_menuFruit", "fruit", x=SLOTS[0], y=SLOT_Y),
                            place("QK001_menuIce", "withIce", x=SLOTS[2], y=SLOT_Y)])

TICK_FRAMES = 10
tick = [frame([], stop=True)]
for i in range(1, TICK_FRAMES):
    t = i / (TICK_FRAMES - 1)
    s = 0.3 + 0.9 * t if t < 0.8 else 1.2 - (t - 0.8) * 1.0
    tick.append(frame([shape([circle(0, 0, 10, "#4caf50", width=2),
                              path("M-5 0 L-1 4 L6 -4", None, width=3, color="#ffffff")], "tick", scaleX=s, scaleY=s)],
                      stop=(i == TICK_FRAMES - 1)))
clip("QK001_tick", tick)

sprite("QK_Menu_001", [place("QK001_menuBg", "bg"), place("QK001_menuBurden", "burden")] +
       [place("QK001_tick", f"sure_{k + 1}", x=SLOTS[k] + 12, y=SLOT_Y + 16) for k in range(3)])

# ---------------------------------------------------------------------------------------------
# The hands of the guides and the switch tip.

HAND = [path("M-6 0 C-8 -10 -6 -20 0 -20 C6 -20 7 -12 7 -2 L7 6 C12 2 20 4 20 10 C25 8 31 12 30 18 C35 18 38 24 36 30 "
             "L34 44 C32 54 26 60 16 60 L2 60 C-8 60 -14 54 -18 46 L-28 26 C-31 19 -25 14 -19 18 L-6 28 Z",
             "#ffe0c4", width=3),
        path("M7 6 L7 20 M20 10 L20 22 M30 18 L30 26", None, width=2)]
sprite("QK001_handTip", [shape(HAND, y=-2)])
sprite("QK001_gameGuide_handClick_normal", [shape([circle(0, 0, 22, {"color": "#ffffff", "alpha": 0.6}, width=2, ),
                                                   *[scale_item(i, 0.8, 0, 0) for i in HAND]])])

# ---------------------------------------------------------------------------------------------
# The scene. Stage 512 x 375; the counter starts at 262.

TABLE_Y = 262
sprite("QK001_home", [shape([circle(0, 0, 21, {"linear": ["#ffd54f", "#ffb300"], "rotation": 90}, width=3),
                                    poly([-12, -1, 0, -12, 12, -1], "#ff7043", width=2.5),
                                    rect(-8, -2, 16, 12, "#ffffff", width=2.5),
                                    rect(-3, 3, 6, 7, "#ff7043", line=False)])])
sprite("QK001_table", [shape([
    rect(-6, 0, 524, 66, {"linear": ["#ffcc80", "#ffb74d"], "rotation": 90}, corner=6, width=3),
    rect(-6, 62, 524, 60, {"linear": ["#ef8a4a", "#d86c2c"], "rotation": 90}, width=3),
    *[rect(20 + 100 * i, 74, 76, 34, {"color": "#ffffff", "alpha": 0.18}, corner=8, line=False) for i in range(5)],
])])
sprite("QK001_chair", [shape([rect(60, 0, 110, 170, "#8d6e63", corner=30, width=3),
                              rect(72, 14, 86, 142, "#a1887f", corner=22, line=False),
                              rect(40, 160, 150, 30, "#6d4c41", corner=10, width=3)])])
sprite("QK001_wall", [shape([
    rect(0, 0, 512, 262, {"linear": ["#fff3e0", "#ffe0b2"], "rotation": 90}, line=False),
    *[rect(0, y, 512, 8, {"color": "#ffffff", "alpha": 0.35}, line=False) for y in (40, 120, 200)],
    rect(150, 26, 150, 110, "#b3e5fc", corner=10, width=4),
    circle(268, 56, 16, "#fff176", line=False),
    ellipse(196, 92, 46, 18, "#ffffff", line=False), ellipse(214, 84, 30, 18, "#ffffff", line=False),
    path("M225 26 L225 136 M150 81 L300 81", None, width=4),
    rect(140, 134, 170, 10, "#d7a86e", corner=4, width=2.5),
    rect(0, 232, 512, 30, "#ffccbc", line=False),
])])
sprite("QK001_sign", [shape([rect(-48, -20, 96, 40, "#6d4c41", corner=10, width=3),
                             rect(-42, -14, 84, 28, "#8bc34a", corner=8, line=False)]),
                      *[fruit(n, scaleX=0.45, scaleY=0.45, x=-28 + 19 * i, y=0) for i, n in enumerate((2, 4, 3, 5))]])

actors = [place(f"QK001_actor_{k}", f"Assets_actor_{k}", x=600, y=60) for k in (1, 2, 3)]
scene_children = [place("QK001_wall", "wall"), place("QK001_sign", "sign", x=380, y=40),
                  place("QK001_chair", "Chair", x=320, y=77)] + actors + [
    place("QK001_table", "Assets_table", y=TABLE_Y),
    place("QK001_milk", "Assets_milk", x=128, y=300),
    place("QK001_iceBowl", "Assets_Icebowll", x=440, y=312),
    place("QK001_home", "HomeBtn", x=484, y=26),
]
clip("QK_Animation_001", [frame(scene_children, stop=True)])

# ---------------------------------------------------------------------------------------------
# Sounds: short synthesised effects and the looping tune.


def tone(waveform, notes, volume=0.6, attack=2, decay=40, sustain=0.4, release=30):
    return {"waveform": waveform, "volume": volume,
            "envelope": {"attack": attack, "decay": decay, "sustain": sustain, "release": release},
            "notes": notes}


def sound(name, *tracks):
    sym(name, "sound", recipe={"tracks": list(tracks)})


sound("WJ004_enter_guo_fx", tone("triangle", [{"pitch": "E5", "duration": 90}, {"pitch": "G5", "duration": 90},
                                              {"pitch": "C6", "duration": 160}]))
sound("WJ004_sound_drink_fx", tone("sine", [{"pitch": "C5", "to": "G5", "duration": 160},
                                            {"pitch": "E5", "to": "C6", "duration": 200}]))
sound("WJ004_somthing_enter_fx", tone("sine", [{"pitch": 300, "to": 900, "duration": 260}], volume=0.5),
      tone("noise", [{"pitch": 2000, "duration": 200}], volume=0.12, decay=150, sustain=0))
sound("WJ004_sound_clickTool_fx", tone("square", [{"pitch": "A5", "duration": 40}], volume=0.3, decay=25, sustain=0))
sound("WJ004_panel3sound_juiced_fx", tone("noise", [{"pitch": 800, "duration": 700}], volume=0.35, attack=40, decay=300,
                                          sustain=0.3, release=200),
      tone("sine", [{"pitch": 420, "to": 260, "duration": 600}], volume=0.25))
sound("WJ004_sound_flash_fx", tone("sine", [{"pitch": "C6", "duration": 70}, {"pitch": "E6", "duration": 70},
                                           {"pitch": "G6", "duration": 70}, {"pitch": "C7", "duration": 180}], volume=0.4))
sound("WJ004_panel3sound_Stir_fx", tone("sawtooth", [{"pitch": 90, "to": 130, "duration": 1900}], volume=0.25, attack=80,
                                        decay=0, sustain=1, release=150),
      tone("noise", [{"pitch": 400, "duration": 1900}], volume=0.1, attack=80, decay=0, sustain=1, release=150))
sound("WJ004_sound_drink_eat", tone("sine", [{"pitch": 500, "to": 350, "duration": 90}, {"rest": 60},
                                             {"pitch": 520, "to": 360, "duration": 90}], volume=0.5))
melody = ["C5", "E5", "G5", "E5", "F5", "A5", "G5", "E5", "D5", "F5", "E5", "C5", "D5", "B4", "C5", None]
sound("QK001_sound_gameintro_bg",
      tone("triangle", [{"pitch": p, "duration": 250} if p else {"rest": 250} for p in melody], volume=0.35,
           decay=60, sustain=0.5, release=60),
      tone("sine", [{"pitch": p, "duration": 500} for p in ["C3", "A2", "F2", "G2", "C3", "A2", "F2", "G2"]],
           volume=0.3, decay=100, sustain=0.6, release=80))

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "art", "library.json")
os.makedirs(os.path.dirname(out), exist_ok=True)
with open(out, "w", encoding="utf-8") as f:
    f.write('{"symbols": [\n')
    f.write(",\n".join(json.dumps(s, ensure_ascii=False, separators=(",", ":")) for s in symbols))
    f.write("\n]}\n")
print(f"{out}: {len(symbols)} symbols")
