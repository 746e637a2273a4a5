"""Builds the traps and stones game's levels from its word list: the data asset with the levels and
their medals, and one content scene for each level, with its map of letter stones and its pits.

Each word is checked: it can be spelled along the stones that are offered, and no right pick leads
to a dead end. The word list's form is at the top of traps_and_stones_words.txt.
"""

import json
import random
import re

WORDS = "tools/generators/traps_and_stones_words.txt"
FOLDER = "minigames/traps_and_stones/levels"
ASSET = "minigames/traps_and_stones/game_data"
DIFFICULTIES = {"easy": ("EASY", 2, 5, 1), "medium": ("MEDIUM", 3, 4, 2), "hard": ("HARD", 3, 3, 2)}
LEVELS = 10
STONE_TEMPLATE = "minigames/traps_and_stones/letter_stone"
SCENE_STONE_TEMPLATE = "minigames/traps_and_stones/scene_stone"
LETTER_STEP = 2.1
ROWS = (-1.7, 0.0, 1.7)
AREA_SPACING = 30
LEDGE = 2.6
STONE_STEP = 2.2
WALK = 3.5
ALPHABET = "abcdefghijklmnopqrstuvwxyz"
LOOK_ALIKES = {"b": "dp", "d": "bq", "p": "bq", "q": "pg", "m": "nw", "n": "mh", "u": "vn", "v": "uw",
               "e": "ac", "a": "eo", "o": "ac", "i": "lj", "l": "it", "c": "eo", "s": "zc", "g": "qj"}


class WordError(Exception):
    pass


def read_words(text):
    """The sections of the list, each a list of (word, clue type, clue pieces)."""
    sections, current = {}, None
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if match := re.fullmatch(r"== *(\w+)", line):
            current = sections.setdefault(match[1], [])
        elif current is None:
            raise SystemExit(f"{WORDS}:{number}: start a section with '== name' first")
        else:
            try:
                current.append(read_clue(line))
            except WordError as fault:
                raise SystemExit(f"{WORDS}:{number}: {fault}")
    return sections


def piece(text, format_type="DEFAULT", new_line=False):
    return {"text": text, "isNewLine": new_line, "isNewContainer": False, "formatType": format_type}


def text_pieces(text, new_line=False):
    """Plain text with *loud* words and (a hint)."""
    pieces = []
    for part in re.split(r"(\*[^*]+\*|\([^)]+\))", text):
        part = part.strip()
        if not part:
            continue
        if part.startswith("*"):
            pieces.append(piece(part.strip("*"), "EMPHASISED", new_line))
        elif part.startswith("("):
            pieces.append(piece(part.strip("()"), "HINT", new_line))
        else:
            pieces.append(piece(part, "DEFAULT", new_line))
        new_line = False
    return pieces


def read_clue(line):
    if match := re.fullmatch(r"(.*)\[(\w+)\](.*)", line):
        before, word, after = match[1].strip(), match[2].lower(), match[3].strip()
        pieces = ([piece(before)] if before else []) + [piece(word, "HIDDEN")]
        pieces += [piece(after)] if after else []
        return word, "FILL_GAPS", pieces
    word, _, clue = line.partition(":")
    if not clue:
        raise WordError("a clue is 'word: text', 'part + part: text' or a line with [word] in it")
    parts = [part.strip().lower() for part in word.split("+")]
    if len(parts) > 1:
        pieces = [piece(part, "EMPHASISED", index > 0) for index, part in enumerate(parts)]
        pieces.append(piece(clue.strip(), "HINT"))
        return "".join(parts), "CRYPTIC", pieces
    return parts[0], "DEFAULT", text_pieces(clue.strip())


def decoy_letters(expected, count, rng, hard):
    pool = [letter for letter in (LOOK_ALIKES.get(expected, "") if hard else "") if letter != expected]
    pool += [letter for letter in rng.sample(ALPHABET, len(ALPHABET)) if letter != expected and letter not in pool]
    return pool[:count]


