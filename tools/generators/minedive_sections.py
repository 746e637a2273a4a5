"""Builds the submarine game's levels from the short list below: a scene for each section of each
level, the game's data asset and the submarines' family badges, and works out the way through each
level that the journeys replay.

A section is seven rows of eleven cells, written top row first as the camera sees it. Cells are one
unit apart, the middle cell at (0, 0); the first and last columns are the section's side walls.

  .  open water      #  rock             |  side wall        N  entry door (left wall)
  S  start           B  beacon           E  exit door (right wall)
  M  mine            H  hidden mine, seen only by sonar
  W  cracked rock, which a depth charge dropped beside it breaks
  L  a missile turret, facing down and then right by turns, a step each; it fires at a submarine
     that ends a step as the first thing in its line
  G  a forcefield gate's passage: a column of G between two rocks, whose beam is on at the end of
     every fourth step, striking a submarine that ends the step in it
  > < ^ v  a current that carries the submarine one more cell that way after each move

A level's first section has an S and no N; every later section has an N, where the submarine glides
in. Every section but the last has an E; the last holds the B. Currents never form a loop.

The generator finds the fewest commands from each section's start to its way out (or to the beacon),
which the journeys replay, and fails the build for a section without one. A depth charge breaks the
cracked rocks and sets off the mines in the eight cells around the submarine; hidden mines go off only
at a touch, so the way never passes through one. Where a section has a gate, the way waits for its
beam to go off, and it keeps out of a turret's line.
"""

import json
from collections import deque

FOLDER = "minigames/missions/submarine"
SECTIONS = f"{FOLDER}/levels"
ASSET = f"{FOLDER}/minedive_data"
PIECES = f"{FOLDER}/section"
WIDTH, HEIGHT = 11, 7
HALF_X, HALF_Y = WIDTH // 2, HEIGHT // 2

SECTION_DESIGNS = {
    "first_dive": ["|.........|",
                   "|.........|",
                   "|..###....|",
                   "|S.....B..|",
                   "|..###....|",
                   "|.........|",
                   "|.........|"],
    "rock_gate": ["|.........|",
                  "|...#.....|",
                  "|S..#..#..|",
                  "|...#..#..E",
                  "|......#..|",
                  "|...#.....|",
                  "|.........|"],
    "mine_field": ["|.........|",
                   "|..M...M..|",
                   "N.....#...|",
                   "|..#..M...|",
                   "|M....#..B|",
                   "|...M.....|",
                   "|.........|"],
    "stream": ["|.........|",
               "|.#######.|",
               "N.>>>>>>..|",
               "|.#######.E",
               "|....M....|",
               "|.........|",
               "|.........|"],
    "down_current": ["|.........|",
                     "|S..v..#..|",
                     "|...v..#..|",
                     "|...v..#..|",
                     "|......#..|",
                     "|..M......E",
                     "|.........|"],
    "hidden_reef": ["|.........|",
                    "|...H.....|",
                    "N...H..#..|",
                    "|.H...H...|",
                    "|...#..H.B|",
                    "|.H.......|",
                    "|.........|"],
    "zigzag": ["|.........|",
               "|.#.#.#.#.|",
               "N.........|",
               "|#.#.#.#.#|",
               "|.........E",
               "|.#.#.#.#.|",
               "|.........|"],
    "lantern_cave": ["|##.....##|",
                     "|#..M.M..#|",
                     "N...#.....|",
                     "|#.<<<<..#|",
                     "|#....#.B#|",
                     "|##.M...##|",
                     "|#########|"],
    "cracked_pass": ["|....#....|",
                     "|....#....|",
                     "|S...W....|",
                     "|....#....E",
                     "|....#..M.|",
                     "|....#....|",
                     "|....#....|"],
    "cracked_cave": ["|.........|",
                     "|.M....#..|",
                     "N......W.B|",
                     "|..#...#..|",
                     "|..#...#M.|",
                     "|..M...#..|",
                     "|.........|"],
    "gate_hall": ["|....#....|",
                  "|....#....|",
                  "N....G....|",
                  "|....G....E",
                  "|....#....|",
                  "|.M..#..M.|",
                  "|....#....|"],
    "turret_bay": ["|.........|",
                   "|L........|",
                   "N.........|",
                   "|..#...#..E",
                   "|..#...#..|",
                   "|.........|",
                   "|.........|"],
    "harbour_mouth": ["|.........|",
                      "|.M..^....|",
                      "|S...^.M..|",
                      "|....^....E",
                      "|.M..^..M.|",
                      "|.........|",
                      "|.........|"],
}

