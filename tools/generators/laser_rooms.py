"""Builds the laser-room game's levels from the short list below: a scene for each room of each level,
the game's data asset and the droids' family badges, and works out the way through each level that
the journeys replay.

A room is a grid of five columns, written from its far end to its near end as the camera sees it.
Its tiles are one unit apart, the middle column at x = 0; its first row is at z = 1 and its `end`
lies half a tile past its last row, where the next room starts. Cells:

  .  floor          #  crate          S  switch, wired to the room's doors
  E  live panel     T  trapdoor       =  wall           D  door in a wall
  G  where a glider starts, gliding the row to its far side and back

A row may end in one hazard: `laser OFF ON PHASE` draws a beam across it; `panel OFF LIVE PHASE`
times its E cells, `trap OPEN CLOSED PHASE` its T cells, `glide PHASE` starts its glider late. Every room but a level's last ends in a wall
with an exit door in the middle, which the first room of the next level opens onto, and carries a
room-complete checkpoint across its last row; the last room holds the terminal in its far middle.
"""

import heapq
import json
import runpy

FOLDER = "minigames/missions/laser"
ROOMS = f"{FOLDER}/levels"
ASSET = f"{FOLDER}/laser_data"
PIECES = f"{FOLDER}/room"
WIDTH = 5
HALF = WIDTH // 2
WALL_X = 2.84

ROOM_DESIGNS = {
    "first_beam": ["..... ",
                   "..... ",
                   "..... laser 3 2 0",
                   "..... ",
                   ".#.#. ",
                   "..... "],
    "crates": ["..... ",
               "#.#.# ",
               "..... laser 2.5 2 1",
               "..... ",
               "..#.. ",
               "..... "],
    "twin_beams": ["..... ",
                   "..... laser 3 2 2",
                   "..... ",
                   "#...# ",
                   "..... laser 3 2 0",
                   "..... "],
    "sparks": ["..... ",
               "EEEEE panel 2.5 1.5 0",
               "..... ",
               ".#.#. ",
               "EE.EE panel 2 2 1",
               "..... "],
    "trapdoors": ["..... ",
                  "TTTTT trap 2 2.5 0",
                  "..... ",
                  "..#.. ",
                  "T.T.T trap 2 2 1",
                  "..... "],
    "switch_door": ["..... ",
                    "==D== ",
                    "..... ",
                    "..... ",
                    "S.... ",
                    "..... "],
    "mixed": ["..... ",
              "..... laser 2.5 2 0.5",
              "..... ",
              ".TTT. trap 2 2.5 0",
              "..... ",
              "EE.EE panel 2 2 0.5",
              "..... "],
    "gauntlet": ["..... ",
                 "..... laser 2 2.5 1",
                 "..... ",
                 "EEEEE panel 2 1.5 0.5",
                 "..... ",
                 "TTTTT trap 2 2 0.5",
                 "..... "],
    "glider": ["..... ",
               "..... ",
               "G.... glide 0",
               "..... ",
               ".#.#. ",
               "..... "],
    "terminal": ["..... ",
                 "..... ",
                 ".#.#. ",
                 "..... "],
    "terminal_beam": ["..... ",
                      "..... ",
                      "..... laser 3 2 1",
                      "..... "],
}

# Stars by the rooms left unpassed, best first.
TIERS = [{"roomOffset": 0, "stars": 3}, {"roomOffset": 1, "stars": 2}, {"roomOffset": 2, "stars": 1}]
TRAINING = [["first_beam", "terminal"]]
CHALLENGES = [["crates", "sparks", "switch_door", "terminal"],
              ["twin_beams", "trapdoors", "mixed", "terminal_beam"],
              ["switch_door", "gauntlet", "mixed", "terminal_beam"]]
# The daily missions cycle through these, one for each of the game's clues.
MISSION_CHAINS = [["first_beam", "glider", "terminal"],
                  ["crates", "sparks", "terminal"],
                  ["twin_beams", "switch_door", "terminal"],
                  ["trapdoors", "first_beam", "terminal_beam"],
                  ["sparks", "mixed", "terminal"],
                  ["switch_door", "trapdoors", "terminal_beam"],
                  ["mixed", "glider", "terminal"]]
MODELS = ["A7", "B2", "H10"]
DROIDS = {"A7": f"{FOLDER}/droid/droid", "B2": f"{FOLDER}/droid/droid_b2", "H10": f"{FOLDER}/droid/droid_h10"}
HAZARDS = {"laser", "panel", "trap", "glide"}
HAZARD_TIMES = {"laser": 3, "panel": 3, "trap": 3, "glide": 1}


