"""Builds the survival maze's three level scenes from one grid each: walls of short pieces, a
marker at every junction, fail-safe switches at dead ends far apart with a plain wall plug behind
each, the exit gate in the far wall, the floor and the bounds.

The grid is carved from a seed, then opened in a few more places so that the maze has loops. Cells
are 2 units apart and corridors 1.4 wide, so that a move that stops 0.7 in front of a wall stops in
the middle of its cell. The maze's centre is the origin and its far side is +z.
"""

import json
import math
import random

FOLDER = "minigames/brinkwell/maze/levels"
PIECES = "minigames/brinkwell/maze/pieces"
CELL = 2.0
WALL = 0.6
# name, columns, rows, seed, extra openings, switches
MAZES = [
    ("BK_Maze_01", 7, 7, 3701, 5, 5),
    ("BK_Maze_02", 9, 9, 3702, 8, 6),
    ("BK_Maze_03", 11, 11, 3703, 12, 7),
]
# The four ways out of a cell, as (dx, dz).
WAYS = {"N": (0, 1), "S": (0, -1), "E": (1, 0), "W": (-1, 0)}
BACK = {"N": "S", "S": "N", "E": "W", "W": "E"}


def carve(columns, rows, rng):
    """The open sides of each cell of a maze with one way between any two cells."""
    open_sides = {(x, z): set() for x in range(columns) for z in range(rows)}
    stack, seen = [(0, 0)], {(0, 0)}
    while stack:
        x, z = stack[-1]
        ways = [(way, (x + dx, z + dz)) for way, (dx, dz) in WAYS.items()
                if (x + dx, z + dz) in open_sides and (x + dx, z + dz) not in seen]
        if not ways:
            stack.pop()
            continue
        way, cell = rng.choice(ways)
        open_sides[(x, z)].add(way)
        open_sides[cell].add(BACK[way])
        seen.add(cell)
        stack.append(cell)
    return open_sides


def open_loops(open_sides, count, rng):
    """Opens `count` more inner walls, each between two cells that are not dead ends, so that
    the dead ends stay for the switches."""
    closed = sorted((cell, way) for cell, sides in open_sides.items() for way in WAYS
                    if way not in sides and neighbour(cell, way) in open_sides and way in "NE")
    rng.shuffle(closed)
    for cell, way in closed:
        if count == 0:
            break
        other = neighbour(cell, way)
        if len(open_sides[cell]) > 1 and len(open_sides[other]) > 1:
            open_sides[cell].add(way)
            open_sides[other].add(BACK[way])
            count -= 1


