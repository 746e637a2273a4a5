"""Builds the carpet ride's rooms and its level list from a small map of each room.

A map is drawn in characters, one a unit, its top row the top of the cave:

    #  rock          .  open cave     M  the mirror the rider comes out of
    a  banana        b  blueberry     p  pear          r  rockmelon
    s  strawberry    w  watermelon
    0..7  a nasty of that kind (see NASTIES)
    A..K  the waypoints of the recorded ride, flown in order (they are open cave)
    T  the tutorial's target          g, h  the tutorial's first and second gem groups
    L  the tutorial's last gem, hidden until the lessons are over

Rock is merged into as few slabs as it takes. The recorded ride of each room, the waypoints in
order, is what `rides()` gives the journeys, which fly it by keys.
"""

import json
import math

FOLDER = "minigames/carpet_ride/rooms"
PIECES = "minigames/carpet_ride/room"
FRUIT = {"a": "banana", "b": "blueberry", "p": "pear", "r": "rockmelon", "s": "strawberry",
         "w": "watermelon"}
# Half the view's height, and its width at 4:3: the camera never shows past a room's rock there.
VIEW_HALF_HEIGHT = 5.2
VIEW_HALF_WIDTH = 6.95
# The game camera lets itself move (extents + 4) / 2 from the bounds' centre.
CAMERA_MARGIN = 4

# What each kind of nasty does: its param assets in turn, and the behaviours that drive it. Most
# wake when a rider strays within `WATCH` of them; the gem trail keeps further away.
WATCHER = {"Tellmoor.MagicCarpetRide.BulletSpawnerCharacterDistanceFireBehaviour": {"fireLockCoolDownTime": 1.5}}
NASTIES = {
    # A ring of balls all round, on a steady beat: the tutorial's, which fires while Maelis waits.
    "0": {"items": ["ring"], "behaviours": {"Tellmoor.MagicCarpetRide.BulletSpawnerConstantFireBehaviour": {}}},
    # A ring of balls all round.
    "1": {"items": ["ring"], "near": True, "behaviours": dict(WATCHER)},
    # A fan of balls aimed at the rider.
    "2": {"items": ["fan"], "near": True, "behaviours": dict(WATCHER, **{
        "Tellmoor.MagicCarpetRide.BulletSpawnerTargetPlayerCharacterBehaviour": {}})},
    # A spray that sweeps round as it fires, its colour cycling.
    "3": {"items": ["spray"], "near": True, "behaviours": dict(WATCHER, **{
        "Tellmoor.MagicCarpetRide.BulletSpawnerConstantFireAngleBehaviour": {"moveSpeed": 40},
        "Tellmoor.MagicCarpetRide.BulletSpawnerColorSequenceBehaviour": {
            "colorGradient": ["#FF5FA2", "gold", "#7BCB5C", "#FF5FA2"], "durationTime": 3}})},
    # Weaving balls, a burst at a time.
    "4": {"items": ["wave"], "near": True, "behaviours": dict(WATCHER)},
    # Balls that circle their nasty.
    "5": {"items": ["orbit"], "orbit": True, "near": True, "behaviours": dict(WATCHER)},
    # A bobbing nasty that drops bombs and mixed balls, turning its aim between shots. It floats,
    # so that its pushes move it and the rock turns it back.
    "6": {"items": ["bomb", "mixed"], "near": True, "floats": True, "behaviours": dict(WATCHER, **{
        "Tellmoor.MagicCarpetRide.BulletSpawnerMoveBehaviour": {"moveAngle": 90, "targetSpeed": 0.5, "moveTime": 1, "waitTime": 1.5, "waitAction": "TIME"},
        "Tellmoor.MagicCarpetRide.BulletSpawnerSequenceFireAngleBehaviour": {"actions": [
            {"target": 200, "duration": 1.5, "endDelay": 0.5}, {"target": 340, "duration": 1.5, "endDelay": 0.5}]}})},
    # A watcher that circles a little loop round its place, aiming a fan at a near rider.
    "7": {"items": ["fan"], "near": True, "loop": True, "behaviours": dict(WATCHER, **{
        "Tellmoor.MagicCarpetRide.BulletSpawnerTargetPlayerCharacterBehaviour": {},
        "Tellmoor.MagicCarpetRide.BulletSpawnerFollowSplinePathBehaviour": {
            "movementActions": [{"updateOption": "OFFSET", "offset": 1, "duration": 4, "startDelay": 0, "endDelay": 0}]}})},
    # A nasty stuck in a crack of the rock, spitting rings at its walls in bursts on a beat.
    "8": {"items": ["ring"], "behaviours": {"Tellmoor.MagicCarpetRide.BulletSpawnerSequenceFireBehaviour": {
        "actions": [{"startDelay": 0, "duration": 1.5, "isFiring": True}, {"startDelay": 0, "duration": 2.5, "isFiring": False}]}}},
    # A caged nasty that floats to the side of its cage nearest the rider.
    "9": {"items": ["fan"], "near": True, "floats": True, "behaviours": dict(WATCHER, **{
        "Tellmoor.MagicCarpetRide.BulletSpawnerFollowCharacterBehaviour": {"nearDistance": 2, "followSpeed": 0.3}})},
}
# How a floating nasty's body moves: heavy and slowed, so that a push a step carries it gently.
FLOATING = {"bodyType": "Dynamic", "gravityScale": 0, "mass": 4, "drag": 6, "fixedRotation": True}
# The radius of a circling nasty's loop, in units.
LOOP_RADIUS = 0.6
# Rooms whose nasties wake one after another, each so many seconds after the last.
WAKING_IN_TURN = {"TM_Room_06": 0.4}
# The ids by which the tutorial finds its gem groups.
GROUP_IDS = {"g": "gems1", "h": "gems2", "L": "last"}
# Units within which a watching nasty notices a rider.
WATCH = 2.2