def parse_room(design, rows):
    """The rows of a room, nearest first: each its cells and its hazard, if any."""
    parsed = []
    for text in reversed(rows):
        cells, _, rest = text.partition(" ")
        words = rest.split()
        if len(cells) != WIDTH or any(cell not in ".#SETD=G" for cell in cells):
            raise SystemExit(f"laser_rooms: room {design}: a row is five of .#SETD=G: {text!r}")
        hazard = None
        if words:
            if words[0] not in HAZARDS or len(words) != 1 + HAZARD_TIMES[words[0]]:
                raise SystemExit(f"laser_rooms: room {design}: a hazard is laser, panel or trap with three "
                                 "times, or glide with one")
            hazard = (words[0], [float(word) for word in words[1:]])
        needs = {"panel": "E", "trap": "T", "glide": "G"}.get(hazard[0] if hazard else None)
        if needs and needs not in cells:
            raise SystemExit(f"laser_rooms: room {design}: a {hazard[0]} row has {needs} cells")
        parsed.append({"cells": cells, "hazard": hazard})
    return parsed


def number_tile(x, z):
    return [float(x), 0, float(z)]


def floor_shapes(rows):
    shapes = []
    for index, row in enumerate(rows):
        z = index + 1
        for column, cell in enumerate(row["cells"]):
            if cell in "ET=":
                continue
            x = column - HALF
            colour = "lilac+25" if (x + z) % 2 == 0 else "white"
            shapes.append({"plane": [0.96, 0.96], "at": [x, 0.005, z], "color": colour})
    return shapes