def lay_out_word(word, decoys, rng, hard):
    """The stones of one word: (name, letter, x, y, next names), and the names to start from."""
    columns = []
    for index, letter in enumerate(word):
        rows = rng.sample(ROWS, len(ROWS))
        right = {"name": f"L{index}", "letter": letter, "row": rows[0], "next": []}
        wrong = [{"name": f"D{index}{chr(97 + k)}", "letter": other, "row": rows[1 + k], "next": []}
                 for k, other in enumerate(decoy_letters(letter, decoys, rng, hard))]
        columns.append((right, wrong))
    for (right, _), (following, wrong) in zip(columns, columns[1:]):
        choices = [following["name"]] + [stone["name"] for stone in wrong]
        right["next"] = rng.sample(choices, len(choices))
    start = [columns[0][0]["name"]] + [stone["name"] for stone in columns[0][1]]
    stones = []
    middle = (len(word) - 1) / 2
    for index, (right, wrong) in enumerate(columns):
        for stone in [right] + wrong:
            stones.append({**stone, "x": round((index - middle) * LETTER_STEP, 2)})
    return stones, rng.sample(start, len(start))


def check_word(word, stones, start):
    """Every path of right picks spells the word, and none of them runs out of stones."""
    by_name = {stone["name"]: stone for stone in stones}

    def is_right(stone, index):
        return stone["letter"] == word[index] and (index == len(word) - 1 or stone["next"])

    def walk(offered, index, used):
        right = [name for name in offered if name not in used and is_right(by_name[name], index)]
        if not right:
            raise WordError(f"'{word}' cannot be spelled past letter {index + 1}")
        for name in right:
            if index < len(word) - 1:
                walk(by_name[name]["next"], index + 1, used | {name})

    walk(start, 0, frozenset())


def ref(zone, name):
    return f"$W{zone}{name}"


def map_area(index, word, clue_type, pieces, stones, start):
    children = [{"name": "Start", "position": [-11, 0, 0]}, {"name": "End", "position": [11, 0, 0]}]
    for stone in stones:
        children.append({
            "name": f"W{index}{stone['name']}", "from": STONE_TEMPLATE, "letter": stone["letter"].upper(),
            "position": [stone["x"], stone["row"], 0],
            "components": {"TrapsAndStones.MapLetterStone": {
                "connectedLetters": [ref(index, name) for name in stone["next"]]}}})
    return {
        "name": f"Area{index}", "position": [index * AREA_SPACING, 0, 0],
        "components": {"TrapsAndStones.MapWordArea": {
            "word": word, "clueType": clue_type, "clueMessages": pieces, "index": index,
            "startLetters": [ref(index, name) for name in start],
            "startZoneTransform": "./Start", "endZoneTransform": "./End"}},
        "children": children}


def point(name, x, kind):
    return {"name": name, "position": [round(x, 2), 0, 0],
            "components": {"TrapsAndStones.SceneMovementLocation": {"locationType": kind}}}


def ledge(name, left, right):
    return {"name": name, "from": "minigames/traps_and_stones/ledge", "position": [round((left + right) / 2, 2), 0, 0],
            "set": {"Ground/SpriteRenderer.size": [round(right - left, 2), 2.3]}}


def zone(index, word, x, rng):
    stones, points = [], [point(f"Z{index}Start", x, "START")]
    for letter_index in range(len(word)):
        stone_x = x + LEDGE + letter_index * STONE_STEP
        stones.append({"name": f"Z{index}Stone{letter_index}", "from": SCENE_STONE_TEMPLATE,
                       "position": [round(stone_x, 2), 0, 0]})
        points.append(point(f"Z{index}Step{letter_index}", stone_x, "STONE"))
    end = x + LEDGE + (len(word) - 1) * STONE_STEP + LEDGE
    points.append(point(f"Z{index}End", end, "END"))
    flowers = [{"from": "minigames/traps_and_stones/flower", "position": [round(x - 1.2, 2), 0, 0.1],
                "icon": rng.choice(["emoji:🌼", "emoji:🌷", "emoji:🍄", "emoji:🌻"])}]
    return {
        "name": f"Zone{index}",
        "components": {"TrapsAndStones.SceneAreaZone": {
            "stones": [f"$Z{index}Stone{k}" for k in range(len(word))],
            "movementLocations": [f"${p['name']}" for p in points]}},
        "children": points + stones + flowers}, end