# id, name, seconds, no-crash bonus, room, map; a level of more rooms than one goes on in
# EXTRA_ROOMS.
LEVELS = [
    (-1, "Tutorial", 600, 0, "TM_Room_Tutorial", """
####################################
#..................................#
#..................................#
#..M..A....g.g.g.g.g...............#
#..................................#
#...........h..h..h................#
#.....B...T.......C.......0........#
#...........h..h..h................#
#................................L.#
#..................................#
####################################
"""),
    (0, "Fruit Tunnel", 45, 500, "TM_Room_01", """
##################################################
#................................................#
#...........bbb......................sss.........#
#..M..A...s.....s..B......rrr.....w.......w..C...#
#........s.......s.......r...r...w.........w.....#
#..............................................D.#
#.........######....######.......######..........#
#.........######....######.......######..........#
#..............................................E.#
#..H...pppp...G..aaaaa..................F........#
#........................wwwww...bbbbb...........#
#................................................#
##################################################
"""),
    (1, "Twisty Turns", 55, 600, "TM_Room_02", """
############################################
#..........................................#
#..M..A.....B.........E.........F..........#
#..............#####...............#####...#
#..............#####...............#####...#
#..............#####...............#####...#
#..............#####.......1.......#####...#
#..............#####......###......#####...#
#.........................###..............#
#.........................###..............#
#...........C.........D...###...G.......H..#
#.........................###..............#
############################################
"""),
    (2, "Nasty Neighbours", 60, 700, "TM_Room_03", """
######################################################
#....................................................#
#..M..A..........B...........E...........F...........#
#....................................................#
#........######......######......######.....######...#
#........######......######......######.....######...#
#........######......######......######.....######...#
#......................2...........1.................#
#....1...............................................#
#....................................................#
#................C...........D...........G.........H.#
#....................................................#
######################################################
"""),
    (3, "Crystal Cavern", 65, 800, "TM_Room_04", """
##########################################################
#........................................................#
#..M..A.........B...........E...........F................#
#........................................................#
#.......#####.......#####.......#####.......#####........#
#.......#####.......#####.......#####.......#####........#
#.........2.......................3...........2..........#
#.......#####.......#####.......#####.......#####........#
#.......#####.......#####.......#####.......#####........#
#........................................................#
#...............C...........D...........G...........H....#
#........................................................#
##########################################################
"""),
    (4, "Weaving Winds", 70, 900, "TM_Room_05", """
############################################################
#..........................................................#
#..M..A........B................E................F.........#
#..........................................................#
#############......###########......###########......#######
#..........................................................#
#.......4...............4................5.................#
#..........................................................#
#############......###########......###########......#######
#..........................................................#
#..............C................D................G......H..#
#..........................................................#
############################################################
"""),
    (5, "Sundhar's Maze", 75, 1000, "TM_Room_06", """
##############################################################
#............................................................#
#..M..A.......B.........6.........E...............F..........#
#............................................................#
#.....................########..........########.............#
#....#######..........########..........########.............#
#....#.....#..........########........7.########.....#####...#
#....#..9..#......3..................................#.8.#...#
#....#.....#.........................................#####...#
#....#######.................................................#
#.............C...................D...............G........H.#
#............................................................#
##############################################################
"""),
]