# Training needs neither attack nor sonar.
TRAINING = {"sections": ["first_dive"], "engaged": 1, "buffer": 3, "sonar": 0}
CHALLENGES = [{"sections": ["rock_gate", "mine_field"], "engaged": 2, "buffer": 4, "sonar": 2},
              {"sections": ["cracked_pass", "turret_bay", "cracked_cave"], "engaged": 3, "buffer": 5, "sonar": 2},
              {"sections": ["harbour_mouth", "gate_hall", "hidden_reef"], "engaged": 3, "buffer": 6, "sonar": 3}]
# The daily missions cycle through these, one for each of the game's clues.
MISSION_CHAINS = [{"sections": ["rock_gate", "mine_field"], "engaged": 2, "buffer": 4, "sonar": 2},
                  {"sections": ["down_current", "hidden_reef"], "engaged": 2, "buffer": 4, "sonar": 2},
                  {"sections": ["harbour_mouth", "stream", "mine_field"], "engaged": 3, "buffer": 5, "sonar": 2},
                  {"sections": ["cracked_pass", "zigzag", "lantern_cave"], "engaged": 3, "buffer": 5, "sonar": 2},
                  {"sections": ["down_current", "gate_hall", "hidden_reef"], "engaged": 3, "buffer": 6, "sonar": 3}]
CURRENTS = {">": (1, 0), "<": (-1, 0), "^": (0, 1), "v": (0, -1)}
CURRENT_TURN = {">": 0, "^": 90, "<": 180, "v": -90}
ROCK_SHADES = ["slate", "slate-10", "slate+10"]
MOVES = {"RIGHT": (1, 0), "LEFT": (-1, 0), "UP": (0, 1), "DOWN": (0, -1)}
# A gate charges one bar a step and is on once full: at the end of every fourth step.
GATE_CHARGE_START, GATE_MAX_CHARGE = 0, 3
GATE_PERIOD = GATE_MAX_CHARGE + 1
# A turret's facings, the first as it stands; each step turns it to the other.
TURRET_FACINGS = [(0, -1), (1, 0)]
TURRET_TURN = -90
AROUND = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]
# Stars by executions: the fewest that the found way needs earns three.
BAND_STEPS = [(0, 3), (2, 2), (5, 1)]


def cell_at(rows, x, y):
    return rows[HALF_Y - y][x + HALF_X]


def parse_section(design):
    rows = SECTION_DESIGNS[design]
    if len(rows) != HEIGHT or any(len(row) != WIDTH for row in rows):
        raise SystemExit(f"minedive_sections: section {design} is {HEIGHT} rows of {WIDTH} cells")
    allowed = set(".#|NSBEMHWGL") | set(CURRENTS)
    for row in rows:
        if any(cell not in allowed for cell in row):
            raise SystemExit(f"minedive_sections: section {design} has an unknown cell in {row!r}")
        if row[0] not in "|N" or row[-1] not in "|E" or any(cell in "NE" for cell in row[1:-1]):
            raise SystemExit(f"minedive_sections: section {design}: doors stand only in the side walls")
    found = {kind: [(x, y) for y in range(-HALF_Y, HALF_Y + 1) for x in range(-HALF_X, HALF_X + 1)
                    if cell_at(rows, x, y) == kind] for kind in "NSBE"}
    return rows, found