def scene_content(name, words, markers, rng, decoys, hard):
    areas, zones, ledges, x = [], [], [], 0.0
    left = -30.0
    for index, (word, clue_type, pieces) in enumerate(words):
        stones, start = lay_out_word(word, decoys, rng, hard)
        check_word(word, stones, start)
        areas.append(map_area(index, word, clue_type, pieces, stones, start))
        found, end = zone(index, word, x, rng)
        zones.append(found)
        if index == 0:
            first_end = end
        ledges.append(ledge(f"Ledge{index}", left, x + 1.1))
        left = end - 1.1
        x = end + WALK
    final = point("Finish", x, "END")
    ledges.append(ledge(f"Ledge{len(words)}", left, x + 30))
    places = {"first": first_end + 1.6, "finish": x}
    extras = [{"name": name, "position": [round(places[anchor] + offset, 2), height, 0],
               "components": {"TrapsAndStones.SceneCharacterLocation": {}}}
              for name, anchor, offset, height in markers]
    goal = {"from": "minigames/traps_and_stones/goal", "position": [round(x + 6, 2), 0, 0.2]}
    environment = {
        "name": "Scene Environment", "position": [0, 1.6, 0],
        "components": {"TrapsAndStones.SceneEnvironment": {
            "zones": [f"$Zone{index}" for index in range(len(words))], "contentTransform": "./Content",
            "positionOffset": [0, 0, 0]}, "Dudu.MotionManager": {}},
        "children": [{"name": "Content", "children": [
            {"from": "minigames/traps_and_stones/pit", "position": [round(x / 2, 2), 0, 0.5],
             "set": {"Dark/SpriteRenderer.size": [round(x + 80, 2), 2.3], "Rim/SpriteRenderer.size": [round(x + 80, 2), 0.6]}},
            *ledges, *zones, final, goal, *extras]}]}
    board = {
        "name": "Map", "position": [0, -3.4, 0],
        "components": {"TrapsAndStones.Map": {"contentTransform": "./Content",
                                              "wordAreas": [f"$Area{index}" for index in range(len(words))]},
                       "Dudu.MotionManager": {}},
        "children": [{"name": "Content", "children": areas}]}
    return {"name": name, "objects": [{"name": "Scene Content", "children": [board, environment]}]}


def trap_markers(num, is_tutorial):
    markers = []
    if is_tutorial or num in (1, 3, 6, 10):
        markers.append(("TrapStartLocation", "first", 0, 0))
    if num == 10:
        markers.append(("TrapJumpFromHoleStartLocation", "finish", 3, -3))
        markers.append(("TrapJumpFromHoleEndLocation", "finish", 4, 0))
    return markers


def level(id_, num, name, scene, attempts, difficulty, tutorial=False):
    return {"isEnabled": True, "isTutorial": tutorial, "hasResultRewards": not tutorial, "id": id_, "num": num,
            "name": name, "sceneName": scene, "attemptTotal": attempts, "difficulty": difficulty}


def generate(root):
    sections = read_words((root / WORDS).read_text())
    levels, rewards, files = [], {}, []
    rng = random.Random(22)
    tutorial = sections["tutorial"]
    files.append(("TQ_Tutorial", tutorial, trap_markers(0, True), 1, False))
    levels.append(level(0, 0, "Tutorial", "TQ_Tutorial", 5, "NONE", tutorial=True))
    for key, (difficulty, per_level, attempts, decoys) in DIFFICULTIES.items():
        words = list(sections[key])
        for id_ in range(LEVELS):
            count = per_level + (1 if id_ == LEVELS - 1 else 0)
            if len(words) < count:
                raise SystemExit(f"{WORDS}: the {key} words run out at level {id_ + 1}")
            chosen, words = words[:count], words[count:]
            scene = f"TQ_{difficulty.title()}_{id_ + 1:02}"
            files.append((scene, chosen, trap_markers(id_ + 1, False), decoys, key == "hard"))
            levels.append(level(id_, id_ + 1, f"Level {id_ + 1:02}", scene, attempts, difficulty))
            rewards.setdefault(id_, []).append({"difficulty": difficulty, "medals": 1 + list(DIFFICULTIES).index(key)})
        if words:
            raise SystemExit(f"{WORDS}: {len(words)} {key} words are left over")
    for scene, chosen, markers, decoys, hard in files:
        try:
            content = scene_content(scene, chosen, markers, rng, decoys, hard)
        except WordError as fault:
            raise SystemExit(f"{WORDS}: {fault}")
        objects = "".join(f"  - {json.dumps(root, ensure_ascii=False)}\n" for root in content["objects"])
        yield f"{FOLDER}/{scene}.scene.yaml", f"name: {scene}\nobjects:\n{objects}"
    lines = ["class: TrapsAndStones.VavavARevozsDataAsset", f"sceneFolderPath: {json.dumps(FOLDER + '/{0}')}",
             "levels:"]
    lines += [f"  - {json.dumps(entry)}" for entry in levels]
    lines.append("levelRewards:")
    lines += [f"  - {json.dumps({'levelId': id_, 'items': items})}" for id_, items in sorted(rewards.items())]
    yield f"{ASSET}.asset.yaml", "\n".join(lines) + "\n"
