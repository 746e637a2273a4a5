"""Builds the mission hub's collection from its list: the hub's data asset, a small and a large icon
for each entry, a postcard of each place and the badges of the family branches.

The list's form is at the top of missions_clues.txt. Each game's missions award the same number of
entries, and every entry has a place, a game and a branch that exist.
"""

import json
import math
import re
import runpy

CLUES = "tools/generators/missions_clues.txt"
ASSET = "minigames/missions/hub/vantrix_data"
GAMES = {"codebreak": ("CODE_BREAK", "Code Break"), "laser": ("MISSION_LASER", "Laser Room"),
         "submarine": ("MINE_DIVE", "Mine Dive")}
CHALLENGE_LEVELS = 3
CLUE_TOTAL = 39
BRANCHES = {"SELWIC": ("Selwic", "🦉", "#6C63D9"), "DRAVOSKA": ("Dravoska", "🐺", "#3FB6D9"),
            "PELLION": ("Pellion", "🦅", "#FF8A3D"), "BRUNDT": ("Brundt", "🐻", "#7BCB5C"),
            "ASHCOMBE": ("Ashcombe", "🦊", "#E5484D")}


def camel_case(name):
    return "".join(word[:1].upper() + word[1:] for word in name.split(" ") if word)


def read_list(text):
    sections, current = {}, None
    for number, line in enumerate(text.splitlines(), 1):
        line = "" if line.lstrip().startswith("#") else line.strip()
        if not line:
            continue
        if match := re.fullmatch(r"== *(\w+)", line):
            current = sections.setdefault(match[1], [])
        elif current is None:
            raise SystemExit(f"{CLUES}:{number}: start a section with '== name' first")
        else:
            current.append((number, [part.strip() for part in line.split("|")]))
    return sections


def read_places(lines):
    places = {}
    for number, parts in lines:
        if len(parts) != 4 or len(parts[3].split()) != 2:
            raise SystemExit(f"{CLUES}:{number}: a place has a city, country, file and two colours")
        city, country, file_name, colours = parts
        places[city] = {"city": city, "country": country, "file": file_name, "colours": colours.split()}
    return places


def read_clues(lines, places):
    clues = []
    for number, parts in lines:
        if len(parts) != 8:
            raise SystemExit(f"{CLUES}:{number}: a clue has eight parts")
        num, name, picture, title, place, game, branch, info = parts
        if place not in places or game not in GAMES or branch not in BRANCHES:
            raise SystemExit(f"{CLUES}:{number}: unknown place, game or branch")
        clues.append({"num": int(num), "name": name, "picture": picture, "title": title,
                      "place": places[place], "game": game, "branch": branch, "info": info})
    if len(clues) != CLUE_TOTAL or sorted(clue["num"] for clue in clues) != list(range(1, CLUE_TOTAL + 1)):
        raise SystemExit(f"{CLUES}: the collection has the numbers 1 to {CLUE_TOTAL}, once each")
    counts = {game: sum(clue["game"] == game for clue in clues) for game in GAMES}
    if len(set(counts.values())) != 1:
        raise SystemExit(f"{CLUES}: each game awards as many clues as the others: {counts}")
    return clues


def asset(clues):
    lines = ["class: Dudu.Vantrix.VantrixDataAsset", "clues:"]
    for clue in clues:
        entry = {"num": clue["num"], "name": clue["name"], "iconFileName": camel_case(clue["name"]),
                 "info": clue["info"], "title": clue["title"], "city": clue["place"]["city"],
                 "country": clue["place"]["country"], "countryFileName": clue["place"]["file"],
                 "gameType": GAMES[clue["game"]][0], "branchType": clue["branch"]}
        lines.append(f"  - {json.dumps(entry, ensure_ascii=False)}")
    lines.append("games:")
    for game_type, name in GAMES.values():
        lines.append(f"  - {json.dumps({'gameType': game_type, 'name': name, 'challengeLevelTotal': CHALLENGE_LEVELS})}")
    lines.append("familyBranches:")
    for branch, (name, _, _) in BRANCHES.items():
        lines.append(f"  - {json.dumps({'branchType': branch, 'name': name})}")
    return "\n".join(lines) + "\n"


def icon(name, picture, size, glow):
    children = ""
    if glow:
        children = ("children:\n"
                    "  - name: glow\n"
                    f"    rect: {{anchor: fill, margin: -{size // 5}}}\n"
                    "    components: {Image: {color: gold/50, radius: 999, takesPointer: false}}\n"
                    "  - name: Picture\n"
                    "    rect: {anchor: fill}\n"
                    f"    components: {{Image: {{sprite: \"emoji:{picture}\", keepAspect: true, takesPointer: false}}}}\n")
        return (f"name: {name}\nrect: {{size: [{size}, {size}]}}\n{children}")
    return (f"name: {name}\nrect: {{size: [{size}, {size}]}}\n"
            f"components: {{Image: {{sprite: \"emoji:{picture}\", keepAspect: true, takesPointer: false}}}}\n")


