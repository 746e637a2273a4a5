"""Builds the fire rescue's rooms from a little map each: a floor of tiles one unit square, each
knowing its four neighbours for the fire to spread to, the ignition tiles where fire breaks out,
barrels and their bins, the extinguisher cabinet, low walls round the room with a door in the far
(+z) wall, the porch beyond it with the trigger that freezes the room and the exit, the exit
cut-scene, the start and the camera's bounds; and in some rooms inner walls with gates that sink
and rise on the room's wall cycle, a raised deck with a lift up to it and one down, and a sign
showing how dangerous the room is.

Map letters, one a tile, the first row the far side:
  .  a floor tile          i  an ignition tile       s  the start
  r  a red barrel          b  a blue barrel          R  the red bin     B  the blue bin
  C  the cabinet (against the far wall, facing into the room)
  m  the tutorial's marked spot ("move area")
  e  the tutorial's tile before the cabinet          d  the tutorial's tile before the bin
  #  an inner wall across this square (no tile)
  g  a gate in an inner wall, shut at first          o  a gate open at first
  =  a square of the room's raised deck (no tile), which only lifts reach
  x  a red barrel up on the deck                     y  a blue barrel up on the deck
  ^  a lift up to the deck, waiting at the floor     v  a lift down from it, waiting at the top
The first row stands for the far wall:
  D  the door, above this column                     W  the danger sign, above this column
Every step of a room's wall cycle (`WALL_CYCLES`, the seconds each step waits) swaps every gate
of the room, shut for open, three seconds after the step. The fire does not spread through a
gate: a gate's tile has no neighbours and is nobody's. The room's centre is the origin.
"""

import json

FOLDER = "minigames/brinkwell/fire_rescue/levels"
PIECES = "minigames/brinkwell/fire_rescue/pieces"
WALL_HEIGHT = 0.9
WALL_THICKNESS = 0.3
INNER_THICKNESS = 0.4
WALLS = "#go"
GATES = "go"
DECK = "=xy"
LIFTS = "^v"
# No tile on these: the fire spreads round them.
NO_TILE = "#" + DECK + LIFTS
DECK_HEIGHT = 0.6
# How far the ground under the room lies below the tiles' tops: what lies on a tile rests on it
# alone, since a body resting on two colliders whose faces meet creeps over them for ever.
FLOOR_DROP = 0.02
DECK_BARRELS = {"x": "red_barrel", "y": "blue_barrel"}
TILE_IDS = {"e": "extinguisher pickup area", "d": "bomb drop off area"}
BARRELS = {"r": "red_barrel", "b": "blue_barrel"}
BINS = {"R": "red_bin", "B": "blue_bin"}

# How far the camera's followed point may come to the walls: with the player by the near wall
# that wall still stands at the screen's bottom edge, and by the far wall the last row shows
# clear of the HUD's top bar. The view reaches about 4 units nearer than that point and 5.3 farther
# below the bar.
CAMERA_NEAR_REACH = 3.4
CAMERA_FAR_REACH = 4.5

ROOMS = {
    "BK_FireRescue_Tutorial": """
        ...D...
        C......
        e....i.
        ...m..d
        .r..r.R
        i..s...
    """,
    "BK_FireRescue_01": """
        ....D....
        ......C..
        .........
        .i.....r.
        ....R....
        .r.......
        ....s....
    """,
    "BK_FireRescue_02": """
        ......D..
        C........
        ..i...b..
        .r.......
        ...R...B.
        .......i.
        .b..r....
        ....s....
    """,
    # The fire breaks out behind an inner wall, between the two cabinets and by two barrels; two
    # gates take turns to let the firefighter through, and the flashing one is about to shut. A
    # barrel waits up on the deck, with a lift up to it and one down.
    "BK_FireRescue_03": """
        W..D......
        .C......C.
        ...r..b...
        .....i....
        ##g####o##
        ..........
        .b.R..B...
        .......^=x
        .......v==
        .....s....
    """,
    # One gate, which opens only now and then: the fire, between the two cabinets, and two
    # barrels are behind it.
    "BK_FireRescue_04": """
        .W...D.....
        ...C...C...
        ..r..i..b..
        ...........
        #####g#####
        ...........
        .b..R...B..
        ...........
        .......r...
        ..r........
        .....s...b.
    """,
}

# The seconds that each step of a room's wall cycle waits before it swaps the gates.
WALL_CYCLES = {
    "BK_FireRescue_03": [8],
    "BK_FireRescue_04": [5, 7],
}