def room_scene(name, level_key, index, design, rows, is_first, is_last):
    """One room of one level, as a scene whose root is "Room"."""
    length = len(rows)
    tag = f"{index + 1}"
    children = [
        {"name": "start", "position": [0, 0, 0.5]},
        {"name": "end", "position": [0, 0, length + 0.5]},
        {"name": "respawn", "position": [0, 0, 1]},
        {"name": "Floor", "components": {"MeshRenderer": {"mesh": {"shapes": floor_shapes(rows)},
                                                          "material": f"{PIECES}/floor"}}},
    ]
    back = -0.6 if is_first else 0.5
    wall_length = length + 0.5 - back
    for side in (-1, 1):
        children.append({"name": f"Wall {'Left' if side < 0 else 'Right'}",
                         "position": [side * WALL_X, 0, back + wall_length / 2],
                         "components": {"BoxCollider": {"size": [0.36, 1.2, wall_length], "center": [0, 0.6, 0]},
                                        "MeshRenderer": {"mesh": {"shapes": [
                                            {"box": [0.36, 0.9, wall_length], "round": 0.06, "base": [0, 0, 0], "color": ["water-15", "water"]},
                                            {"box": [0.4, 0.08, wall_length], "base": [0, 0.9, 0], "color": "gold"}]}}}})
        children.append({"name": f"Light {'Left' if side < 0 else 'Right'}",
                         "position": [side * (WALL_X - 0.19), 0.6, back + wall_length / 2], "rotation": [0, -side * 90, 0],
                         "components": {"SpriteRenderer": {"sprite": f"{FOLDER}/droid/glow", "size": [0.3, 0.3], "color": "mint", "material": "additive"},
                                        "Dudu.MissionLaser.BlinkyLightThing": {}}})
    if is_first:
        children.append({"name": "Back Wall", "position": [0, 0, -0.6], "components": {
            "BoxCollider": {"size": [WIDTH + 0.4, 1.2, 0.36], "center": [0, 0.6, 0]},
            "MeshRenderer": {"mesh": {"box": [WIDTH + 0.4, 0.9, 0.36], "round": 0.06, "base": [0, 0, 0], "color": ["water-15", "water"]}}}})
        children.append({"name": "Lift", "from": f"{PIECES}/lift", "position": [0, 0, 0]})
    end_z = length + 0.5
    if is_last:
        children.append({"name": "End Wall", "position": [0, 0, end_z], "components": {
            "BoxCollider": {"size": [WIDTH + 0.4, 1.2, 0.36], "center": [0, 0.6, 0]},
            "MeshRenderer": {"mesh": {"box": [WIDTH + 0.4, 0.9, 0.36], "round": 0.06, "base": [0, 0, 0], "color": ["water-15", "water"]}}}})
        children.append({"name": "Terminal", "from": f"{PIECES}/terminal", "position": [0, 0, length]})
        children.append({"name": "Level Number", "from": f"{PIECES}/decoration", "position": [1.6, 1.2, end_z - 0.2],
                         "rotation": [-20, 0, 0]})
        children.append({"name": "Arcs", "from": f"{PIECES}/arcs", "position": [0, 0, end_z - 0.25]})
    else:
        segment = HALF - 0.5 + 0.2
        children.append({"name": "roomWall", "position": [0, 0, end_z], "children": [
            {"name": f"Segment {'Left' if side < 0 else 'Right'}", "position": [side * (0.5 + segment / 2), 0, 0],
             "components": {"BoxCollider": {"size": [segment, 1.2, 0.36], "center": [0, 0.6, 0]},
                            "MeshRenderer": {"mesh": {"box": [segment, 1.3, 0.36], "round": 0.06, "base": [0, 0, 0], "color": ["water-15", "water"]}}}}
            for side in (-1, 1)] + [{"name": "Exit Door", "from": f"{PIECES}/exit_door"}]})
        children.append({"name": f"Room Complete {tag}", "from": f"{PIECES}/room_complete_checkpoint",
                         "position": [0, 0, length]})
    children.append({"name": f"Show Next {tag}", "from": f"{PIECES}/show_next_room", "position": [0, 0, 2]})
    if index >= 2:
        children.append({"name": f"Unload {tag}", "from": f"{PIECES}/unload_last_room", "position": [0, 0, 1]})
    middle = length // 2
    if not is_last and rows[middle - 1]["hazard"] is None and rows[middle - 1]["cells"][HALF] == ".":
        children.append({"name": f"Progress {tag}", "from": f"{PIECES}/progress_checkpoint", "position": [0, 0, middle]})
    doors, switches = [], []
    for row_index, row in enumerate(rows):
        z = row_index + 1
        hazard = row["hazard"]
        if hazard and hazard[0] == "laser":
            off, on, phase = hazard[1]
            children.append({"name": f"Laser {level_key} {tag}-{z}", "from": f"{PIECES}/laser", "position": [0, 0, z],
                             "off": off, "on": on, "phase": phase, "lit": False})
        for column, cell in enumerate(row["cells"]):
            x = column - HALF
            place = [x, 0, z]
            if cell == "#":
                children.append({"name": f"Crate {tag}-{z}-{x}", "position": place, "components": {
                    "BoxCollider": {"size": [0.9, 0.9, 0.9], "center": [0, 0.45, 0]},
                    "Dudu.MissionLaser.RoomObstacle": {},
                    "MeshRenderer": {"mesh": {"shapes": [{"box": [0.86, 0.86, 0.86], "round": 0.08, "base": [0, 0, 0], "color": ["orange-10", "orange"]},
                                                         {"box": [0.6, 0.06, 0.88], "at": [0, 0.6, 0], "color": "gold"}]}}}})
            elif cell == "=":
                children.append({"name": f"Barrier {tag}-{z}-{x}", "position": place, "components": {
                    "BoxCollider": {"size": [1, 1.2, 0.3], "center": [0, 0.6, 0]},
                    "MeshRenderer": {"mesh": {"box": [1, 1.2, 0.3], "round": 0.05, "base": [0, 0, 0], "color": ["water-15", "water"]}}}})
            elif cell == "D":
                doors.append(f"Door {tag}-{z}-{x}")
                children.append({"name": doors[-1], "from": f"{PIECES}/doorway", "position": place})
            elif cell == "S":
                switches.append(f"Switch {tag}-{z}-{x}")
                children.append({"name": switches[-1], "from": f"{PIECES}/switch", "position": place})
            elif cell == "E":
                off, live, phase = hazard[1]
                children.append({"name": f"Panel {level_key} {tag}-{z}-{x}", "from": f"{PIECES}/floor_switch", "position": place,
                                 "off": off, "liveTime": live, "phase": phase, "live": False})
            elif cell == "G":
                if x != -HALF:
                    raise SystemExit(f"laser_rooms: room {design}: a glider starts in the row's first column")
                children.append({"name": f"Glider {level_key} {tag}-{z}", "from": f"{PIECES}/floor_path", "position": place,
                                 "components": {"Dudu.MissionLaser.LaserFloorPath": {"passedTime": hazard[1][0]}}})
            elif cell == "T":
                opened, closed, phase = hazard[1]
                children.append({"name": f"Trap {level_key} {tag}-{z}-{x}", "from": f"{PIECES}/trapdoor", "position": place,
                                 "open": opened, "closed": closed, "phase": phase, "isOpen": False})
    if switches and not doors or doors and not switches:
        raise SystemExit(f"laser_rooms: room {design} has doors and switches together or neither")
    for switch in switches:
        for child in children:
            if child["name"] == switch:
                child["components"] = {"Dudu.MissionLaser.Switch": {"targets": [f"../{door}" for door in doors]}}
    for door in doors:
        for child in children:
            if child["name"] == door:
                child["components"] = {"Dudu.MissionLaser.Doorway": {"connectedSwitches": [f"../{switch}" for switch in switches]}}
    room = {"name": "Room", "components": {"Dudu.MissionLaser.Room": {"start": "./start", "end": "./end", "respawn": "./respawn"}},
            "children": children}
    return f"# Room {index + 1} of the laser level {level_key}: {design}.\nname: {name}\nobjects:\n  - {json.dumps(room)}\n"