# The rooms that a level flies after its first, each with the seconds it adds to the level's time:
# the room is flown once the one before it is cleared of gems, and the way through them is shown
# between rooms.
EXTRA_ROOMS = {
    4: [("TM_Room_05_2", 35, """
##########################################
#........................................#
#..M..A.............B..............C.....#
#........................................#
#.........######..........######.........#
#.........######..........######.........#
#...................4....................#
#........................................#
#........................................#
#.....F..............E.............D.....#
#........................................#
##########################################
""")],
    5: [("TM_Room_06_2", 35, """
############################################
#..........................................#
#..M..A..........B.................C.......#
#..........................................#
#......#####..............#####............#
#......#####.........2....#####............#
#..........................................#
#..........................................#
#......F.........E.................D.......#
#..........................................#
############################################
"""), ("TM_Room_06_3", 30, """
##########################################
#........................................#
#..M..A...........B................C.....#
#........................................#
#..........#####........#####............#
#..........#####...3....#####............#
#........................................#
#........................................#
#.....F.............E..............D.....#
#........................................#
##########################################
""")],
}


def rooms_of(level_id, room_name, seconds, text):
    """A level's rooms in order, as (scene name, map), and its seconds for them all."""
    extra = EXTRA_ROOMS.get(level_id, [])
    return [(room_name, text)] + [(name, more) for name, _, more in extra], \
        seconds + sum(added for _, added, _ in extra)


def parse(text):
    rows = [line for line in text.strip("\n").split("\n")]
    if "T" not in text:
        # A level's gems are strung along its ride; fruit drawn in its map is only a sketch.
        rows = ["".join("." if cell in FRUIT else cell for cell in row) for row in rows]
    width = max(len(row) for row in rows)
    return [row.ljust(width, "#") for row in rows]


def world(rows, column, row):
    """The centre of a cell; the room's bottom left corner is the origin."""
    return [float(column) + 0.5, float(len(rows) - 1 - row) + 0.5]


def slabs(rows):
    """Rock cells merged: runs along each row, then equal runs stacked down the rows."""
    runs = {}
    for r, row in enumerate(rows):
        c = 0
        while c < len(row):
            if row[c] != "#":
                c += 1
                continue
            start = c
            while c < len(row) and row[c] == "#":
                c += 1
            runs[(r, start)] = c - start
    done, merged = set(), []
    for (r, start), length in sorted(runs.items()):
        if (r, start) in done:
            continue
        height = 1
        while runs.get((r + height, start)) == length and (r + height, start) not in done:
            done.add((r + height, start))
            height += 1
        merged.append((r, start, length, height))
    return merged


def wall(rows, index, r, start, length, height):
    x = start + length / 2
    y = len(rows) - r - height / 2
    return {"name": f"Ground {index}", "from": f"{PIECES}/wall", "position": [x, y, 0],
            "size": [float(length), float(height)]}


def gem(kind, at, name):
    return {"name": name, "from": f"{PIECES}/gems/{FRUIT[kind]}", "position": [at[0], at[1], 0]}


def nasty(kind, at, name, spawners):
    """A nasty, and the loop it circles when it has one."""
    spec = NASTIES[kind]
    items = [{"applyParams": True, "paramObject": f"{PIECES}/spawners/params/{item}"} for item in spec["items"]]
    components = {key: dict(value, isActive=False) for key, value in spec["behaviours"].items()}
    if spec.get("floats"):
        components["Body2D"] = FLOATING
    node = {"name": name, "from": f"{PIECES}/spawners/nasty", "position": [at[0], at[1], 0], "items": items,
            "components": components}
    if spec.get("near"):
        node["children"] = [{"name": "Watch", "components": {
            "CircleCollider2D": {"radius": WATCH, "isTrigger": True}}}]
    spawners.append(name)
    if not spec.get("loop"):
        return [node]
    loop = {"name": f"{name} Loop", "position": [at[0], at[1], 0], "components": {
        "Dudu.Paths.BezierSpline": {"points": circle(LOOP_RADIUS), "isLooped": True}}}
    components["Tellmoor.MagicCarpetRide.BulletSpawnerFollowSplinePathBehaviour"]["pathSpline"] = f"../{loop['name']}"
    return [node, loop]