def parse(name, text):
    """The room's squares, the door's column and the danger sign's column (or None)."""
    rows = [line.strip() for line in text.strip().splitlines()]
    if len({len(row) for row in rows}) != 1:
        raise ValueError(f"{name}: every row of its map must be as long as the first")
    door = next(column for column, letter in enumerate(rows[0]) if letter == "D")
    display = next((column for column, letter in enumerate(rows[0]) if letter == "W"), None)
    return rows[1:], door, display


def place(columns, rows, x, z):
    """The centre of the tile at column x and row z (row 0 the far side)."""
    return [round(x - (columns - 1) / 2, 3), 0, round((rows - 1) / 2 - z, 3)]


def tile_name(x, z):
    return f"Tile {x} {z}"


def tiles(grid, columns, rows):
    made, ignition = [], []
    for z, line in enumerate(grid):
        for x, letter in enumerate(line):
            if letter in NO_TILE:
                continue
            neighbours = [] if letter in GATES else [
                f"${tile_name(nx, nz)}" for nx, nz in ((x, z - 1), (x + 1, z), (x, z + 1), (x - 1, z))
                if 0 <= nx < columns and 0 <= nz < rows and grid[nz][nx] not in WALLS + NO_TILE]
            kind = "FloorFireIgnitionTile" if letter == "i" else "FloorTile"
            tile = {"name": tile_name(x, z), "from": f"{PIECES}/{'ignition_tile' if letter == 'i' else 'tile'}",
                    "position": place(columns, rows, x, z),
                    "components": {f"Brinkwell.FireRescue.{kind}": {"nearbyFloorTiles": neighbours}}}
            if letter in TILE_IDS:
                tile["id"] = TILE_IDS[letter]
            made.append(tile)
            (ignition if letter == "i" else []).append(tile["name"])
    return made, ignition


def wall(name, centre, size):
    return {"name": name, "layer": "Wall", "position": [round(centre[0], 3), 0, round(centre[1], 3)],
            "components": {
                "BoxCollider": {"size": [size[0], 2, size[1]], "center": [0, 1, 0]},
                "MeshRenderer": {"mesh": {"shapes": [
                    {"box": [size[0], WALL_HEIGHT, size[1]], "round": 0.05, "base": [0, 0, 0],
                     "color": ["brick-10", "brick+10"]},
                    {"box": [size[0] + 0.04, 0.12, size[1] + 0.04], "round": 0.04,
                     "base": [0, WALL_HEIGHT, 0], "color": "cream"}]}}},
            "children": [{"name": "Stop", "layer": "Obstacle", "components": {
                "BoxCollider": {"size": [size[0], 2, size[1]], "center": [0, 1, 0]}}}]}


def across(grid, x, z):
    """Whether the inner wall on this square runs across the room (along x) rather than toward
    the door: across, unless only the squares before and behind it are walls."""
    columns, rows = len(grid[0]), len(grid)
    if any(grid[z][nx] in WALLS for nx in (x - 1, x + 1) if 0 <= nx < columns):
        return True
    return not any(grid[nz][x] in WALLS for nz in (z - 1, z + 1) if 0 <= nz < rows)


def inner_walls(grid, columns, rows):
    """The fixed inner walls, each straight run of squares one piece."""
    made, seen = [], set()
    for z, line in enumerate(grid):
        for x, letter in enumerate(line):
            if letter != "#" or (x, z) in seen:
                continue
            along_x = across(grid, x, z)
            dx, dz = (1, 0) if along_x else (0, 1)
            run = [(x, z)]
            nx, nz = x + dx, z + dz
            while nx < columns and nz < rows and grid[nz][nx] == "#" and across(grid, nx, nz) == along_x:
                run.append((nx, nz))
                nx, nz = nx + dx, nz + dz
            seen.update(run)
            first, last = place(columns, rows, *run[0]), place(columns, rows, *run[-1])
            centre = ((first[0] + last[0]) / 2, (first[2] + last[2]) / 2)
            size = (len(run), INNER_THICKNESS) if along_x else (INNER_THICKNESS, len(run))
            made.append(wall(f"Inner Wall {len(made) + 1}", centre, size))
    return made


def gates(grid, columns, rows):
    made = []
    for z, line in enumerate(grid):
        for x, letter in enumerate(line):
            if letter not in GATES:
                continue
            at = place(columns, rows, x, z)
            gate = {"name": f"Gate {len(made) + 1}", "from": f"{PIECES}/gate", "position": at,
                    "closed": letter == "g", "origin": at}
            if not across(grid, x, z):
                gate["rotation"] = [0, 90, 0]
            made.append(gate)
    return made