def gates(design):
    """Each gate's column and its passage's rows, top first; the rocks above and below hold its ends."""
    rows, _ = parse_section(design)
    found = []
    for x in range(-HALF_X, HALF_X + 1):
        y = HALF_Y
        while y >= -HALF_Y:
            if cell_at(rows, x, y) != "G":
                y -= 1
                continue
            top = y
            while y >= -HALF_Y and cell_at(rows, x, y) == "G":
                y -= 1
            bottom = y + 1
            for end in (top + 1, bottom - 1):
                if -HALF_Y <= end <= HALF_Y and cell_at(rows, x, end) not in "#|":
                    raise SystemExit(f"minedive_sections: section {design}: the gate at x {x} needs rock at both ends")
            found.append((x, top, bottom))
    return found


def struck(design, at, steps):
    """Whether a submarine resting at `at` after that many steps of the section is in a gate's beam."""
    if (GATE_CHARGE_START + steps) % GATE_PERIOD != GATE_MAX_CHARGE:
        return False
    return any(at[0] == x and bottom <= at[1] <= top for x, top, bottom in gates(design))


def turrets(rows):
    return [(x, y) for y in range(-HALF_Y, HALF_Y + 1) for x in range(-HALF_X, HALF_X + 1)
            if cell_at(rows, x, y) == "L"]


def shot(rows, at, steps, gone):
    """Whether a turret, turned by that many steps, sees the submarine at `at` first in its line."""
    dx, dy = TURRET_FACINGS[steps % len(TURRET_FACINGS)]
    for x, y in turrets(rows):
        while True:
            x, y = x + dx, y + dy
            if (x, y) == at:
                return True
            if not (-HALF_X <= x <= HALF_X and -HALF_Y <= y <= HALF_Y):
                break
            if cell_at(rows, x, y) not in ".SB" and (x, y) not in gone:
                break
    return False


def check_chain(level):
    count = len(level["sections"])
    for index, design in enumerate(level["sections"]):
        _, found = parse_section(design)
        first, last = index == 0, index == count - 1
        wants = {"S": 1 if first else 0, "N": 0 if first else 1, "B": 1 if last else 0, "E": 0 if last else 1}
        for kind, number in wants.items():
            if len(found[kind]) != number:
                raise SystemExit(f"minedive_sections: level {level_key(level)}: section {design} as its "
                                 f"{index + 1}. of {count} needs {number} of {kind}")


def blocked(rows, x, y, gone=frozenset()):
    if not (-HALF_X <= x <= HALF_X and -HALF_Y <= y <= HALF_Y):
        return True
    cell = cell_at(rows, x, y)
    return cell in "#|NL" or cell == "W" and (x, y) not in gone


def deadly(rows, x, y, gone=frozenset()):
    cell = cell_at(rows, x, y)
    return cell == "H" or cell == "M" and (x, y) not in gone


def play_move(rows, x, y, move, design, gone=frozenset()):
    """Where one command leaves the submarine, currents included; None if it sinks. A blocked move
    is a wait. `gone` holds the cracked rocks and mines that depth charges have done away with."""
    dx, dy = MOVES[move]
    seen = set()
    while True:
        nx, ny = x + dx, y + dy
        if blocked(rows, nx, ny, gone):
            return x, y
        if deadly(rows, nx, ny, gone):
            return None
        x, y = nx, ny
        cell = cell_at(rows, x, y)
        if cell not in CURRENTS:
            return x, y
        if (x, y) in seen:
            raise SystemExit(f"minedive_sections: section {design} has a loop of currents at {x}, {y}")
        seen.add((x, y))
        dx, dy = CURRENTS[cell]


def blast(rows, x, y, gone):
    """What a depth charge dropped at (x, y) does away with."""
    reached = {(x + dx, y + dy) for dx, dy in AROUND if -HALF_X <= x + dx <= HALF_X and -HALF_Y <= y + dy <= HALF_Y}
    return gone | frozenset(at for at in reached if cell_at(rows, *at) in "WM")