def levels(clues):
    """Every level: its area, id, number, clue, model and rooms."""
    found = [{"area": 0, "id": 0, "num": 0, "clue": "None", "model": "A7", "rooms": TRAINING[0], "tutorial": True}]
    for index, rooms in enumerate(CHALLENGES):
        found.append({"area": 1, "id": index, "num": index + 1, "clue": "None", "model": MODELS[index % 3], "rooms": rooms})
    for index, clue in enumerate(clues):
        found.append({"area": 2, "id": index, "num": clue["num"], "clue": clue["name"], "model": MODELS[(index + 1) % 3],
                      "rooms": MISSION_CHAINS[index % len(MISSION_CHAINS)]})
    return found


def level_key(level):
    return f"{level['area']}-{level['id']}"


def scene_name(level, index):
    return f"QVRX_LASER_{level['area']}_{level['id']}_Room{index + 1}"


def chain(level):
    """The level's rooms as one grid of rows, nearest first, with the room of each row."""
    rows, rooms = [], []
    for index, design in enumerate(level["rooms"]):
        parsed = parse_room(design, ROOM_DESIGNS[design])
        for row in parsed:
            rows.append(row)
            rooms.append(index)
    return rows, rooms


def hazard_name(level, rows, rooms, x, z):
    """The hazard that stands on a tile of the chain, by its object's name and kind, or None."""
    row = rows[z - 1]
    room = rooms[z - 1]
    local = z - sum(1 for other in rooms[:z - 1] if other != room)
    tag = f"{room + 1}-{local}"
    cell = row["cells"][x + HALF]
    if row["hazard"] and row["hazard"][0] == "laser":
        return f"Laser {level_key(level)} {tag}", "laser"
    if row["hazard"] and row["hazard"][0] == "glide":
        return f"Glider {level_key(level)} {tag}", "glide"
    if cell == "E":
        return f"Panel {level_key(level)} {tag}-{x}", "panel"
    if cell == "T":
        return f"Trap {level_key(level)} {tag}-{x}", "trap"
    return None