def deck(name, grid, columns, rows):
    """The raised deck, a rectangle of squares standing `DECK_HEIGHT` high, with a rail along
    each side that neither a room wall nor a lift stands against; and its lifts."""
    squares = [(x, z) for z, line in enumerate(grid) for x, letter in enumerate(line) if letter in DECK]
    lifts = [(x, z, letter) for z, line in enumerate(grid) for x, letter in enumerate(line) if letter in LIFTS]
    if not squares:
        if lifts:
            raise ValueError(f"{name} has lifts but no deck")
        return []
    xs, zs = [x for x, _ in squares], [z for _, z in squares]
    left, right, far, near = min(xs), max(xs), min(zs), max(zs)
    if len(squares) != (right - left + 1) * (near - far + 1):
        raise ValueError(f"{name}: its deck must be a rectangle")
    if not lifts:
        raise ValueError(f"{name}: its deck has no lift")
    low, high = place(columns, rows, left, far), place(columns, rows, right, near)
    width, depth = right - left + 1, near - far + 1
    centre = [round((low[0] + high[0]) / 2, 3), 0, round((low[2] + high[2]) / 2, 3)]
    lifted = {(x, z) for x, z, _ in lifts}
    rails = []
    for side, cells, offset, size in (
            ("North", [(x, far - 1) for x in range(left, right + 1)], (0, depth / 2), (width, 0.08)),
            ("South", [(x, near + 1) for x in range(left, right + 1)], (0, -depth / 2), (width, 0.08)),
            ("West", [(left - 1, z) for z in range(far, near + 1)], (-width / 2, 0), (0.08, depth)),
            ("East", [(right + 1, z) for z in range(far, near + 1)], (width / 2, 0), (0.08, depth))):
        outside = [cell for cell in cells if 0 <= cell[0] < columns and 0 <= cell[1] < rows]
        if not outside or any(cell in lifted for cell in outside):
            continue
        length = max(size)
        posts = [[round(-length / 2 + 0.06 + step * (length - 0.12) / round(length), 3), 0, 0]
                 for step in range(round(length) + 1)]
        if size[0] < size[1]:
            posts = [[0, 0, x] for x, _, _ in posts]
        rails.append({"name": f"{side} Rail", "layer": "Wall",
                      "position": [round(offset[0], 3), DECK_HEIGHT, round(offset[1], 3)], "components": {
                          "BoxCollider": {"size": [size[0], 1, size[1]], "center": [0, 0.5, 0]},
                          "MeshRenderer": {"mesh": {"shapes": [
                              {"box": [size[0], 0.08, size[1]], "round": 0.03, "base": [0, 0.5, 0], "color": "gold"},
                              {"box": [0.08, 0.5, 0.08], "base": posts, "color": "gold-10"}]}}}})
    made = [{"name": "Boards", "layer": "Ground", "position": centre, "components": {
        "BoxCollider": {"size": [width, DECK_HEIGHT, depth], "center": [0, DECK_HEIGHT / 2, 0]},
        "MeshRenderer": {"mesh": {"shapes": [
            {"box": [width, DECK_HEIGHT - 0.08, depth], "base": [0, 0, 0], "color": ["wood-30", "wood-10"]},
            {"box": [width - 0.1, 0.1, 0.04], "base": [0, 0.18, -depth / 2 - 0.01], "color": "wood-35"},
            {"box": [width + 0.04, 0.08, depth + 0.04], "round": 0.03, "base": [0, DECK_HEIGHT - 0.08, 0],
             "color": "wood+15"}]}}},
        "children": rails}]
    for number, (x, z, letter) in enumerate(lifts, 1):
        at = place(columns, rows, x, z)
        up = letter == "^"
        # Each lift starts at its far end, opened: the one up at the floor and the one down at the
        # deck; it goes back there once nobody has stood on it for a second.
        top = [at[0], DECK_HEIGHT, at[2]]
        made.append({"name": f"Lift {number}", "from": f"{PIECES}/lift", "position": top if up else at,
                     "origin": top if up else at, "direction": [0, -1 if up else 1, 0],
                     "distance": DECK_HEIGHT, "arrow": "emoji:⬆️" if up else "emoji:⬇️"})
    return made