def postcard(place):
    sky, ground = place["colours"]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="480" height="320" viewBox="0 0 480 320">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{sky}"/><stop offset="1" stop-color="#FFF8E7"/>
    </linearGradient>
  </defs>
  <rect width="480" height="320" rx="24" fill="url(#sky)"/>
  <circle cx="392" cy="70" r="34" fill="#FFC933"/>
  <ellipse cx="120" cy="300" rx="220" ry="90" fill="{ground}"/>
  <ellipse cx="380" cy="310" rx="200" ry="80" fill="{ground}" opacity="0.8"/>
  <path d="M60 92 q20 -20 40 0 q20 -18 36 4 z" fill="#FFFFFF" opacity="0.9"/>
  <path d="M250 60 q16 -16 32 0 q18 -14 30 4 z" fill="#FFFFFF" opacity="0.8"/>
  <rect x="8" y="8" width="464" height="304" rx="20" fill="none" stroke="#FFFFFF" stroke-width="8"/>
</svg>
"""


def branch_badge(name, picture, colour, size):
    return (f"name: {name}\nrect: {{size: [{size}, {size}]}}\n"
            f"components: {{Image: {{color: \"{colour}\", radius: 999, outline: 4, outlineColor: white, takesPointer: false}}}}\n"
            "children:\n"
            f"  - {{name: Picture, rect: {{anchor: fill, margin: {size // 6}}}, components: {{Image: {{sprite: \"emoji:{picture}\", keepAspect: true, takesPointer: false}}}}}}\n")


CODEBREAK_ASSET = "minigames/missions/codebreak/codebreak_data"
# Stars for the part of the code filled, best first.
CODEBREAK_TIERS = [{"progress": 1.0, "stars": 3}, {"progress": 0.8, "stars": 2}, {"progress": 0.5, "stars": 1}]


def codebreak_level(id_, name, phrase, seed, clue="None", tutorial=False, random_codes=False, symbols=False):
    letters = len({letter for letter in phrase if letter.isalpha()})
    if any(character.isdigit() for character in phrase):
        raise SystemExit(f"{CLUES}: a phrase has no digits, which would read as codes: {phrase}")
    return {"id": id_, "name": name, "clueName": clue, "label": phrase,
            "encryptOption": "RANDOM_ALPHA" if random_codes else "MATCHED_ALPHA",
            "symbolType": "SYMBOLS" if symbols else "NUMBERS", "colorsUsed": 4 if symbols else 0,
            "placedChars": 2 if tutorial else min(3, letters // 4), "extraChars": 2 if tutorial else 4,
            "seed": 1000 + 17 * id_ + len(phrase), "placedCharsIncludeVowels": tutorial,
            "mistakesTotal": 5, "isTutorial": tutorial, "resultRewards": [] if tutorial else CODEBREAK_TIERS}


def codebreak_asset(lines, clues):
    by_num = {clue["num"]: clue for clue in clues}
    training, challenges, missions = [], [], []
    for number, parts in lines:
        if len(parts) != 2:
            raise SystemExit(f"{CLUES}:{number}: a code-breaking line has a kind and a phrase")
        kind, phrase = parts
        if kind == "training":
            training.append(codebreak_level(len(training), "Training", phrase, 0, tutorial=True))
        elif kind == "challenge":
            # The last challenge draws its codes as coloured symbols.
            challenges.append(codebreak_level(len(challenges), f"Challenge {len(challenges) + 1}", phrase, 0,
                                              random_codes=True, symbols=len(challenges) == 2))
        elif kind.isdigit() and by_num.get(int(kind), {}).get("game") == "codebreak":
            clue = by_num[int(kind)]
            missions.append(codebreak_level(len(missions), f"Mission {clue['num']}", phrase, 0, clue=clue["name"],
                                            random_codes=len(missions) % 2 == 1))
        else:
            raise SystemExit(f"{CLUES}:{number}: a code-breaking phrase is training, challenge or the "
                             "number of one of the game's clues")
    if len(challenges) != CHALLENGE_LEVELS:
        raise SystemExit(f"{CLUES}: the code-breaking game has {CHALLENGE_LEVELS} challenges")
    if len(missions) != sum(clue["game"] == "codebreak" for clue in clues):
        raise SystemExit(f"{CLUES}: each of the code-breaking game's clues has a phrase")
    areas = [{"id": 0, "name": "Training", "hasClues": False, "hasResultRewards": False, "levels": training},
             {"id": 1, "name": "Challenges", "hasClues": False, "hasResultRewards": True, "levels": challenges},
             {"id": 2, "name": "Missions", "hasClues": True, "hasResultRewards": False, "levels": missions}]
    lines = ["class: Dudu.Codebreak.CodebreakDataAsset", "clueWaitTime: 60", "areas:"]
    lines += [f"  - {json.dumps(area)}" for area in areas]
    return "\n".join(lines) + "\n"


SYMBOL_FOLDER = "minigames/missions/codebreak/symbols"


def symbol_shapes():
    """Twenty-six white shapes: polygons and stars of three to eight corners, filled and hollow,
    and a disc and a ring."""
    def polygon(corners, inner=None, radius=44, turn=-90):
        points = []
        steps = corners * (2 if inner else 1)
        for step in range(steps):
            reach = radius if not inner or step % 2 == 0 else inner
            angle = math.radians(turn + 360 * step / steps)
            points.append(f"{50 + reach * math.cos(angle):.1f},{50 + reach * math.sin(angle):.1f}")
        return " ".join(points)
    shapes = []
    for corners in range(3, 9):
        shapes.append(f'<polygon points="{polygon(corners)}"/>')
    for corners in range(4, 10):
        shapes.append(f'<polygon points="{polygon(corners, inner=20)}"/>')
    for corners in range(3, 9):
        shapes.append(f'<path fill-rule="evenodd" d="M{polygon(corners)}Z M{polygon(corners, radius=24)}Z"/>')
    for corners in range(4, 10):
        shapes.append(f'<path fill-rule="evenodd" d="M{polygon(corners, inner=20)}Z M{polygon(corners, inner=9, radius=22)}Z"/>')
    shapes.append('<circle cx="50" cy="50" r="42"/>')
    shapes.append('<path fill-rule="evenodd" d="M50,8 a42,42 0 1,0 0.1,0 Z M50,30 a20,20 0 1,0 0.1,0 Z"/>')
    return shapes


def symbol_svg(shape):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
            f'<g fill="#FFFFFF">{shape}</g></svg>\n')


def symbol(number):
    return (f"name: Symbol {number}\nrect: {{anchor: fill, margin: 10}}\n"
            "components: {Dudu.Codebreak.CodebreakSymbolIcon: {iconImage: ./Icon, glowImage: ./Glow}}\n"
            "children:\n  - {name: Glow, rect: {anchor: fill, margin: 2}, "
            "components: {Image: {color: white, radius: 999, hollow: true, outline: 6, takesPointer: false}}}\n"
            f"  - {{name: Icon, rect: {{anchor: fill, margin: 14}}, "
            f"components: {{Image: {{sprite: {SYMBOL_FOLDER}/shape_{number}, keepAspect: true, takesPointer: false}}}}}}\n")


MISSION_CHAPTER = 2
BRIEFINGS = {"laser": "Guide the droid past the lasers to the terminal and upload the files.",
             "codebreak": "Crack the secret code before the alarm goes off.",
             "submarine": "Steer the submarine through the mines to the beacon."}


def mission_chapter(clues):
    """The briefing before each daily mission, with the photo of its place, and the last words."""
    lines = [f"chapter {MISSION_CHAPTER} Daily Missions", "events: Align 0, ShowPhoto 1", ""]
    for clue in clues:
        place = clue["place"]
        lines += [f"== Clue {clue['num']} Start", "  before Align id=0",
                  f"Mr. Quellan: Agent, your mission takes you to {place['city']} in {place['country']}.",
                  f"  after ShowPhoto id={clue['num']}",
                  f"Mr. Quellan: Clue number {clue['num']} is hidden there. {BRIEFINGS[clue['game']]}",
                  "Mr. Quellan: Good luck, agent. The agency is counting on you!", ""]
    lines += ["== All Clues Collected Start", "  before Align id=0",
              "Mr. Quellan: Agent, you have found every single clue. The mystery is solved!",
              "Mr. Quellan: You can still play any mission you like. The agency is proud of you!", ""]
    return "\n".join(lines)


def generate(root):
    sections = read_list((root / CLUES).read_text())
    places = read_places(sections["places"])
    clues = read_clues(sections["clues"], places)
    yield f"{ASSET}.asset.yaml", asset(clues)
    yield f"{CODEBREAK_ASSET}.asset.yaml", codebreak_asset(sections["codebreak"], clues)
    for number, shape in enumerate(symbol_shapes(), 1):
        yield f"{SYMBOL_FOLDER}/shape_{number}.svg", symbol_svg(shape)
        yield f"{SYMBOL_FOLDER}/symbol_{number}.template.yaml", symbol(number)
    for clue in clues:
        name = camel_case(clue["name"])
        yield f"Vantrix/Clues/{name}.template.yaml", icon(name, clue["picture"], 96, False)
        yield f"Vantrix/Clues/{name}Large.template.yaml", icon(name + "Large", clue["picture"], 220, True)
    for place in places.values():
        yield f"Vantrix/Locations/{place['file']}.svg", postcard(place)
    stories = runpy.run_path(str(root / "tools/generators/stories.py"))
    chapter = stories["compile_script"](mission_chapter(clues), "missions_clues.txt")
    yield f"{stories['FOLDER']}/story_{MISSION_CHAPTER}.json", json.dumps(chapter, indent=1, ensure_ascii=False)
    for name, picture, colour in BRANCHES.values():
        yield f"Vantrix/Branches/{name}FamilyBranchHudIcon.template.yaml", branch_badge(name, picture, colour, 72)
        yield f"Vantrix/Branches/{name}FamilyBranchInfoIcon.template.yaml", branch_badge(name, picture, colour, 120)