def solve_section(design, start, is_last, attack):
    rows, found = parse_section(design)
    goal = found["B"][0] if is_last else found["E"][0]
    period = (GATE_PERIOD if gates(design) else 1) * (len(TURRET_FACINGS) if turrets(rows) else 1)
    if turrets(rows) and any(cell in CURRENTS for row in rows for cell in row):
        raise SystemExit(f"minedive_sections: section {design}: a turret aims as a step's moves end, "
                         "which a current would outlast")
    first = (start, frozenset(), 0)
    queue, came, counted = deque([first]), {first: None}, {first: 0}
    while queue:
        state = queue.popleft()
        at, gone, phase = state
        if at == goal:
            break
        taken = counted[state] + 1
        later = taken % period
        steps = [(move, (play_move(rows, *at, move, design, gone), gone, later)) for move in MOVES]
        if period > 1:
            steps.append(("WAIT", (at, gone, later)))
        if attack:
            steps.append(("ATTACK", (at, blast(rows, *at, gone), later)))
        for move, after in steps:
            if after[0] is None or after in came or after[:2] == state[:2] and period == 1:
                continue
            if struck(design, after[0], taken) or shot(rows, after[0], taken, after[1]):
                continue
            counted[after] = taken
            came[after] = (state, move)
            queue.append(after)
    else:
        raise SystemExit(f"minedive_sections: section {design} has no way from {start} to {goal}")
    path = []
    while came[state]:
        state, move = came[state]
        path.append(move)
    return list(reversed(path))


def solve(level):
    """The level's commands, section by section, each cut into executions of the engaged slots."""
    runs = []
    for index, design in enumerate(level["sections"]):
        _, found = parse_section(design)
        start = found["S"][0] if index == 0 else (found["N"][0][0] + 1, found["N"][0][1])
        moves = solve_section(design, start, index == len(level["sections"]) - 1, uses_attack(level))
        engaged = level["engaged"]
        runs.append([moves[at:at + engaged] for at in range(0, len(moves), engaged)])
    return runs


def uses_attack(level):
    """Depth charges are offered in a level with cracked rocks, and only there."""
    return any("W" in "".join(SECTION_DESIGNS[design]) for design in level["sections"])


def execution_count(level):
    return sum(len(section) for section in solve(level))


def levels(clues):
    found = [dict(TRAINING, area=0, id=0, num=0, clue="None", tutorial=True)]
    for index, chain in enumerate(CHALLENGES):
        found.append(dict(chain, area=1, id=index, num=index + 1, clue="None"))
    for index, clue in enumerate(clues):
        chain = MISSION_CHAINS[index % len(MISSION_CHAINS)]
        found.append(dict(chain, area=2, id=index, num=clue["num"], clue=clue["name"]))
    return found


def level_key(level):
    return f"{level['area']}-{level['id']}"


def scene_name(level, index):
    return f"QVRX_MINEDIVE_{level['area']}_{level['id']}_Section{index + 1}"


def rock_shapes(rows, design):
    ends = {(x, end) for x, top, bottom in gates(design) for end in (top + 1, bottom - 1)}
    shapes = []
    for y in range(-HALF_Y, HALF_Y + 1):
        for x in range(-HALF_X, HALF_X + 1):
            if cell_at(rows, x, y) in "#|" and (x, y) not in ends:
                shade = ROCK_SHADES[(x * 3 + y) % len(ROCK_SHADES)]
                shapes.append({"box": [0.98, 0.98, 0.9], "round": 0.2, "at": [x, y, 0], "color": shade})
    for x in range(-HALF_X, HALF_X + 1):
        shapes.append({"box": [0.98, 0.98, 0.9], "round": 0.2, "at": [x, HALF_Y + 1, 0], "color": "slate"})
        shapes.append({"box": [0.98, 0.98, 0.9], "round": 0.2, "at": [x, -HALF_Y - 1, 0], "color": "sand-20"})
    return shapes


