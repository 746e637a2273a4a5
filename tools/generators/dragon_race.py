"""Builds the dragon race's track parts and its level list from the short tables below, and the
recorded flight through each level that the journeys replay by the arrow keys.

A part runs along x from its origin to its `length`, where the next one joins. Its things stand at
(x, y): `rock` a pillar from the ground up to y, `hang` a pillar from the sky down to y, `boulder`
and `ledge` (a platform) floating round y, `storm` a cloud centred on y, `boost` a ring centred on
y. The dragons keep between the ground and the sky (FLOOR and CEILING). Each part also has its
`route`: heights at points along it that fly clear of everything and through its rings; the
build fails when a route would strike a thing, or climb or dive more steeply than a dragon can.

A part's `band` narrows or widens the heights the player's dragon keeps to: from x0 to x1 the band
eases to (low, high), and stays so until the next entry. Where its low edge is raised, a rocky
ridge rises from the ground to show it. The route must keep inside the band.
"""

import json

FOLDER = "minigames/dragon/race"
TRACKS = f"{FOLDER}/tracks"
COURSE = f"{FOLDER}/course"
SCENE_PATH = "Scenes/Skarnel/DragonRacing/{0}"
FLOOR = -6.5
CEILING = 15
GROUND = -9
# The foot of the earth under the meadow, deeper than the lowest view of a 4:3 screen reaches.
EARTH_FOOT = GROUND - 35
# Sizes of the things, as their templates make them: width and height.
SIZES = {"rock": (4, None), "hang": (4, None), "boulder": (4.5, 4.5), "ledge": (9, 1.6),
         "storm": (8, 6), "boost": (3, 5)}
# Half the dragon's collider, and a margin besides.
DRAGON_HALF = (1.1, 0.6)
MARGIN = 0.5
# The steepest a dragon climbs or dives at cruising speed, in height per length.
STEEPEST = 0.7

PARTS = {
    # Where the dragons line up and each lap ends.
    "Start": {"length": 40, "lap": 20, "things": [], "route": [(0, 4), (40, 4)]},
    "Meadow": {"length": 80, "things": [("rock", 20, 2), ("boost", 38, 9), ("hang", 56, 3.8),
                                        ("rock", 70, 0)],
               "route": [(0, 4), (14, 5), (30, 9), (41, 9), (51, 2.5), (61, 2.5), (80, 4)]},
    "Boulders": {"length": 80, "things": [("boulder", 18, 4), ("boost", 34, -2), ("boulder", 50, 9),
                                          ("ledge", 66, 3)],
                 "route": [(0, 4), (10, -1), (26, -2), (40, -2), (50, 2), (58, 6), (74, 6.5), (80, 4)]},
    "Storms": {"length": 80, "things": [("storm", 22, 10), ("rock", 40, 5), ("storm", 58, 1),
                                        ("boost", 72, 6)],
               "route": [(0, 4), (24, 4), (33, 7), (46, 7), (54, 6), (74, 6), (80, 4)]},
    # The canyon's floor rises and its sky comes down: the band narrows, and opens again at its end.
    "Canyon": {"length": 80, "things": [("hang", 16, 3), ("rock", 32, 4), ("boost", 46, 10),
                                        ("hang", 60, 8), ("boulder", 74, 11)],
               "band": [(2, 12, 0.5, 13, -2.5), (66, 78, FLOOR, CEILING, -2.5)],
               "route": [(0, 4), (12, 1.5), (19, 1.5), (28, 7.5), (36, 8), (46, 10), (50, 10),
                         (57, 5.5), (64, 5.5), (80, 4)]},
    # The tutorial's stretch: the story waits at the obstacles and at the rings. The rings stand
    # well below the height the dragon keeps as the story stops it, where Vessa's words, across
    # the middle of the screen, leave them in sight, and the second ring's arrow stands in the
    # gap between her words and the ring's top; the first ring lies under her portrait's column.
    "Lesson": {"length": 120,
               "things": [("rock", 40, 2), ("rock", 52, 3), ("boost", 84, 3), ("boost", 98, 3)],
               "triggers": [("near obstacle", 24), ("passed obstacles", 62), ("near speed boost", 72),
                            ("passed speed boosts", 104)],
               "arrows": [(34, 10), (98, 7.2)],
               "route": [(0, 4), (30, 6), (56, 6), (66, 10), (74, 10), (84, 3), (100, 3), (110, 4),
                         (120, 4)]},
}