def wall_cycle(name, room_gates):
    """The room's one wall cycle, which play starts: each step swaps every gate."""
    if not room_gates:
        return []
    if name not in WALL_CYCLES:
        raise ValueError(f"{name} has gates but no wall cycle")
    return [{"name": "Wall Cycle", "components": {"Brinkwell.FireRescue.BarrierWallGroupSequenceManager": {
        "isActive": False,
        "sequenceItems": [{"walls": [f"${gate['name']}" for gate in room_gates], "waitTime": seconds}
                          for seconds in WALL_CYCLES[name]]}}}]


def walls(columns, rows, door):
    half_x, half_z = columns / 2, rows / 2
    t = WALL_THICKNESS
    door_x = place(columns, rows, door, 0)[0]
    porch = half_z + 1.6
    left = door_x - 1 + half_x
    right = half_x - (door_x + 1)
    made = [
        wall("South Wall", (0, -half_z - t / 2), (columns + 2 * t, t)),
        wall("West Wall", (-half_x - t / 2, 0), (t, rows)),
        wall("East Wall", (half_x + t / 2, 0), (t, rows)),
    ]
    if left > 0:
        made.append(wall("North Wall Left", (-half_x - t + (left + t) / 2, half_z + t / 2), (left + t, t)))
    if right > 0:
        made.append(wall("North Wall Right", (half_x + t - (right + t) / 2, half_z + t / 2), (right + t, t)))
    # The porch's own low walls, so that the way out leads through the exit.
    made.append(wall("Porch Wall Left", (door_x - 1 - t / 2, porch + t / 2), (t, 3.2 - t)))
    made.append(wall("Porch Wall Right", (door_x + 1 + t / 2, porch + t / 2), (t, 3.2 - t)))
    made.append(wall("Porch End", (door_x, half_z + 3.2 + t / 2), (2 + 2 * t, t)))
    return made


def things(grid, columns, rows):
    barrels, bins, cabinets, start, marked = [], [], [], None, None
    for z, line in enumerate(grid):
        for x, letter in enumerate(line):
            at = place(columns, rows, x, z)
            if letter in BARRELS or letter in DECK_BARRELS:
                high = letter in DECK_BARRELS
                kind = DECK_BARRELS[letter] if high else BARRELS[letter]
                barrels.append({"name": f"Barrel {len(barrels) + 1}", "from": f"{PIECES}/{kind}",
                                "position": [at[0], round((DECK_HEIGHT if high else 0) + 0.02, 3), at[2]]})
            elif letter in BINS:
                bins.append({"name": f"Bin {len(bins) + 1}", "from": f"{PIECES}/{BINS[letter]}", "position": at})
            elif letter == "C":
                cabinets.append({"name": f"Cabinet {len(cabinets) + 1}", "from": f"{PIECES}/cabinet",
                                 "position": [at[0], 0, round(rows / 2 - 0.25, 3)]})
            elif letter == "s":
                start = at
            elif letter == "m":
                marked = at
    return barrels, bins, cabinets, start, marked


def camera_bounds(columns, rows):
    """The box that the camera's followed point is kept in; a room too shallow for both walls'
    reaches is seen from the one place between them."""
    near, far = -rows / 2 + CAMERA_NEAR_REACH, rows / 2 - CAMERA_FAR_REACH
    return {"center": [0, 0, round((near + far) / 2, 3)],
            "size": [max(columns - 6, 0.5), 1, round(max(far - near, 0.5), 3)]}