def plants(rows):
    """Seaweed and coral in the open cells along the sea floor, a few, by the cell's place."""
    shapes = []
    for x in range(-HALF_X + 1, HALF_X):
        if cell_at(rows, x, -HALF_Y) != "." or (x * 7) % 3:
            continue
        if x % 2:
            shapes.append({"tube": [[x, -HALF_Y - 0.45, 0.2], [x + 0.1, -HALF_Y - 0.1, 0.2], [x - 0.05, -HALF_Y + 0.2, 0.2]],
                           "radius": [0.07, 0.03], "color": "leaf", "sway": 0.5})
        else:
            shapes.append({"ball": [0.18, 0.12, 0.12], "at": [x, -HALF_Y - 0.38, 0.2], "color": "pink", "lumpy": 0.04})
    return shapes


def section_scene(name, level, index, design):
    rows, found = parse_section(design)
    children = [
        {"name": "Water", "position": [0, 0, 1.2], "components": {"MeshRenderer": {"mesh": {"shapes": [
            {"quad": [WIDTH + 30, HEIGHT + 10], "color": ["navy", "water-10"], "glow": 1}]}}}},
        {"name": "Grid", "position": [0, 0, 0.9], "components": {"MeshRenderer": {"mesh": {"shapes": [
            {"quad": [WIDTH - 2.1, HEIGHT - 0.1], "color": "water/25", "glow": 1}]}}}},
        {"name": "Rocks", "components": {"MeshRenderer": {"mesh": {"shapes": rock_shapes(rows, design) + plants(rows)}}}},
    ]
    solid = []
    for y in range(-HALF_Y - 1, HALF_Y + 2):
        for x in range(-HALF_X, HALF_X + 1):
            edge = y in (HALF_Y + 1, -HALF_Y - 1)
            if edge or cell_at(rows, x, y) in "#|":
                solid.append({"name": f"Rock {x} {y}", "position": [x, y, 0],
                              "components": {"BoxCollider2D": {"size": [0.9, 0.9]}, "Dudu.Minedive.Wall": {}}})
    children.append({"name": "Rock Colliders", "children": solid})
    for y in range(-HALF_Y, HALF_Y + 1):
        for x in range(-HALF_X, HALF_X + 1):
            cell = cell_at(rows, x, y)
            place = [x, y, 0]
            if cell == "M":
                children.append({"name": f"Mine {x} {y}", "from": f"{PIECES}/mine", "position": place})
            elif cell == "H":
                children.append({"name": f"Hidden Mine {x} {y}", "from": f"{PIECES}/hidden_mine", "position": place})
            elif cell == "L":
                children.append({"name": f"Missile Launcher {x} {y}", "from": f"{PIECES}/launcher", "position": place,
                                 "children": [{"name": "Turret", "rotation": [0, 0, TURRET_TURN]}]})
            elif cell == "W":
                children.append({"name": f"Cracked Rock {x} {y}", "from": f"{PIECES}/cracked_rock", "position": place})
            elif cell in CURRENTS:
                children.append({"name": f"WaterCurrent {x} {y}", "from": f"{PIECES}/current", "position": place,
                                 "rotation": [0, 0, CURRENT_TURN[cell]]})
            elif cell == "B":
                children.append({"name": "Beacon", "from": f"{PIECES}/beacon", "position": place})
            elif cell == "S":
                children.append({"name": "Start", "position": place})
            elif cell == "N":
                children.append({"name": "Entry Door", "from": f"{PIECES}/entry_door", "position": place})
                children.append({"name": "Start", "position": [x + 1, y, 0]})
            elif cell == "E":
                children.append({"name": "Exit Door", "from": f"{PIECES}/exit_door", "position": place})
                children.append({"name": "Next Section", "from": f"{PIECES}/next_section", "position": [x + 2, y, 0]})
    for x, top, bottom in gates(design):
        length = top - bottom + 1
        reach = (length + 1) / 2
        children.append({"name": f"Forcefield Gate {x} {top}", "position": [x, (top + bottom) / 2, 0],
                         "components": {"Dudu.Minedive.ForcefieldGate": {
                             "LaserRayLineTemplate": f"{PIECES}/gate_beam", "startBlock": "./Top", "endBlock": "./Bottom",
                             "raysTransform": "./Rays", "chargeStart": GATE_CHARGE_START, "maxCharge": GATE_MAX_CHARGE},
                             "BoxCollider2D": {"size": [0.9, length], "isTrigger": True}},
                         "children": [{"name": "Top", "from": f"{PIECES}/gate_block", "position": [0, reach, 0]},
                                      {"name": "Bottom", "from": f"{PIECES}/gate_block", "position": [0, -reach, 0],
                                       "rotation": [0, 0, 180]},
                                      {"name": "Rays"}]})
    container = {"startLocationTransform": "./Start"}
    if found["N"]:
        container["entryDoor"] = "./Entry Door"
    if found["E"]:
        container["exitDoor"] = "./Exit Door"
    section = {"name": "Section", "components": {"Dudu.Minedive.MinediveSceneContainer": container},
               "children": children}
    return (f"# Section {index + 1} of the submarine level {level_key(level)}: {design}.\n"
            f"name: {name}\nobjects:\n  - {json.dumps(section, ensure_ascii=False)}\n")


