"""Builds the star-gazing game's four night skies and the star map's entry for each constellation
from one table of figures: where each star of a figure stands, which stars its lines join, and
the strokes that draw it (a player's recorded way of joining every line once, which the journeys
replay). Plain stars fill the rest of each sky, kept clear of the figures and their lines.

A sky is 48 units wide and 18 high, centred on the origin; the game shows three copies of it side
by side, so its figures sit well inside its edges.
"""

import json
import math
import random

FOLDER = "minigames/brinkwell/constellation/levels"
MAP_FOLDER = "minigames/brinkwell/constellation/star_map"
PARTS = "minigames/brinkwell/constellation/sky"
WIDTH = 48
HEIGHT = 18
# Figures stand at these places of a sky, left to right.
SLOTS = [(-18, 0.8), (-6, -0.6), (6, 0.9), (18, -0.4)]
# Plain stars keep this far from a figure's stars and lines.
CLEARANCE = 1.2
# No two stars of a figure are nearer than this, and no star is nearer to another line of its
# figure than this: a finger that follows a line meets only the stars at its ends.
STAR_SPACING = 1.0
LINE_CLEARANCE = 0.5

# id, name, picture, stars, lines, strokes
FIGURES = {
    1: ("Orion", "emoji:🏹",
        [(-1.4, 2.1), (1.4, 1.9), (-1.0, 0), (0, 0.15), (1.0, 0.3), (-1.5, -2.0), (1.5, -1.9)],
        [(0, 2), (2, 3), (3, 4), (4, 1), (2, 5), (4, 6)],
        [[0, 2, 3, 4, 1], [5, 2], [6, 4]]),
    2: ("Taurus", "emoji:🐂",
        [(0, -0.6), (-0.9, 0.2), (-1.8, 1.0), (0.9, 0.2), (1.8, 1.0), (-2.5, 2.1), (2.6, 2.0)],
        [(0, 1), (1, 2), (2, 5), (0, 3), (3, 4), (4, 6)],
        [[5, 2, 1, 0, 3, 4, 6]]),
    3: ("Gemini", "emoji:👯",
        [(-1, 2), (-1.1, 0.5), (-1.2, -1), (1, 2.1), (0.9, 0.6), (0.8, -0.9)],
        [(0, 1), (1, 2), (3, 4), (4, 5), (0, 3)],
        [[2, 1, 0, 3, 4, 5]]),
    4: ("Canis Major", "emoji:🐕",
        [(0, 2), (0.3, 0.8), (-0.7, -0.2), (1.0, -0.6), (-1.3, -1.6), (1.6, -1.8)],
        [(0, 1), (1, 2), (1, 3), (2, 4), (3, 5)],
        [[0, 1, 2, 4], [1, 3, 5]]),
    7: ("Cygnus", "emoji:🦢",
        [(0, 2.2), (0, 0.8), (0, -0.6), (0, -2.0), (-1.6, 0.9), (1.6, 0.7)],
        [(0, 1), (1, 2), (2, 3), (4, 1), (1, 5)],
        [[0, 1, 2, 3], [4, 1, 5]]),
    8: ("Lyra", "emoji:🎻",
        [(0, 1.9), (-0.8, 0.6), (0.8, 0.6), (0.6, -1.1), (-1.0, -1.1)],
        [(1, 0), (0, 2), (2, 1), (1, 4), (4, 3), (3, 2)],
        [[1, 0, 2, 1, 4, 3, 2]]),
    9: ("Aquila", "emoji:🦅",
        [(-2.2, 0.7), (-1.1, 0.35), (0, 0), (1.1, -0.35), (2.2, -0.7), (0.3, 1.6), (-0.3, -1.7)],
        [(0, 1), (1, 2), (2, 3), (3, 4), (5, 2), (2, 6)],
        [[0, 1, 2, 3, 4], [5, 2, 6]]),
    10: ("Hercules", "emoji:💪",
         [(-0.8, 0.8), (0.8, 0.9), (0.7, -0.6), (-0.7, -0.7), (-1.7, 2.0), (1.8, 2.1), (-1.6, -2.0),
          (1.7, -1.9)],
         [(0, 4), (0, 1), (1, 5), (3, 6), (0, 3), (2, 3), (2, 7), (1, 2)],
         [[4, 0, 1, 5], [6, 3, 0], [3, 2, 7], [1, 2]]),
    13: ("Crux", "emoji:✝️",
         [(0, 2), (0, -2), (-1.3, 0.3), (1.1, 0.5)],
         [(0, 1), (2, 3)],
         [[0, 1], [2, 3]]),
    14: ("Centaurus", "emoji:🐎",
         [(-2.1, 1.0), (-0.9, 1.4), (0.3, 0.6), (1.5, 1.3), (0.4, -0.8), (-0.7, -2.0), (1.6, -2.0)],
         [(0, 1), (1, 2), (2, 3), (2, 4), (4, 5), (4, 6)],
         [[0, 1, 2, 3], [2, 4, 5], [4, 6]]),
    15: ("Carina", "emoji:⛵",
         [(-2.3, -0.3), (-1.0, 0.4), (0.4, 0.1), (1.7, 1.0), (1.3, -1.1)],
         [(0, 1), (1, 2), (2, 3), (3, 4), (4, 2)],
         [[0, 1, 2, 3, 4, 2]]),
    18: ("Vela", "emoji:🚢",
         [(-1.9, 0.5), (-0.6, 1.7), (1.2, 1.3), (1.9, -0.5), (0.3, -1.5), (-1.3, -1.3)],
         [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 0)],
         [[0, 1, 2, 3, 4, 5, 0]]),
    19: ("Scorpius", "emoji:🦂",
         [(-2.4, 2.1), (-1.8, 1.0), (-1.0, 0.1), (0, -0.5), (1.1, -0.7), (2.0, -0.1), (2.4, 1.0),
          (-3.3, 0.8)],
         [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (7, 1)],
         [[0, 1, 2, 3, 4, 5, 6], [7, 1]]),
    20: ("Sagittarius", "emoji:🫖",
         [(-1.3, 0.8), (0, 1.7), (1.1, 0.8), (1.1, -0.7), (-1.3, -0.7), (2.3, -0.1)],
         [(5, 2), (2, 1), (1, 0), (0, 4), (4, 3), (3, 2)],
         [[5, 2, 1, 0, 4, 3, 2]]),
    21: ("Libra", "emoji:⚖️",
         [(0, 1.9), (-1.3, 0.2), (1.3, 0.3), (-1.2, -1.6), (1.3, -1.5)],
         [(3, 1), (1, 0), (0, 2), (2, 1), (2, 4)],
         [[3, 1, 0, 2, 1], [2, 4]]),
    22: ("Lupus", "emoji:🐺",
         [(-1.1, 1.8), (0.2, 1.1), (-0.5, -0.1), (0.8, -0.8), (-0.2, -2.0)],
         [(0, 1), (1, 2), (2, 3), (3, 4)],
         [[0, 1, 2, 3, 4]]),
}