def solve(level):
    """The droid's way from its first tile to the terminal: moves U, D, L, R, a wait for each hazard
    just before the droid steps into it, and a pause on each switch for its door to open. Hazards
    are crossed in one step where that is possible; the droid never waits on one."""
    rows, rooms = chain(level)
    total = len(rows)
    ends = set()
    for z in range(1, total):
        if rooms[z] != rooms[z - 1] and rooms[z] != len(level["rooms"]) - 1:
            ends.add(z)
    last_room_start = next(z for z in range(1, total + 1) if rooms[z - 1] == len(level["rooms"]) - 1)

    def blocked(x, z, pressed):
        if not (-HALF <= x <= HALF and 1 <= z <= total):
            return True
        cell = rows[z - 1]["cells"][x + HALF]
        return cell in "#=" or (cell == "D" and rooms[z - 1] not in pressed)

    def crosses_wall(x, z, nz):
        # A room's end wall, except the one before the last room, lets through only the middle.
        low = min(z, nz)
        return nz != z and low in ends and low + 1 != last_room_start and x != 0

    start = (0, 1, frozenset())
    goal = (0, total)
    queue, seen, came = [(0, start)], {start: 0}, {}
    # Never back: a checkpoint passed keeps the droid from going behind it.
    moves = {"U": (0, 1), "L": (-1, 0), "R": (1, 0)}
    while queue:
        cost, state = heapq.heappop(queue)
        x, z, pressed = state
        if (x, z) == goal:
            break
        for move, (dx, dz) in moves.items():
            nx, nz = x + dx, z + dz
            if blocked(nx, nz, pressed) or crosses_wall(x, z, nz):
                continue
            now = pressed | {rooms[nz - 1]} if rows[nz - 1]["cells"][nx + HALF] == "S" else pressed
            step = 20 if hazard_name(level, rows, rooms, nx, nz) else 1
            if hazard_name(level, rows, rooms, x, z) and hazard_name(level, rows, rooms, nx, nz):
                step += 1000
            after = (nx, nz, frozenset(now))
            if cost + step < seen.get(after, 1 << 30):
                seen[after] = cost + step
                came[after] = (state, move)
                heapq.heappush(queue, (cost + step, after))
    else:
        raise SystemExit(f"laser_rooms: level {level_key(level)} has no way to its terminal")
    path = []
    while state != start:
        state, move = came[state]
        path.append(move)
    path.reverse()
    tokens, last_hazard = [], False
    x, z = 0, 1
    for move in path:
        dx, dz = moves[move]
        x, z = x + dx, z + dz
        hazard = hazard_name(level, rows, rooms, x, z)
        if hazard and last_hazard:
            raise SystemExit(f"laser_rooms: level {level_key(level)} makes the droid wait on a hazard")
        if hazard:
            tokens.append(f"wait:{hazard[1]}:{hazard[0]}")
        tokens.append(move)
        if rows[z - 1]["cells"][x + HALF] == "S":
            tokens.append("pause:1.2")
        last_hazard = bool(hazard)
    return tokens


def asset(all_levels):
    areas = [{"id": 0, "name": "Training", "hasClues": False, "hasResultRewards": False, "levels": []},
             {"id": 1, "name": "Challenges", "hasClues": False, "hasResultRewards": True, "levels": []},
             {"id": 2, "name": "Missions", "hasClues": True, "hasResultRewards": False, "levels": []}]
    for level in all_levels:
        name = "Training" if level.get("tutorial") else (f"Challenge {level['num']}" if level["area"] == 1 else f"Mission {level['num']}")
        areas[level["area"]]["levels"].append({
            "id": level["id"], "num": level["num"], "name": name, "clueName": level["clue"], "attemptTotal": 3,
            "isTutorial": bool(level.get("tutorial")), "characterType": level["model"],
            "resultRewards": [] if level.get("tutorial") else TIERS,
            "rooms": [{"sceneName": scene_name(level, index)} for index in range(len(level["rooms"]))]})
    lines = ["class: Dudu.MissionLaser.MissionLaserDataAsset", "areas:"]
    lines += [f"  - {json.dumps(area)}" for area in areas]
    return "\n".join(lines) + "\n"


def badge(name, picture, colour):
    return (f"# The {name} family's badge on a droid's chest.\nname: {name} Badge\n"
            f"components: {{MeshRenderer: {{mesh: {{shapes: [{{cylinder: [0.2, 0.04], turn: [90, 0, 0], color: \"{colour}\"}}, "
            f"{{torus: [0.2, 0.02], turn: [90, 0, 0], color: white}}, {{quad: 0.3, at: [0, 0, 0.03], texture: \"emoji:{picture}\"}}]}}}}}}\n")


def game_levels(root):
    missions = runpy.run_path(str(root / "tools/generators/missions.py"))
    sections = missions["read_list"]((root / missions["CLUES"]).read_text())
    clues = missions["read_clues"](sections["clues"], missions["read_places"](sections["places"]))
    laser = sorted((clue for clue in clues if clue["game"] == "laser"), key=lambda clue: clue["num"])
    return levels(laser), missions["BRANCHES"]


def generate(root):
    all_levels, branches = game_levels(root)
    for level in all_levels:
        count = len(level["rooms"])
        if count < 2:
            raise SystemExit(f"laser_rooms: level {level_key(level)} has fewer than two rooms")
        for index, design in enumerate(level["rooms"]):
            rows = parse_room(design, ROOM_DESIGNS[design])
            yield (f"{ROOMS}/{scene_name(level, index)}.scene.yaml",
                   room_scene(scene_name(level, index), level_key(level), index, design, rows, index == 0, index == count - 1))
        solve(level)
    yield f"{ASSET}.asset.yaml", asset(all_levels)
    for branch, (name, picture, colour) in branches.items():
        yield f"{FOLDER}/badges/{branch.lower()}.template.yaml", badge(name, picture, colour)