def asset(all_levels):
    areas = [{"id": 0, "name": "Training", "filePath": "", "hasClues": False, "hasResultRewards": False, "levels": []},
             {"id": 1, "name": "Challenges", "filePath": "", "hasClues": False, "hasResultRewards": True, "levels": []},
             {"id": 2, "name": "Missions", "filePath": "", "hasClues": True, "hasResultRewards": False, "levels": []}]
    for level in all_levels:
        tutorial = bool(level.get("tutorial"))
        name = "Training" if tutorial else (f"Challenge {level['num']}" if level["area"] == 1 else f"Mission {level['num']}")
        best = execution_count(level)
        bands = [] if tutorial else [{"executeCount": best + extra, "stars": stars} for extra, stars in BAND_STEPS]
        areas[level["area"]]["levels"].append({
            "id": level["id"], "name": name, "clueName": level["clue"],
            "sections": [{"sceneName": scene_name(level, index)} for index in range(len(level["sections"]))],
            "engagedSlotCount": level["engaged"], "bufferSlotLength": level["buffer"],
            "sonarTotal": level["sonar"], "attemptTotal": 3, "isTutorial": tutorial,
            "showInfoLabels": tutorial or level["area"] == 1 and level["id"] == 0,
            "commandTypes": ["LEFT", "RIGHT", "UP", "DOWN", "WAIT"] + (["ATTACK"] if uses_attack(level) else []),
            "resultRewards": bands})
    lines = ["class: Dudu.Minedive.MinediveDataAsset", "areas:"]
    lines += [f"  - {json.dumps(area)}" for area in areas]
    return "\n".join(lines) + "\n"


def badge(name, picture, colour):
    return (f"# The {name} family's badge on a submarine's tower.\nname: {name} Badge\n"
            f"components: {{MeshRenderer: {{mesh: {{shapes: [{{cylinder: [0.16, 0.04], turn: [90, 0, 0], color: \"{colour}\"}}, "
            f"{{torus: [0.16, 0.02], turn: [90, 0, 0], color: white}}, {{quad: 0.24, at: [0, 0, -0.03], turn: [0, 180, 0], texture: \"emoji:{picture}\"}}]}}}}}}\n")


def game_levels(root):
    import runpy
    missions = runpy.run_path(str(root / "tools/generators/missions.py"))
    sections = missions["read_list"]((root / missions["CLUES"]).read_text())
    clues = missions["read_clues"](sections["clues"], missions["read_places"](sections["places"]))
    dives = sorted((clue for clue in clues if clue["game"] == "submarine"), key=lambda clue: clue["num"])
    return levels(dives), missions["BRANCHES"]


def generate(root):
    all_levels, branches = game_levels(root)
    for level in all_levels:
        check_chain(level)
        for index, design in enumerate(level["sections"]):
            yield (f"{SECTIONS}/{scene_name(level, index)}.scene.yaml",
                   section_scene(scene_name(level, index), level, index, design))
        solve(level)
    yield f"{ASSET}.asset.yaml", asset(all_levels)
    for branch, (name, picture, colour) in branches.items():
        yield f"{FOLDER}/badges/{branch.lower()}.template.yaml", badge(name, picture, colour)