def choose_exit(open_sides, columns, rows):
    """The far-row cell nearest the middle that can be a dead end open only to the south: a walk
    reaches the gate only along a straight run toward it, from farther than a step away."""
    for x in sorted(range(columns), key=lambda x: (abs(x - columns // 2), x)):
        cell = (x, rows - 1)
        trial = {each: set(sides) for each, sides in open_sides.items()}
        for way in trial[cell] - {"S"}:
            trial[neighbour(cell, way)].discard(BACK[way])
        trial[cell] = {"S"}
        trial[neighbour(cell, "S")].add("N")
        if len(distances(trial, cell)) == len(trial):
            open_sides.clear()
            open_sides.update(trial)
            return cell
    raise SystemExit("brinkwell_mazes: no cell of the far row can hold the exit")


def neighbour(cell, way):
    dx, dz = WAYS[way]
    return cell[0] + dx, cell[1] + dz


def distances(open_sides, start):
    found, queue = {start: 0}, [start]
    for cell in queue:
        for way in open_sides[cell]:
            other = neighbour(cell, way)
            if other in open_sides and other not in found:
                found[other] = found[cell] + 1
                queue.append(other)
    return found


def spread(candidates, count, open_sides, first):
    """Picks `count` cells that lie far apart along the corridors, starting with the farthest from
    `first`."""
    chosen, far = [], {cell: distances(open_sides, cell) for cell in candidates + [first]}
    while len(chosen) < count and len(chosen) < len(candidates):
        anchors = chosen or [first]
        best = max((cell for cell in candidates if cell not in chosen),
                   key=lambda cell: (min(far[a][cell] for a in anchors), cell))
        chosen.append(best)
    if len(chosen) < count:
        raise SystemExit(f"brinkwell_mazes: only {len(chosen)} dead ends for {count} switches")
    return chosen


def place(columns, rows, x, z):
    return [round((x - (columns - 1) / 2) * CELL, 3), round((z - (rows - 1) / 2) * CELL, 3)]


def wall(name, at, along_z):
    piece = {"name": name, "from": f"{PIECES}/wall", "position": [at[0], 0, at[1]]}
    if along_z:
        piece["rotation"] = [0, 90, 0]
    return piece


def edge(columns, rows, cell, way):
    cx, cz = place(columns, rows, *cell)
    dx, dz = WAYS[way]
    return [round(cx + dx * CELL / 2, 3), round(cz + dz * CELL / 2, 3)]


def facing(way):
    """The yaw that turns a piece made to face -z toward the middle of the cell beyond `way`."""
    return {"N": 0, "S": 180, "E": 90, "W": -90}[way]


def lockdown_pieces(width, depth, gate):
    """Beacons on the maze's four corners, a screen on each side of the gate and a warning screen
    farther along the far wall each way, all outside it."""
    w, d = round(width / 2, 2), round(depth / 2, 2)
    beacons = [{"name": f"Lockdown Beacon {index}", "from": f"{PIECES}/beacon", "position": [x, 1.05, z]}
               for index, (x, z) in enumerate([(-w + 0.3, -d + 0.3), (w - 0.3, -d + 0.3),
                                               (-w + 0.3, d - 0.3), (w - 0.3, d - 0.3)])]
    screens = [{"name": f"Lockdown Screen {index}", "from": f"{PIECES}/lockdown_screen",
                "position": [round(gate[0] + side * 2.6, 2), 0, round(gate[1] + 0.9, 2)]}
               for index, side in enumerate((-1, 1))]
    # Halfway from each gate screen to the maze's corner.
    notices = [{"name": f"Lockdown Info Screen {index}", "from": f"{PIECES}/lockdown_info_screen",
                "position": [round((gate[0] + side * 2.6 + side * (w - 0.8)) / 2, 2), 0,
                             round(gate[1] + 0.9, 2)]}
               for index, side in enumerate((-1, 1))]
    return beacons + screens + notices


def watch_posts(width, depth):
    """Two lookout masts just outside the maze, at the corners either side of the gate."""
    w, d = round(width / 2 + 1.4, 2), round(depth / 2 + 1.4, 2)
    return [{"name": f"Watch Post {index}", "from": f"{PIECES}/watch_post", "position": [x, 0, d],
             "rotation": [0, turn, 0]}
            for index, (x, turn) in enumerate([(-w, 135), (w, -135)])]


def monument_count(columns):
    return columns + 1


# Units that a landmark keeps from every fail-safe, more than a cell, so that neither stands in the
# other's dead end and their markers on the map never lie over each other.
MONUMENT_CLEARANCE = 2.5


def place_monuments(walls, columns, rows, count, switches):
    """Turns `count` inner wall pieces, far apart and clear of the fail-safes at `switches`, into
    landmark monuments. Each keeps its wall piece, shown in its place when the monument is not
    used."""
    half_w, half_d = columns - 0.5, rows - 0.5
    inner = [piece for piece in walls
             if abs(piece["position"][0]) < half_w * 1 and abs(piece["position"][2]) < half_d * 1
             and abs(piece["position"][0]) < columns - 0.1 and abs(piece["position"][2]) < rows - 0.1]
    inner = [p for p in inner if abs(p["position"][0]) < columns - 1.5 or abs(p["position"][2]) < rows - 1.5]
    inner = [p for p in inner
             if all(math.hypot(p["position"][0] - x, p["position"][2] - z) >= MONUMENT_CLEARANCE
                    for x, z in switches)]
    chosen = []
    while len(chosen) < count and len(chosen) < len(inner):
        def spread(piece):
            if not chosen:
                return (-abs(piece["position"][0]) - abs(piece["position"][2]), piece["name"])
            return (min((piece["position"][0] - c["position"][0]) ** 2 + (piece["position"][2] - c["position"][2]) ** 2
                        for c in chosen), piece["name"])
        chosen.append(max((p for p in inner if p not in chosen), key=spread))
    monuments = []
    for index, piece in enumerate(chosen):
        piece["active"] = False
        monument = {"name": f"Monument Wall {index}", "from": "minigames/brinkwell/maze/monuments/monument",
                    "position": piece["position"],
                    "components": {"Brinkwell.MazeNavigation.LandmarkMonument": {"wallObject": f"${piece['name']}"}}}
        if "rotation" in piece:
            monument["rotation"] = piece["rotation"]
        monuments.append(monument)
    return monuments


def flight_paths(width, depth):
    """Two slow drifts over the maze for the camera behind the menus: corner to corner, and a
    sweep across the middle."""
    w, d = round(width / 2 - 2, 2), round(depth / 2 - 2, 2)
    drifts = [
        [[-w, 0, -d], [-w, 0, 0], [-w / 2, 0, d / 2], [0, 0, d / 2], [w / 2, 0, d / 2], [w, 0, 0], [w, 0, d]],
        [[w, 0, -d / 2], [w / 2, 0, 0], [0, 0, -d / 2], [0, 0, 0], [0, 0, d / 2], [-w / 2, 0, 0], [-w, 0, d / 2]],
    ]
    return [{"name": f"Camera Path {index}", "components": {
                "Dudu.Paths.BezierSpline": {"points": [[round(v, 2) for v in point] for point in points]},
                "Dudu.Paths.CameraMovementPath": {"pathSpline": ".", "followTarget": "./Target", "moveSpeed": 1.5}},
             "children": [{"name": "Target"}]}
            for index, points in enumerate(drifts)]


def maze_scene(name, columns, rows, seed, loops, switch_count):
    rng = random.Random(seed)
    open_sides = carve(columns, rows, rng)
    open_loops(open_sides, loops, rng)
    exit_cell = choose_exit(open_sides, columns, rows)
    start_hint = (columns // 2, 0)

    walls, index = [], 0
    for (x, z), sides in sorted(open_sides.items()):
        for way in ("S", "W") + (("N",) if z == rows - 1 else ()) + (("E",) if x == columns - 1 else ()):
            if way in sides or ((x, z) == exit_cell and way == "N"):
                continue
            walls.append(wall(f"Wall {index}", edge(columns, rows, (x, z), way), way in "EW"))
            index += 1

    dead_ends = sorted(cell for cell, sides in open_sides.items()
                       if len(sides) == 1 and cell != exit_cell)
    switch_cells = spread(dead_ends, switch_count, open_sides, start_hint)
    switches = []
    for number, cell in enumerate(switch_cells):
        (way,) = open_sides[cell]
        back = BACK[way]
        cx, cz = place(columns, rows, *cell)
        dx, dz = WAYS[back]
        # Set into the wall at the dead end, its face toward the way in.
        inset = CELL / 2 - WALL / 2 - 0.15
        at = [round(cx + dx * inset, 3), 0, round(cz + dz * inset, 3)]
        rotation = [0, facing(way) + 180, 0]
        plug = f"Switch Wall {number}"
        switches.append({"name": f"Waypoint Switch {number}", "from": f"{PIECES}/waypoint_switch",
                         "position": at, "rotation": rotation,
                         "components": {"Brinkwell.MazeNavigation.WaypointSwitch": {"wallObject": f"${plug}"}}})
        switches.append({"name": plug, "from": f"{PIECES}/switch_wall", "position": at,
                         "rotation": rotation, "active": False})

    monuments = place_monuments(walls, columns, rows, monument_count(columns),
                                [(p["position"][0], p["position"][2]) for p in switches[::2]])

    markers = []
    for cell, sides in sorted(open_sides.items()):
        if len(sides) >= 3:
            x, z = place(columns, rows, *cell)
            markers.append({"name": f"Intersection Location {len(markers)}", "from": f"{PIECES}/marker",
                            "position": [x, 0, z]})

    gate_at = edge(columns, rows, exit_cell, "N")
    width, depth = columns * CELL + WALL, rows * CELL + WALL
    environment = {
        "name": "Environment",
        "components": {"Brinkwell.MazeNavigation.SceneEnvironment": {"wallBoundsCollider": "./Bounds"}},
        "children": [
            {"name": "Bounds", "components": {"BoxCollider": {"size": [width, 2, depth], "center": [0, 1, 0],
                                                              "isTrigger": True}}},
            {"name": "Floor", "position": [0, 0, 0], "components": {
                "BoxCollider": {"size": [width + 20, 1, depth + 20], "center": [0, -0.5, 0]},
                "Brinkwell.MazeNavigation.SceneEnvironmentFloor": {"currentCollider": "."},
                "MeshRenderer": {"mesh": {"shapes": [
                    {"plane": [width + 40, depth + 40], "at": [0, -0.02, 0], "color": "grass"},
                    {"box": [width, 0.04, depth], "base": [0, -0.02, 0], "color": ["sand-10", "sand"]}]}}}},
            {"name": "Walls", "children": walls},
            {"name": "Switches", "children": switches},
            {"name": "Monuments", "children": monuments},
            {"name": "Junctions", "children": markers},
            {"name": "Exit Gate", "from": f"{PIECES}/exit_gate", "position": [gate_at[0], 0, gate_at[1]]},
            {"name": "Exit Location", "position": [gate_at[0], 0, gate_at[1] + 2.5], "components": {
                "BoxCollider": {"size": [2, 2, 1], "center": [0, 1, 0], "isTrigger": True},
                "Brinkwell.MazeNavigation.ExitLocationTrigger": {}}},
            {"name": "Exit Cutscene", "from": "minigames/brinkwell/maze/ending", "position": [gate_at[0], 0, gate_at[1]]},
            {"name": "Camera Paths", "children": flight_paths(width, depth)},
            {"name": "Lockdown", "children": lockdown_pieces(width, depth, gate_at)},
            {"name": "Watch Posts", "children": watch_posts(width, depth)},
        ],
    }
    layout = (width, depth, walls, [(p["position"][0], p["position"][2]) for p in switches[::2]], gate_at,
              [(m["position"][0], m["position"][2]) for m in monuments])
    return f"name: {name}\nobjects:\n  - {json.dumps(environment)}\n", layout


MAP_SCALE = 60  # map pixels for each unit of the maze
EXIT_SIZE = 110
# Map pixels round the maze's walls, wide enough for the exit's marker over its gate.
MAP_MARGIN = EXIT_SIZE + 20


def map_point(x, z, width, depth):
    """Where a point of the maze stands on its map, from the map's top left corner."""
    w, h = width * MAP_SCALE, depth * MAP_SCALE
    return [round(w * 0.5 + x / width * w, 1), round(-(h * 0.5 - z / depth * h), 1)]


def map_template(name, layout):
    """The level's map: its walls drawn from above, the exit, and a marker at every switch."""
    width, depth, walls, switches, gate, monuments = layout
    w, h = round(width * MAP_SCALE, 1), round(depth * MAP_SCALE, 1)
    children = [{"name": "Floor", "rect": "fill", "components": {"Image": {"color": "sand+20", "radius": 16}}}]
    for index, piece in enumerate(walls):
        along_z = piece.get("rotation") is not None
        size = [WALL * MAP_SCALE, 2.6 * MAP_SCALE] if along_z else [2.6 * MAP_SCALE, WALL * MAP_SCALE]
        children.append({"name": f"Wall {index}", "rect": {"anchor": "top-left", "pivot": [0.5, 0.5],
                         "at": map_point(piece["position"][0], piece["position"][2], width, depth),
                         "size": [round(v, 1) for v in size]},
                         "components": {"Image": {"color": "leaf-10", "radius": 4, "takesPointer": False}}})
    icons = []
    # The way out stands just outside the gate, in the map's margin, clear of the markers inside.
    exit_x = map_point(gate[0], gate[1], width, depth)[0]
    icons.append({"name": "Exit", "from": "minigames/brinkwell/maze/hud/map_exit",
                     "rect": {"anchor": "top-left", "pivot": [0.5, 0.5], "at": [exit_x, EXIT_SIZE / 2 + 6], "size": [EXIT_SIZE, EXIT_SIZE]}})
    for index, at in enumerate(monuments):
        icons.append({"name": f"Landmark Marker {index}", "from": "minigames/brinkwell/maze/hud/map_landmark",
                         "rect": {"anchor": "top-left", "pivot": [0.5, 0.5], "at": map_point(at[0], at[1], width, depth), "size": [100, 100]}})
    for index, at in enumerate(switches):
        icons.append({"name": f"Switch Marker {index}", "from": "minigames/brinkwell/maze/hud/map_switch",
                         "rect": {"anchor": "top-left", "pivot": [0.5, 0.5], "at": map_point(at[0], at[1], width, depth), "size": [110, 110]}})
    # The icons lie over the walls in one overlay, which the map's button shows and hides.
    children.append({"name": "Overlay", "rect": "fill", "children": icons})
    board = {"name": "Board", "rect": {"size": [w, h]}, "children": children}
    root = {"name": f"{name} Map", "rect": {"size": [w + 2 * MAP_MARGIN, h + 2 * MAP_MARGIN]},
            "components": {"Brinkwell.MazeNavigation.MazeNavigationMap": {"containerTransform": "./Board", "overlayObject": "./Board/Overlay"},
                           "Dudu.MotionManager": {}},
            "children": [board]}
    return yaml_text(root)


def yaml_text(root):
    return json.dumps(root) + "\n"


def generate(root):
    for name, columns, rows, seed, loops, switches in MAZES:
        scene, layout = maze_scene(name, columns, rows, seed, loops, switches)
        yield f"{FOLDER}/{name}.scene.yaml", scene
        yield f"{FOLDER}/{name}_map.template.yaml", map_template(name, layout)