TRACK_NAMES = {"RAINFOREST": "Mossback Rainforest", "VILLAGE": "Emberwing Village",
               "CRYSTALS": "Crystal Caves"}
REWARDS = [{"position": 1, "medals": 3}, {"position": 2, "medals": 2}, {"position": 3, "medals": 1}]

# The levels in order. `parts` follow the start part; `speed` is the opponents' speed factor.
LEVELS = [
    {"id": 0, "name": "Flying Lesson", "tutorial": True, "track": "RAINFOREST", "parts": ["Lesson"],
     "laps": 1, "opponents": 1, "speed": 0},
    {"id": 1, "name": "Meadow Sprint", "track": "RAINFOREST", "parts": ["Meadow", "Boulders"], "laps": 2,
     "opponents": 3, "speed": 0},
    {"id": 2, "name": "Stormy Skies", "track": "VILLAGE", "parts": ["Storms", "Meadow"], "laps": 2,
     "opponents": 4, "speed": 0.2},
    {"id": 3, "name": "Canyon Run", "track": "CRYSTALS", "parts": ["Canyon", "Boulders"], "laps": 2,
     "opponents": 5, "speed": 0.7},
    {"id": 4, "name": "Grand {lapNum} Lap Race", "track": "RAINFOREST", "parts": ["Meadow", "Storms", "Canyon"],
     "laps": 3, "opponents": 5, "speed": 0.9},
    {"id": 5, "name": "Demo Dash", "demo": True, "track": "RAINFOREST", "parts": ["Meadow"], "laps": 1,
     "opponents": 2, "speed": 0},
]

CHARACTERS = [
    ("SELVANE", "Selvane", "Swift", 0.75, 0.75, 0.5, 0.5),
    ("PELLIM", "Pellim", "Steady", 0.5, 0.5, 1, 0.75),
    ("OSTRABEL", "Ostrabel", "Strong", 0.5, 0.25, 0.75, 1),
    ("VARNELLE", "Varnelle", "Quick", 1, 0.5, 0.25, 0.5),
    ("TUSKARI", "Tuskari", "Tough", 0.25, 0.75, 0.75, 1),
    ("MORWENNA", "Morwenna", "Nimble", 0.5, 1, 0.5, 0.25),
]


def part_scene_name(part):
    return f"SKRL_RACE_{part}"


def boxes(part):
    """The box of each thing that strikes a dragon: (kind, x0, x1, y0, y1)."""
    for kind, x, y in PARTS[part]["things"]:
        width, height = SIZES[kind]
        if kind == "rock":
            yield kind, x - width / 2, x + width / 2, GROUND, y
        elif kind == "hang":
            yield kind, x - width / 2, x + width / 2, y, CEILING + 10
        else:
            yield kind, x - width / 2, x + width / 2, y - height / 2, y + height / 2


def check_route(part):
    route = PARTS[part]["route"]
    length = PARTS[part]["length"]
    if route[0][0] != 0 or route[-1][0] != length:
        raise SystemExit(f"dragon_race: the route of {part} must run from 0 to {length}")
    for (x0, y0), (x1, y1) in zip(route, route[1:]):
        if x1 <= x0 or abs(y1 - y0) / (x1 - x0) > STEEPEST:
            raise SystemExit(f"dragon_race: {part}'s route is too steep between x {x0} and {x1}")
    for step in range(0, int(length * 4) + 1):
        x = step / 4
        low, high = band_at(part, x)
        if not low <= height_at(route, x) <= high:
            raise SystemExit(f"dragon_race: {part}'s route leaves the band at x {x}")
    for kind, bx0, bx1, by0, by1 in boxes(part):
        hit = False
        for step in range(0, int(length * 4) + 1):
            x = step / 4
            if not bx0 - DRAGON_HALF[0] - MARGIN <= x <= bx1 + DRAGON_HALF[0] + MARGIN:
                continue
            y = height_at(route, x)
            if by0 - DRAGON_HALF[1] - MARGIN <= y <= by1 + DRAGON_HALF[1] + MARGIN:
                hit = True
        if kind == "boost" and not hit:
            raise SystemExit(f"dragon_race: {part}'s route misses the ring at x {bx0}")
        if kind != "boost" and hit:
            raise SystemExit(f"dragon_race: {part}'s route strikes the {kind} at x {bx0}")