def circle(radius):
    """A loop of four Bezier segments round the origin, starting to the right."""
    k = round(0.5523 * radius, 3)
    r = radius
    return [[r, 0, 0], [r, k, 0], [k, r, 0], [0, r, 0], [-k, r, 0], [-r, k, 0], [-r, 0, 0], [-r, -k, 0],
            [-k, -r, 0], [0, -r, 0], [k, -r, 0], [r, -k, 0], [r, 0, 0]]


def camera_bounds(rows):
    height, width = len(rows), len(rows[0])
    half_x = max(width / 2 - VIEW_HALF_WIDTH, 0)
    half_y = max(height / 2 - VIEW_HALF_HEIGHT, 0)
    # The camera's range is (extents + 4) / 2; the authored size is twice the extents.
    size = [2 * (2 * half_x - CAMERA_MARGIN), 2 * (2 * half_y - CAMERA_MARGIN), 0]
    size = [max(s, -2 * CAMERA_MARGIN + 0.01) if s < 0 else s for s in size[:2]] + [0]
    return {"center": [width / 2, height / 2, 0], "size": [round(s, 2) for s in size]}


# The way through a level's rooms, painted on each room's far wall near its top left: units between
# two rooms' markers, the dots' spacing and start, and what the dots leave free at the end.
WAY_STEP = 2.4
WAY_DOT_SPACING = 0.6
WAY_DOT_START = 0.6
WAY_DOT_END = 0.5


def way(rows, place):
    """The way through the level's rooms as room `place[0]` of `place[1]` shows it: the rooms
    before it flown, its own marked, and the dots up to it filled."""
    current, count = place
    length = WAY_STEP * (count - 1)
    path = [[0, 0, 0], [round(length / 3, 3), 0, 0], [round(2 * length / 3, 3), 0, 0], [length, 0, 0]]
    children = [
        {"name": "Path", "components": {"Dudu.Paths.BezierSpline": {"points": path}}},
        {"name": "Line", "components": {
            "SplineShape": {"closed": False, "edgeColor": "#FBA1FD/45", "edgeWidth": 0.08, "detail": 2,
                            "sortingOrder": -7},
            "Tellmoor.MagicCarpetRide.VavavARevozJourneyProgressPath": {
                "spriteShapeController": ".", "pathSpline": "../Path", "startTransform": "../Room 1",
                "endTransform": f"../Room {count}"}}},
    ]
    dots = []
    distance = WAY_DOT_START
    while distance < length - WAY_DOT_END:
        dot = {"name": "Dot", "from": f"{PIECES}/way/dot", "position": [round(distance, 3), 0, 0]}
        if distance <= WAY_STEP * current:
            dot["components"] = {"Tellmoor.MagicCarpetRide.MagicCarpetRideRoomPathDot": {"currentObject": "./Full"}}
            dot["set"] = {"Empty.active": False, "Full.active": True}
        dots.append(dot)
        distance += WAY_DOT_SPACING
    children.append({"name": "Dots", "components": {"Tellmoor.MagicCarpetRide.MagicCarpetRideRoomPathDecorator": {
        "Templates": [f"{PIECES}/way/dot"], "pathSpline": "../Path", "distanceBetween": WAY_DOT_SPACING,
        "startDistanceOffset": WAY_DOT_START, "totalDistanceOffset": WAY_DOT_END}}, "children": dots})
    for index in range(count):
        look = "Done" if index < current else "Here" if index == current else "Next"
        marker = {"name": f"Room {index + 1}", "from": f"{PIECES}/way/marker", "position": [WAY_STEP * index, 0, 0]}
        if look != "Next":
            marker["components"] = {"Tellmoor.MagicCarpetRide.MagicCarpetRideRoomLocationDot": {"activeObject": f"./{look}"}}
            marker["set"] = {"Next.active": False, f"{look}.active": True}
        children.append(marker)
    return {"name": "Way Through The Rooms", "position": [WAY_START_X, len(rows) - 1.5, 4], "children": children}


# Where the way begins along the room.
WAY_START_X = 7


# Rooms with a block of gems laid by a grid across their ride, in place of the trail there: its
# middle, its size, a gem's cell and the gap between cells, in units, and the fruit it cycles. A grid
# lays its cells from its top left corner, so its middle stands a little below the ride's line.
GRIDS = {
    "TM_Room_05_2": {"center": [28.0, 9.2], "size": [6.0, 2.0], "cell": [0.8, 0.6], "spacing": [0.7, 0.4],
                     "fruit": ["s", "b", "p"]},
}