# The figures of each sky, left to right, and the seed of its plain stars.
SKIES = [
    ("BK_Sky_01", [1, 2, 3, 4], 1901),
    ("BK_Sky_02", [7, 8, 9, 10], 1902),
    ("BK_Sky_03", [13, 14, 15, 18], 1903),
    ("BK_Sky_04", [19, 20, 21, 22], 1904),
]
EXTRA_STARS = 70


def segment_distance(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def check_figure(fid):
    name, _, stars, lines, strokes = FIGURES[fid]
    for i, a in enumerate(stars):
        for b in stars[i + 1:]:
            assert math.dist(a, b) >= STAR_SPACING, f"{name}: two stars too near"
    for a, b in lines:
        for k, star in enumerate(stars):
            if k not in (a, b):
                assert segment_distance(star, stars[a], stars[b]) >= LINE_CLEARANCE, \
                    f"{name}: star {k} lies on the line {a}-{b}"
    drawn = sorted(tuple(sorted(pair)) for stroke in strokes for pair in zip(stroke, stroke[1:]))
    assert drawn == sorted(tuple(sorted(pair)) for pair in lines), f"{name}: strokes miss lines"


def star(name, at, **fields):
    entry = {"name": name, "from": f"{PARTS}/star", "position": [round(at[0], 3), round(at[1], 3), 0]}
    if fields:
        entry["components"] = {"Brinkwell.ConstellationNavigation.ConstellationNavigationStarObject": fields}
    return entry


def figure_object(fid, at, rng):
    name, picture, stars, lines, _ = FIGURES[fid]
    needs = {k: [] for k in range(len(stars))}
    for a, b in lines:
        needs[a].append(b)
        needs[b].append(a)
    own = [star(f"Star {name} {k}", stars[k],
                requiredConnections=[f"../Star {name} {j}" for j in sorted(needs[k])],
                sizeType="LARGE")
           for k in range(len(stars))]
    # The plain stars that stand here when the figure is not asked for: near where its own stars
    # are, so that the sky looks the same, and a few more.
    others = [star(f"Star {name} Plain {k}", (x + rng.uniform(-0.35, 0.35), y + rng.uniform(-0.35, 0.35)))
              for k, (x, y) in enumerate(stars)]
    width = max(x for x, _ in stars) - min(x for x, _ in stars) + 2
    height = max(y for _, y in stars) - min(y for _, y in stars) + 2
    low = min(y for _, y in stars)
    return {
        "name": f"Constellation {name}",
        "position": [at[0], at[1], 0],
        "components": {"Brinkwell.ConstellationNavigation.ConstellationNavigationConstellation": {
            "id": fid, "figure": "./Figure", "constellationStarsContainerObject": "./Stars",
            "otherStarsContainerObject": "./Other Stars"}},
        "children": [
            {"name": "Figure", "from": f"{PARTS}/figure", "active": False,
             "set": {"Picture/SpriteRenderer.sprite": picture,
                     "Picture.scale": round(max(width, height) * 0.9, 2),
                     "Label.position": [0, round(low - 0.9, 2), -0.02],
                     "Label/Text.text": name.upper()}},
            {"name": "Stars", "children": own},
            {"name": "Other Stars", "active": False, "children": others},
        ],
    }


def clear_of_figures(point, placed):
    for at, fid in placed:
        _, _, stars, lines, _ = FIGURES[fid]
        world = [(at[0] + x, at[1] + y) for x, y in stars]
        if any(math.dist(point, s) < CLEARANCE for s in world):
            return False
        if any(segment_distance(point, world[a], world[b]) < CLEARANCE for a, b in lines):
            return False
    return True


def sky_scene(name, figures, seed):
    rng = random.Random(seed)
    placed = list(zip(SLOTS, figures))
    extra, tries = [], 0
    while len(extra) < EXTRA_STARS and tries < 5000:
        tries += 1
        point = (rng.uniform(-WIDTH / 2 + 0.5, WIDTH / 2 - 0.5), rng.uniform(-HEIGHT / 2 + 1, HEIGHT / 2 - 0.5))
        if clear_of_figures(point, placed) and all(math.dist(point, p) > 0.8 for p in extra):
            extra.append(point)
    environment = {
        "name": "Environment",
        "components": {"BoxCollider2D": {"size": [WIDTH, HEIGHT], "isTrigger": True}},
        "children": [
            {"name": "Extra Stars",
             "components": {"Brinkwell.ConstellationNavigation.ConstellationNavigatonExtraStarContainer": {}},
             "children": [star(f"Star Extra {k}", p) for k, p in enumerate(extra)]},
        ] + [figure_object(fid, at, rng) for at, fid in placed],
    }
    return f"name: {name}\nobjects:\n  - {json.dumps(environment, ensure_ascii=False)}\n"


MAP_SCALE = 34  # star map pixels for each unit of a figure


def map_entry(fid):
    """The star map's entry: the pattern of stars to look for and, once found, the figure."""
    name, picture, stars, lines, _ = FIGURES[fid]
    dots = [{"name": f"Dot {k}", "from": "minigames/brinkwell/constellation/hud/map_dot",
             "rect": {"at": [round(x * MAP_SCALE, 1), round(y * MAP_SCALE, 1)]}} for k, (x, y) in enumerate(stars)]
    links = []
    for k, (a, b) in enumerate(lines):
        (ax, ay), (bx, by) = stars[a], stars[b]
        links.append({"name": f"Link {k}", "rect": {
            "at": [round((ax + bx) / 2 * MAP_SCALE, 1), round((ay + by) / 2 * MAP_SCALE, 1)],
            "size": [round(math.dist(stars[a], stars[b]) * MAP_SCALE, 1), 5]},
            "rotation": [0, 0, round(math.degrees(math.atan2(by - ay, bx - ax)), 1)],
            "components": {"Image": {"color": "gold/80", "radius": 3, "takesPointer": False}}})
    entry = {
        "name": f"Star Map {name}",
        "from": "minigames/brinkwell/constellation/hud/map_entry",
        "set": {
            "Content/Reference": [{"name": "Stars", "rect": {"size": [0, 0]}, "children": dots}],
            "Content/Figure": [
                {"name": "Picture", "from": "ui/icon", "icon": picture, "rect": {"size": [150, 150]},
                 "components": {"Image": {"color": "white/85"}}},
                {"name": "Lines", "rect": {"size": [0, 0]}, "children": links + [dict(d, name=f"Lit {d['name']}") for d in dots]},
                {"name": "label", "from": "ui/heading", "text": name.upper(), "textSize": 26, "color": "gold",
                 "rect": {"anchor": "bottom", "at": [0, 6], "size": [210, 34]}}],
            "Label Left/Text.text": name,
            "Label Right/Text.text": name,
        },
    }
    return json.dumps(entry, ensure_ascii=False) + "\n"


def generate(root):
    for fid in FIGURES:
        check_figure(fid)
        yield f"{MAP_FOLDER}/{fid}.template.yaml", map_entry(fid)
    for name, figures, seed in SKIES:
        yield f"{FOLDER}/{name}.scene.yaml", sky_scene(name, figures, seed)