def band_at(part, x):
    """The band of heights the player's dragon keeps to at x along the part."""
    low, high = FLOOR, CEILING
    for x0, x1, target_low, target_high, _ in PARTS[part].get("band", []):
        if x <= x0:
            break
        t = min((x - x0) / (x1 - x0), 1)
        low, high = low + (target_low - low) * t, high + (target_high - high) * t
    return low, high


def height_at(route, x):
    for (x0, y0), (x1, y1) in zip(route, route[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return route[-1][1]


STATIC = "Body2D: {bodyType: Static}"


def sprite(name, at, picture, size, color="white", order=5, material=None, tiled=False):
    extra = (f", material: {material}" if material else "") + (", tiled: true" if tiled else "")
    return (f"{{name: {name}, position: [{at[0]}, {at[1]}, 0], components: {{SpriteRenderer: "
            f"{{sprite: \"{picture}\", size: [{size[0]}, {size[1]}], color: \"{color}\", sortingOrder: {order}{extra}}}}}}}")


def course_object(name, at, components, children):
    lines = [f"      - name: {name}\n", f"        position: [{at[0]}, {at[1]}, 0]\n", "        components:\n"]
    lines += [f"          {component}\n" for component in components]
    if children:
        lines.append("        children:\n")
        lines += [f"          - {child}\n" for child in children]
    return "".join(lines)


def thing(kind, x, y, index):
    if kind == "rock":
        height = y - GROUND
        return course_object(f"Obstacle Rock {index}", (x, GROUND), [
            STATIC, f"BoxCollider2D: {{size: [3.6, {height}], offset: [0, {height / 2}], isTrigger: true}}",
            "DragonRacing.Obstacle: {}"], [
            sprite("Pillar", (0, height / 2), f"{COURSE}/rock_pillar", (3.6, height), "white", 4, tiled=True),
            sprite("Moss", (0, height - 0.3), "shapes/square", (3.8, 0.7), "#7BCB5C", 5),
            sprite("Top", (0, height), "emoji:🪨", (4.6, 3.2), "white", 6)])
    if kind == "hang":
        height = CEILING + 10 - y
        return course_object(f"Obstacle Hanging Rock {index}", (x, y), [
            STATIC, f"BoxCollider2D: {{size: [3.6, {height}], offset: [0, {height / 2}], isTrigger: true}}",
            "DragonRacing.Obstacle: {}"], [
            sprite("Pillar", (0, height / 2), f"{COURSE}/rock_pillar", (3.6, height), "#C9BEDB", 4, tiled=True),
            sprite("Tip", (0, 0.2), "emoji:🪨", (4.6, 3.2), "white", 6),
            sprite("Vine", (1.2, 1.5), "emoji:🌿", (1.8, 1.8), "white", 7)])
    if kind == "boulder":
        return course_object(f"Obstacle Boulder {index}", (x, y), [
            STATIC, "CircleCollider2D: {radius: 2.1, isTrigger: true}", "DragonRacing.Obstacle: {}"], [
            sprite("Stone", (0, 0), "emoji:🪨", (5, 5), "white", 6)])
    if kind == "ledge":
        return course_object(f"Platform Obstacle Ledge {index}", (x, y), [
            STATIC, "BoxCollider2D: {size: [9, 1.6], isTrigger: true}", "DragonRacing.Obstacle: {}"], [
            sprite("Earth", (0, 0), "shapes/square", (9, 1.6), "#B8865B", 4),
            sprite("Grass", (0, 0.7), "shapes/square", (9.2, 0.5), "#7BCB5C", 5),
            sprite("Mushroom", (-2.5, 1.6), "emoji:🍄", (1.6, 1.6), "white", 6),
            sprite("Flower", (2.8, 1.4), "emoji:🌼", (1.2, 1.2), "white", 6)])
    if kind == "storm":
        return course_object(f"Storm Cloud {index}", (x, y), [
            STATIC, "BoxCollider2D: {size: [8, 6], isTrigger: true}", "DragonRacing.LightningArea: {}"], [
            sprite("Cloud", (0, 0.5), "emoji:⛈️", (8.5, 7), "white", 6),
            sprite("Bolt", (-1.5, -2.6), "emoji:⚡", (2, 2), "white", 7),
            sprite("Bolt 2", (2, -2.2), "emoji:⚡", (1.6, 1.6), "white", 7)])
    if kind == "boost":
        return course_object(f"Speed Boost Ring {index}", (x, y), [
            STATIC, "BoxCollider2D: {size: [3, 5], isTrigger: true}",
            f"DragonRacing.SpeedBoostArea: {{frameObject: ./Frame, defaultFrameMaterial: {COURSE}/boost_frame}}",
            "Dudu.MotionManager: {}"], [
            "{name: Frame, children: [" +
            sprite("Glow", (0, 0), "shapes/glow", (5, 7), "#FFC933C0", 5, f"{COURSE}/boost_frame") + ", " +
            sprite("Ring", (0, 0), "shapes/circle", (2.6, 4.6), "#FFF8E780", 6, f"{COURSE}/boost_frame") + ", " +
            sprite("Arrows", (0, 0), "emoji:⏩", (2.2, 2.2), "white", 7, f"{COURSE}/boost_frame") + "]}"])
    raise SystemExit(f"dragon_race: no such thing as {kind}")


def ground(part):
    """The meadow under a part, with trees along it where no ridge stands."""
    length = PARTS[part]["length"]
    # The ground reaches back under the part before, so that no seam shows, and under the grid;
    # and further than the widest view reaches behind the dragon, 72 m once the finish has let it
    # fly on to the screen's right edge, so that the view shows ground there even after the copy
    # of the track before has gone.
    back = 80
    middle = (length - back) / 2
    earth = GROUND - 5 - EARTH_FOOT
    lines = [f"      - {sprite('Ground', (middle, GROUND - 2.5), 'shapes/square', (length + back, 5), '#7BCB5C', 2)}\n",
             f"      - {sprite('Earth', (middle, EARTH_FOOT + earth / 2), 'shapes/square', (length + back, earth), '#B8865B', 1)}\n"]
    trees = ["emoji:🌳", "emoji:🌴", "emoji:🌲", "emoji:🌻"]
    for index, x in enumerate(range(6, int(length), 14)):
        if band_at(part, x)[0] > FLOOR + 0.1:
            continue
        size = 4 if index % 3 else 5
        lines.append(f"      - {sprite(f'Tree {index + 1}', (x, GROUND + size / 2 - 0.4), trees[index % len(trees)], (size, size), 'white', 3)}\n")
    return "".join(lines)


def bounds_path(index, x0, x1, low, high, camera):
    """A stretch along which the player's band of heights eases to (low, high), from where the
    dragon crosses its start line."""
    length = x1 - x0
    points = [[0, 0, 0], [length / 3, 0, 0], [length * 2 / 3, 0, 0], [length, 0, 0]]
    return course_object(f"Bounds Path {index}", (x0, 0), [
        STATIC, "BoxCollider2D: {size: [1, 60], offset: [0, 6], isTrigger: true}",
        f"Dudu.Paths.BezierSpline: {{points: {json.dumps(points)}}}",
        f"DragonRacing.CharacterTrackBoundsPath: {{min: {low}, max: {high}, cameraOffset: {camera}, "
        "spline: .}"], [])


RIDGE_COLOR = "#A8876A"


def ridge(part):
    """A rocky ridge from the ground up to just below the band's low edge, where that is raised:
    in narrow steps where the edge slopes, in wider ones where it is level."""
    length = int(PARTS[part]["length"])
    lines = []
    for x in range(0, length + 1):
        low = band_at(part, x)[0]
        sloping = band_at(part, x - 1)[0] != low or band_at(part, x + 1)[0] != low
        if low <= FLOOR + 0.1 or not (sloping or x % 2 == 0):
            continue
        top = round(low - DRAGON_HALF[1], 2)
        height = round(top - GROUND, 2)
        width = 1.8 if sloping else 2.4
        lines.append(f"      - {sprite(f'Ridge {x}', (x, round(GROUND + height / 2, 2)), 'shapes/square', (width, height), RIDGE_COLOR, 3)}\n")
        if x % 4 == 0:
            stone = "emoji:🪨" if x % 8 == 0 else "emoji:🌿"
            lines.append(f"      - {sprite(f'Ridge Top {x}', (x, top), stone, (3, 2.2), 'white', 5)}\n")
    return "".join(lines)


def part_scene(part):
    spec = PARTS[part]
    lines = [f"# The race's track part \"{part}\", written by tools/generators/dragon_race.py.\n",
             f"name: {part_scene_name(part)}\n", "objects:\n", "  - name: TrackPart\n",
             "    components: {Dudu.TrackPart: {endLocation: ./End}}\n", "    children:\n",
             f"      - {{name: End, position: [{spec['length']}, 0, 0]}}\n", ground(part)]
    if "lap" in spec:
        lines.append(f"      - {{from: {COURSE}/lap_trigger, position: [{spec['lap']}, 0, 0]}}\n")
    for index, (kind, x, y) in enumerate(spec["things"], 1):
        lines.append(thing(kind, x, y, index))
    for trigger_id, x in spec.get("triggers", []):
        lines.append(f"      - {{from: {COURSE}/story_trigger, position: [{x}, 0, 0], "
                     f"set: {{DragonRacing.StorySceneTrigger.id: \"{trigger_id}\"}}}}\n")
    for x, y in spec.get("arrows", []):
        lines.append(f"      - {{from: {COURSE}/tutorial_arrow, position: [{x}, {y}, 0]}}\n")
    for index, band in enumerate(spec.get("band", []), 1):
        lines.append(bounds_path(index, *band))
    lines.append(ridge(part))
    return "".join(lines)


def level_record(level):
    is_demo = level.get("demo", False)
    is_tutorial = level.get("tutorial", False)
    playable = [entry for entry in LEVELS if not entry.get("demo") and not entry.get("tutorial")]
    num = next((index for index, entry in enumerate(playable, 1) if entry is level), 0)
    record = {
        "id": level["id"], "trackType": level["track"], "difficulty": "EASY",
        "contentMode": "Demo" if is_demo else "Default", "isEnabled": True, "num": num,
        "name": level["name"], "sceneFilePath": SCENE_PATH, "startEndSceneName": part_scene_name("Start"),
        "trackSceneNames": [part_scene_name(part) for part in level["parts"]], "trackLength": 0,
        "opponentTotal": level["opponents"], "opponentSpeedFactor": level["speed"], "startVelocity": 4,
        "lapTotal": level["laps"], "hasResultRewards": not is_tutorial and not is_demo,
        "isTutorial": is_tutorial, "resultRewards": [] if is_tutorial or is_demo else REWARDS,
    }
    return record


def asset():
    data = {
        "class": "DragonRacing.DragonRacingDataAsset",
        "levels": [level_record(level) for level in LEVELS],
        "tracks": [{"type": kind, "name": name} for kind, name in TRACK_NAMES.items()],
        "characters": [{"type": kind, "characterName": name, "categoryName": category, "speed": speed,
                        "acceleration": acceleration, "recovery": recovery, "strength": strength}
                       for kind, name, category, speed, acceleration, recovery, strength in CHARACTERS],
    }
    header = "# The dragon race's levels, tracks and dragons, written by tools/generators/dragon_race.py.\n"
    return header + "".join(f"{key}: {json.dumps(value)}\n" for key, value in data.items())


def rides():
    """Each level's recorded flight, by its id: (x, height) points along one lap from the start
    part's origin, the same for every lap."""
    flights = {}
    for level in LEVELS:
        points, at = [], 0
        for part in ["Start"] + level["parts"]:
            for x, y in PARTS[part]["route"]:
                points.append((at + x, y))
            at += PARTS[part]["length"]
        flights[level["id"]] = {"lap": at, "laps": level["laps"], "points": points}
    return flights


def generate(root):
    for part in PARTS:
        check_route(part)
        yield f"{TRACKS}/{part_scene_name(part)}.scene.yaml", part_scene(part)
    yield f"{FOLDER}/game_data.asset.yaml", asset()