def inside(layout, at):
    (cx, cy), (width, height) = layout["center"], layout["size"]
    return abs(at[0] - cx) <= width / 2 and abs(at[1] - cy) <= height / 2


def grid(layout, numbered):
    """The grid and its gems where it lays them, as the content check holds them: rows and columns
    of cell and gap inside its box, row by row from the top left, the fruit in turn."""
    (cx, cy), (width, height) = layout["center"], layout["size"]
    step = [layout["cell"][0] + layout["spacing"][0], layout["cell"][1] + layout["spacing"][1]]
    columns, rows = int(width // step[0]), int(height // step[1])
    half = [(step[0] * columns - layout["spacing"][0]) / 2, (step[1] * rows - layout["spacing"][1]) / 2]
    members, places = [], []
    for row in range(rows):
        for column in range(columns):
            local = [round(-half[0] + step[0] * column, 4), round(half[1] - step[1] * row, 4)]
            kind = layout["fruit"][len(members) % len(layout["fruit"])]
            members.append({"name": f"Gem {numbered + len(members) + 1}", "from": f"{PIECES}/gems/{FRUIT[kind]}",
                            "position": [local[0], local[1], 0]})
            places.append([cx + local[0], cy + local[1]])
    node = {"name": "Gem Grid", "position": [cx, cy, 0], "components": {
        "Tellmoor.MagicCarpetRide.CollectableGridLayout": {
            "CollectableTemplates": [f"{PIECES}/gems/{FRUIT[kind]}" for kind in layout["fruit"]],
            "cellSize": layout["cell"], "spacing": layout["spacing"],
            "bounds": {"center": [0, 0, 0], "size": [width, height, 0]}}},
        "children": members}
    return node, places


# Rooms with a loop of gems carried round a narrow path along their ride, in place of the trail
# there: the loop's ends, its width and gems, and how fast it carries them. The loop is narrow and
# slower than the carpet, so that a rider flying its length meets every gem on it.
LOOPS = {
    "TM_Room_01": {"from": [25.0, 9.5], "to": [38.0, 9.5], "width": 0.5, "gems": 8, "speed": 1.5,
                   "fruit": ["w", "r"]},
}


def loop_points(half_length, half_width):
    """A looped Bezier path round a stretch of the x axis: along the bottom to the right, round
    the right end, back along the top and round the left end."""
    a, h = half_length, half_width
    k = round(0.5523 * h, 4)
    third = 2 * a / 3
    return [[-a, -h, 0], [round(-a + third, 4), -h, 0], [round(a - third, 4), -h, 0], [a, -h, 0],
            [a + k, -h, 0], [a + h, -k, 0], [a + h, 0, 0], [a + h, k, 0], [a + k, h, 0], [a, h, 0],
            [round(a - third, 4), h, 0], [round(-a + third, 4), h, 0], [-a, h, 0],
            [-a - k, h, 0], [-a - h, k, 0], [-a - h, 0, 0], [-a - h, -k, 0], [-a - k, -h, 0], [-a, -h, 0]]


def loop_place(half_length, half_width, distance):
    """The point at a distance round that loop, from its bottom left."""
    a, h = half_length, half_width
    straight, bend = 2 * a, math.pi * h
    distance %= 2 * (straight + bend)
    if distance < straight:
        return [-a + distance, -h]
    distance -= straight
    if distance < bend:
        turn = distance / h - math.pi / 2
        return [a + h * math.cos(turn), h * math.sin(turn)]
    distance -= bend
    if distance < straight:
        return [a - distance, h]
    turn = (distance - straight) / h + math.pi / 2
    return [-a + h * math.cos(turn), h * math.sin(turn)]


def inside_loop(layout, at):
    (x0, y), (x1, _) = layout["from"], layout["to"]
    return x0 - layout["width"] <= at[0] <= x1 + layout["width"] and abs(at[1] - y) <= layout["width"]


def loop(layout, numbered):
    """The loop's path and the gems it carries, spread evenly round it, with where they start."""
    (x0, y), (x1, _) = layout["from"], layout["to"]
    half_length, half_width = (x1 - x0) / 2, layout["width"] / 2
    length = 2 * (2 * half_length + math.pi * half_width)
    members, places = [], []
    for index in range(layout["gems"]):
        distance = round(length * index / layout["gems"], 4)
        local = [round(value, 4) for value in loop_place(half_length, half_width, distance)]
        kind = layout["fruit"][index % len(layout["fruit"])]
        members.append({"name": f"Gem {numbered + index + 1}", "from": f"{PIECES}/gems/{FRUIT[kind]}",
                        "position": [local[0], local[1], 0],
                        "components": {"Tellmoor.MagicCarpetRide.Collectable": {"position": distance}}})
        places.append([x0 + half_length + local[0], y + local[1]])
    node = {"name": "Gem Loop", "position": [x0 + half_length, y, 0], "components": {
        "Dudu.Paths.BezierSpline": {"points": loop_points(half_length, half_width), "isLooped": True},
        "Tellmoor.MagicCarpetRide.CollectableFollowPathBehaviour": {
            "movementPath": ".", "moveSpeed": layout["speed"],
            "collectables": [f"./{member['name']}" for member in members]}},
        "children": members}
    return node, places


def room(level_id, name, rows, place=(0, 1)):
    children, spawners, gems, waypoints, gem_places, nasty_places = [], [], 0, {}, [], []
    groups = {"g": [], "h": [], "L": []}
    mirror = target = None
    orbit = None
    for index, (r, start, length, height) in enumerate(slabs(rows)):
        children.append(wall(rows, index, r, start, length, height))
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            at = world(rows, c, r)
            if cell in FRUIT:
                gems += 1
                children.append(gem(cell, at, f"Gem {gems}"))
            elif cell in "gh":
                gems += 1
                kinds = "spbrwa"
                groups[cell].append(gem(kinds[len(groups[cell]) % len(kinds)], at, f"Gem {gems}"))
            elif cell == "L":
                gems += 1
                groups["L"].append(gem("w", at, "Last Gem"))
            elif cell in NASTIES:
                nasty_places.append(at)
                nodes = nasty(cell, at, f"Nasty {len(spawners) + 1}", spawners)
                children.extend(nodes)
                if NASTIES[cell].get("orbit"):
                    orbit = nodes[0]["name"]
            elif cell == "M":
                mirror = at
            elif cell == "T":
                target = at
            elif "A" <= cell <= "K":
                waypoints[cell] = at
    if mirror is None:
        raise ValueError(f"room {name} has no mirror")
    order = sorted(waypoints)
    ride = [waypoints[key] for key in order]
    if level_id >= 0:
        layout, looped = GRIDS.get(name), LOOPS.get(name)
        for kind, at in trail(mirror, ride):
            if (layout and inside(layout, at)) or (looped and inside_loop(looped, at)):
                continue
            gems += 1
            gem_places.append(at)
            children.append(gem(kind, at, f"Gem {gems}"))
        for made, lay in ((layout, grid), (looped, loop)):
            if made:
                node, places = lay(made, gems)
                gems += len(places)
                gem_places.extend(places)
                children.append(node)
        check_ride(name, rows, mirror, ride, gem_places, nasty_places)
    for group, members in groups.items():
        if members:
            # Hidden until the story shows the group; the last gem, until the story is over.
            children.append({"name": f"Gems {group}", "active": False, "components": {
                "Tellmoor.MagicCarpetRide.CollectableGroup": {"id": GROUP_IDS[group]}},
                "children": members})
    if target is not None:
        children.append({"name": "Target", "from": f"{PIECES}/move_target", "position": [target[0], target[1], 0]})
    children.append({"name": "Mirror", "from": f"{PIECES}/mirror", "position": [mirror[0], mirror[1], 0]})
    width, height = len(rows[0]), len(rows)
    backdrop = {"name": "Backdrop", "from": f"{PIECES}/backdrop", "position": [width / 2, height / 2, 0],
                "size": [width + 40.0, height + 30.0]}
    scenery = scenery_for(rows) + ([way(rows, place)] if place[1] > 1 else [])
    controllers = [{"name": "Wave Pattern", "components": {
        "Tellmoor.MagicCarpetRide.BulletSpawnerWavePatternController": {"id": "default", "speed": 4, "factor": 1}}}]
    if orbit:
        controllers.append({"name": "Orbit Pattern", "components": {
            "Tellmoor.MagicCarpetRide.BulletSpawnerOrbitPatternController": {
                "id": "default", "anchorTransform": f"../{orbit}", "radius": 1.6, "speed": 60, "factor": 1}}})
    if name in WAKING_IN_TURN:
        wakers = {"Tellmoor.MagicCarpetRide.BulletSpawnersAttackSequenceBehaviour": {
            "isActive": False, "canRepeat": False, "setAsSleepOnStart": True, "actions": [
                {"startDelay": 0, "duration": WAKING_IN_TURN[name], "endDelay": 0, "resettableOnStart": True,
                 "spawner": f"../{spawner}"} for spawner in spawners]}}
    else:
        wakers = {"Tellmoor.MagicCarpetRide.BulletSpawnerAttackActivationBehaviour": {
            "isActive": False, "spawners": [f"../{spawner}" for spawner in spawners],
            "resettableOnStart": True, "setAsSleepOnStart": True, "startDelay": 0.5}}
    paths = camera_paths(rows)
    environment = {
        "name": "Environment",
        "components": {"Tellmoor.MagicCarpetRide.SceneEnvironment": {
            "cameraBounds": camera_bounds(rows), "startMirrorLocation": "./Mirror",
            "spawnerActivatableBehaviours": ["./Wakers"]}},
        "children": [backdrop] + scenery + children + controllers + [{"name": "Wakers", "components": wakers}] + paths,
    }
    scene = f"name: {name}\nobjects:\n  - {json.dumps(environment)}\n"
    return scene, gems, ride


def scenery_for(rows):
    """Crystals and lanterns on the cave's far wall, spread along the room."""
    width, height = len(rows[0]), len(rows)
    items = []
    for index, x in enumerate(range(6, width - 3, 9)):
        y = height - 2.5 if index % 2 == 0 else 2.5
        if index % 3 == 2:
            items.append({"name": f"Lantern {index}", "from": f"{PIECES}/lantern", "position": [x + 0.5, y, 4]})
        else:
            items.append({"name": f"Crystal {index}", "from": f"{PIECES}/crystal", "position": [x + 0.5, y, 4]})
    return items


def camera_paths(rows):
    """Two slow drifts across the room for behind the menus."""
    width, height = len(rows[0]), len(rows)
    low, high = height * 0.4, height * 0.6
    left, right = VIEW_HALF_WIDTH, max(width - VIEW_HALF_WIDTH, VIEW_HALF_WIDTH + 1)
    paths = []
    for index, (start, end) in enumerate([((left, low), (right, high)), ((right, high), (left, low))]):
        mid = ((start[0] + end[0]) / 2, height / 2)
        points = [[start[0], start[1], 0], [mid[0] - (end[0] - start[0]) / 4, start[1], 0],
                  [mid[0] + (end[0] - start[0]) / 4, end[1], 0], [end[0], end[1], 0]]
        paths.append({"name": f"Camera Path {index + 1}", "components": {
            "Dudu.Paths.BezierSpline": {"points": [[round(v, 2) for v in point] for point in points]},
            "Dudu.Paths.CameraMovementPath": {"pathSpline": ".", "moveSpeed": 1.2, "followTarget": "./Follow"}},
            "children": [{"name": "Follow"}]})
    return paths


def rewards(gems, seconds, bonus):
    """Stars for a share of the best the room allows: every gem at the combo it reaches, the
    streak bonuses, half the time left over, and the no-crash bonus."""
    best = 0
    for taken in range(gems):
        best += 10 * min(1 + taken // 10, 3)
    best += 500 * max(0, (gems - 30) // 10 + 1) if gems >= 30 else 0
    best += bonus + 20 * seconds // 3
    three = int(best * 0.8) // 50 * 50
    return [{"score": three, "stars": 3}, {"score": int(three * 0.6) // 50 * 50, "stars": 2},
            {"score": int(three * 0.3) // 50 * 50, "stars": 1}]


def generate(root):
    levels = []
    num = 0
    for level_id, name, seconds, bonus, scene_name, text in LEVELS:
        rooms, seconds = rooms_of(level_id, scene_name, seconds, text)
        gems = 0
        for index, (room_name, room_text) in enumerate(rooms):
            scene, room_gems, _ride = room(level_id, room_name, parse(room_text), (index, len(rooms)))
            gems += room_gems
            yield f"{FOLDER}/{room_name}.scene.yaml", scene
        tutorial = level_id < 0
        if not tutorial:
            num += 1
        levels.append({"id": level_id, "num": 0 if tutorial else num, "isEnabled": True, "isTutorial": tutorial,
                       "name": name, "totalTime": seconds, "noCrashBonus": bonus,
                       "roomSceneNames": [room_name for room_name, _ in rooms],
                       "hasResultRewards": True, "difficulty": "EASY", "resultRewards": rewards(gems, seconds, bonus)})
    data = "class: Tellmoor.MagicCarpetRide.MagicCarpetRideDataAsset\n"
    data += f"sceneFolderPath: \"{FOLDER}/{{0}}\"\nlevels:\n"
    data += "".join(f"  - {json.dumps(level)}\n" for level in levels)
    yield "minigames/carpet_ride/game_data.asset.yaml", data


# Where the rider leaves the mirror, from the mirror's middle.
MIRROR_EXIT = 1.6
# How near the recorded ride passes each gem, and how far it keeps from rock.
GEM_REACH = 0.7
ROCK_CLEARANCE = 0.45
# Nasties keep this far from a recorded ride, which so flies past their watch.
NASTY_CLEARANCE = 3


# Units between the gems of a trail, and the open stretch after the mirror.
GEM_SPACING = 1.5
FIRST_GEM = 2.5


def trail(mirror, ride):
    """Gems strung along the recorded ride, a fruit for each stretch between two waypoints."""
    points = [[mirror[0] + MIRROR_EXIT, mirror[1]]] + ride
    kinds = list(FRUIT)
    travelled, next_gem = 0.0, FIRST_GEM
    for index, (a, b) in enumerate(zip(points, points[1:])):
        length = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5
        while next_gem <= travelled + length:
            t = (next_gem - travelled) / length
            yield kinds[index % len(kinds)], [round(a[0] + t * (b[0] - a[0]), 2), round(a[1] + t * (b[1] - a[1]), 2)]
            next_gem += GEM_SPACING
        travelled += length
    if next_gem - travelled > GEM_SPACING / 3:
        # The ride ends on its last gem.
        yield kinds[(len(points) - 2) % len(kinds)], points[-1]


def check_ride(name, rows, mirror, ride, gems, nasties=()):
    """Fails the build when the recorded ride would leave a gem behind, fly into rock or brush past
    a nasty."""
    points = [[mirror[0] + MIRROR_EXIT, mirror[1]]] + ride
    height = len(rows)

    def rock(x, y):
        column, row = int(x), height - 1 - int(y)
        return not (0 <= row < height and 0 <= column < len(rows[0])) or rows[row][column] == "#"

    def distance(point, a, b):
        ax, ay, bx, by = a[0], a[1], b[0], b[1]
        length = max((bx - ax) ** 2 + (by - ay) ** 2, 1e-9)
        t = max(0, min(1, ((point[0] - ax) * (bx - ax) + (point[1] - ay) * (by - ay)) / length))
        return ((ax + t * (bx - ax) - point[0]) ** 2 + (ay + t * (by - ay) - point[1]) ** 2) ** 0.5

    for a, b in zip(points, points[1:]):
        steps = int(max(abs(b[0] - a[0]), abs(b[1] - a[1])) * 8) + 1
        for step in range(steps + 1):
            x = a[0] + (b[0] - a[0]) * step / steps
            y = a[1] + (b[1] - a[1]) * step / steps
            for dx, dy in ((ROCK_CLEARANCE, 0), (-ROCK_CLEARANCE, 0), (0, ROCK_CLEARANCE), (0, -ROCK_CLEARANCE)):
                if rock(x + dx, y + dy):
                    raise ValueError(f"{name}: the ride from {a} to {b} flies into rock near ({x:.1f}, {y:.1f})")
    for at in gems:
        if min(distance(at, a, b) for a, b in zip(points, points[1:])) > GEM_REACH:
            raise ValueError(f"{name}: the ride passes the gem at {at} by")
    for at in nasties:
        if min(distance(at, a, b) for a, b in zip(points, points[1:])) < NASTY_CLEARANCE:
            raise ValueError(f"{name}: the ride flies too close to the nasty at {at}")


def rides():
    """The recorded ride of each level by its id: for each of its rooms in turn, the rider's
    waypoints in order and the room's gems."""
    found = {}
    for level_id, _name, seconds, _bonus, scene_name, text in LEVELS:
        rooms, _seconds = rooms_of(level_id, scene_name, seconds, text)
        found[level_id] = {"rooms": []}
        for room_name, room_text in rooms:
            _scene, gems, ride = room(level_id, room_name, parse(room_text))
            found[level_id]["rooms"].append({"room": room_name, "gems": gems, "waypoints": ride})
    return found