def room(name, text):
    grid, door, display = parse(name, text)
    rows, columns = len(grid), len(grid[0])
    floor_tiles, ignition = tiles(grid, columns, rows)
    barrels, bins, cabinets, start, _ = things(grid, columns, rows)
    door_at = [place(columns, rows, door, 0)[0], 0, round(rows / 2 + WALL_THICKNESS / 2, 3)]
    outside = door_at[2]
    room_gates = gates(grid, columns, rows)
    cycle = wall_cycle(name, room_gates)
    extras = [*cycle]
    if display is not None:
        extras.append({"name": "Wall Display", "from": f"{PIECES}/wall_display",
                       "position": [place(columns, rows, display, 0)[0], 0, round(rows / 2 + WALL_THICKNESS + 0.3, 3)]})
    if name.endswith("Tutorial"):
        # The drill brings its cabinet, bin and barrels in as it comes to them, and rings round
        # the places it sends the player to.
        for item in barrels + bins + cabinets:
            item["active"] = False
        spots = {letter: place(columns, rows, x, z) for z, line in enumerate(grid)
                 for x, letter in enumerate(line) if letter in "med"}
        extras.append({"name": "Move Area", "position": spots["m"], "active": False, "components": {
            "BoxCollider": {"size": [1, 1, 1], "center": [0, 0.5, 0], "isTrigger": True},
            "Brinkwell.FireRescue.CharacterAreaTrigger": {"id": "move area"}}})
        for letter, area in (("m", "move area"), ("e", "collect extinguisher"), ("d", "drop bomb area")):
            extras.append({"name": f"Highlight {area}", "from": f"{PIECES}/highlight_area",
                           "position": spots[letter], "id": area})
    environment = {
        "name": "Environment",
        "components": {"Brinkwell.FireRescue.SceneEnvironment": {
            "floorCollider": "./Floor",
            "playerStartLocation": "./Start",
            "cameraBounds": camera_bounds(columns, rows),
            "roomDoors": ["./Room Door"],
            "floorTiles": [f"./Tiles/{tile['name']}" for tile in floor_tiles],
            "ignitionFloorTiles": [f"./Tiles/{tile}" for tile in ignition],
            "extinguisherPickupAreas": [f"./Cabinets/{cabinet['name']}" for cabinet in cabinets],
            "bombDropAreas": [f"./Bins/{item['name']}" for item in bins],
            "bombs": [f"./Barrels/{barrel['name']}" for barrel in barrels],
            "wallMovementGroupManagers": [f"./{item['name']}" for item in cycle],
            "levelCompleteAreaTrigger": "./Exit"}},
        "children": [
            {"name": "Floor", "layer": "Ground", "components": {
                "BoxCollider": {"size": [columns + 8, 1, rows + 8], "center": [0, -0.5 - FLOOR_DROP, 0]},
                "MeshRenderer": {"mesh": {"shapes": [
                    {"plane": [columns + 40, rows + 40], "at": [0, -0.12, 0], "color": "grass"},
                    {"box": [columns + 0.6, 0.04, rows + 0.6], "base": [0, -0.14, 0], "color": "slate+30"}]}}}},
            {"name": "Porch", "layer": "Ground", "position": [door_at[0], 0, rows / 2 + 1.6], "components": {
                "BoxCollider": {"size": [2, 0.1, 3.2], "center": [0, -0.05, 0]},
                "MeshRenderer": {"mesh": {"box": [2, 0.1, 3.2], "round": 0.03, "base": [0, -0.1, 0],
                                          "color": ["sand-10", "sand"]}}}},
            {"name": "Tiles", "children": floor_tiles},
            {"name": "Walls", "children": walls(columns, rows, door) + inner_walls(grid, columns, rows)},
            {"name": "Gates", "children": room_gates},
            {"name": "Deck", "children": deck(name, grid, columns, rows)},
            {"name": "Barrels", "children": barrels},
            {"name": "Bins", "children": bins},
            {"name": "Cabinets", "children": cabinets},
            {"name": "Room Door", "from": f"{PIECES}/room_door", "position": door_at},
            {"name": "Room Freeze", "position": [door_at[0], 0, outside + 0.9], "components": {
                "BoxCollider": {"size": [2, 1.5, 0.4], "center": [0, 0.75, 0], "isTrigger": True},
                "Brinkwell.FireRescue.CharacterRoomDeactivateTrigger": {}}},
            {"name": "Exit", "position": [door_at[0], 0, outside + 2], "components": {
                "BoxCollider": {"size": [2, 1.5, 1], "center": [0, 0.75, 0], "isTrigger": True},
                "Brinkwell.FireRescue.LevelCompleteAreaTrigger": {}}},
            {"name": "Exit Cutscene", "from": f"{PIECES}/exit_cutscene", "position": door_at},
            {"name": "Start", "position": start, "rotation": [0, 0, 0]},
            *extras,
        ],
    }
    camera = {"name": "Main Camera", "position": [0, 9, -5.5], "rotation": [58, 0, 0],
              "components": {"Camera": {"fieldOfView": 45}}}
    light = {"name": "Directional Light", "rotation": [55, 25, 0], "components": {"Light": {"kind": "Sun"}}}
    body = "\n".join(f"  - {json.dumps(root, ensure_ascii=False)}" for root in (environment, camera, light))
    return f"name: {name}\nobjects:\n{body}\n"


def generate(root):
    for name, text in ROOMS.items():
        yield f"{FOLDER}/{name}.scene.yaml", room(name, text)
