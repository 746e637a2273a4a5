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


def sprite_of(picture):
    """A clue's picture: a drawn sprite named by its path, as the dragon brand's figures, or an
    emoji."""
    return picture if "/" in picture else f"emoji:{picture}"


def icon(name, picture, size, glow):
    children = ""
    if glow:
        children = ("children:\n"
                    "  - name: glow\n"
                    f"    rect: {{anchor: fill, margin: -{size // 5}}}\n"
                    "    components: {Image: {color: gold/50, radius: 999, takesPointer: false}}\n"
                    "  - name: Picture\n"
                    "    rect: {anchor: fill}\n"
                    f"    components: {{Image: {{sprite: \"{sprite_of(picture)}\", keepAspect: true, takesPointer: false}}}}\n")
        return (f"name: {name}\nrect: {{size: [{size}, {size}]}}\n{children}")
    return (f"name: {name}\nrect: {{size: [{size}, {size}]}}\n"
            f"components: {{Image: {{sprite: \"{sprite_of(picture)}\", keepAspect: true, takesPointer: false}}}}\n")


def _hills(ground, far="#FFFFFF"):
    return (f'<ellipse cx="120" cy="300" rx="220" ry="90" fill="{ground}"/>'
            f'<ellipse cx="380" cy="310" rx="200" ry="80" fill="{ground}" opacity="0.8"/>')


def _sea(colour, top=230):
    return (f'<rect x="0" y="{top}" width="480" height="{320 - top}" fill="{colour}"/>'
            + "".join(f'<path d="M{x} {top + 22 + 18 * (x // 120 % 2)} q12 -8 24 0" stroke="#FFFFFF" '
                      f'stroke-width="4" fill="none" opacity="0.7" stroke-linecap="round"/>'
                      for x in range(30, 460, 90)))


def _sun(x=392, y=70):
    return f'<circle cx="{x}" cy="{y}" r="34" fill="#FFC933"/><circle cx="{x}" cy="{y}" r="44" fill="#FFC933" opacity="0.3"/>'


def _cloud(x, y, scale=1):
    return (f'<g transform="translate({x} {y}) scale({scale})" fill="#FFFFFF" opacity="0.92">'
            '<ellipse cx="0" cy="0" rx="30" ry="16"/><ellipse cx="22" cy="-10" rx="22" ry="18"/>'
            '<ellipse cx="44" cy="2" rx="26" ry="14"/></g>')


def _pine(x, y, size=1, colour="#3E8A32"):
    return (f'<g transform="translate({x} {y}) scale({size})"><rect x="-4" y="-6" width="8" height="14" fill="#8A5A3A"/>'
            f'<path d="M0 -60 L22 -6 L-22 -6 Z" fill="{colour}"/><path d="M0 -78 L16 -34 L-16 -34 Z" fill="{colour}"/></g>')


def _house(x, y, wall, roof, width=70, height=50, lit=False):
    window = "#FFE27A" if lit else "#8FD6FF"
    return (f'<rect x="{x}" y="{y - height}" width="{width}" height="{height}" fill="{wall}"/>'
            f'<path d="M{x - 8} {y - height} L{x + width / 2} {y - height - 34} L{x + width + 8} {y - height} Z" fill="{roof}"/>'
            f'<rect x="{x + 10}" y="{y - height + 12}" width="16" height="16" rx="3" fill="{window}"/>'
            f'<rect x="{x + width - 26}" y="{y - height + 12}" width="16" height="16" rx="3" fill="{window}"/>'
            f'<rect x="{x + width / 2 - 8}" y="{y - 24}" width="16" height="24" rx="4" fill="{roof}"/>')


def _castle(ground):
    towers = "".join(f'<rect x="{x}" y="150" width="50" height="120" fill="#B9B4C9"/>'
                     + "".join(f'<rect x="{x + c}" y="138" width="12" height="14" fill="#B9B4C9"/>' for c in (0, 19, 38))
                     for x in (120, 310))
    return (_sun() + _cloud(60, 80) + _hills(ground)
            + '<rect x="150" y="190" width="190" height="90" fill="#CFCADD"/>'
            + towers
            + '<rect x="215" y="90" width="60" height="150" fill="#A9A3BD"/>'
            + '<path d="M205 92 L245 40 L285 92 Z" fill="#6C63D9"/>'
            + '<circle cx="245" cy="130" r="22" fill="#FFF8E7" stroke="#33305A" stroke-width="4"/>'
            + '<path d="M245 130 L245 114 M245 130 L257 136" stroke="#33305A" stroke-width="4" stroke-linecap="round"/>'
            + '<path d="M225 280 v-40 a20 20 0 0 1 40 0 v40 Z" fill="#6B4A3A"/>')


def _harbour(ground):
    return (_sun(90, 70) + _cloud(250, 70) + _sea("#3FB6D9", 220)
            + '<path d="M330 230 L350 90 L380 90 L400 230 Z" fill="#FFFFFF"/>'
            + '<path d="M337 180 L393 180 L397 205 L333 205 Z M345 120 L385 120 L388 145 L342 145 Z" fill="#E5484D"/>'
            + '<rect x="344" y="70" width="42" height="22" rx="4" fill="#FFC933"/><path d="M338 72 L365 48 L392 72 Z" fill="#E5484D"/>'
            + f'<rect x="300" y="226" width="180" height="20" fill="{ground}"/>'
            + '<path d="M90 250 L190 250 L175 272 L105 272 Z" fill="#B0478F"/><rect x="136" y="170" width="6" height="80" fill="#6B4A3A"/>'
            + '<path d="M142 174 L142 244 L186 244 Z" fill="#FFF8E7"/><path d="M136 180 L136 240 L100 240 Z" fill="#FFF8E7" opacity="0.9"/>')


def _falls(ground):
    stripes = "".join(f'<rect x="{x}" y="70" width="10" height="180" rx="5" fill="#FFFFFF" opacity="0.55"/>' for x in (205, 228, 252))
    return (_sun() + _cloud(70, 60)
            + '<path d="M0 80 L160 60 L200 70 L200 320 L0 320 Z" fill="#8C7B6B"/>'
            + '<path d="M280 70 L330 56 L480 90 L480 320 L280 320 Z" fill="#9C8B7A"/>'
            + '<rect x="196" y="66" width="88" height="200" fill="#5FC6EA"/>' + stripes
            + '<ellipse cx="240" cy="270" rx="150" ry="34" fill="#3FB6D9"/>'
            + '<ellipse cx="240" cy="258" rx="70" ry="14" fill="#FFFFFF" opacity="0.7"/>'
            + f'<path d="M0 62 L160 44 L200 66 L0 92 Z M280 66 L330 50 L480 80 L480 100 L280 80 Z" fill="{ground}"/>'
            + _pine(60, 70, 0.7) + _pine(420, 96, 0.7))


def _manor(ground):
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#FFFFFF"/>' for x, y in ((60, 40), (140, 70), (300, 30), (420, 60), (220, 55)))
    return (stars + '<circle cx="400" cy="70" r="28" fill="#FFF3C4"/><circle cx="412" cy="62" r="24" fill="#C9B8FF"/>'
            + _hills(ground)
            + '<rect x="130" y="140" width="220" height="130" fill="#7A6A9C"/>'
            + '<path d="M120 142 L240 80 L360 142 Z" fill="#4A3F6B"/>'
            + '<rect x="170" y="110" width="14" height="40" fill="#4A3F6B"/><rect x="300" y="110" width="14" height="40" fill="#4A3F6B"/>'
            + "".join(f'<rect x="{x}" y="{y}" width="26" height="30" rx="10" fill="#FFE27A"/>'
                      for x in (150, 200, 254, 304) for y in (160, 210) if not (x == 200 and y == 210) and not (x == 254 and y == 210))
            + '<path d="M222 270 v-44 a18 18 0 0 1 36 0 v44 Z" fill="#33305A"/>'
            + _pine(70, 270, 1, "#4E6B3A") + _pine(420, 276, 1.1, "#4E6B3A"))


def _beach(ground):
    return (_sun(90, 70) + _cloud(300, 60) + _sea("#3FB6D9", 190)
            + '<path d="M0 240 Q240 200 480 250 L480 320 L0 320 Z" fill="#F4DDA0"/>'
            + '<path d="M330 270 Q320 190 350 130" stroke="#8A5A3A" stroke-width="12" fill="none" stroke-linecap="round"/>'
            + "".join(f'<path d="M350 130 q{dx} {dy} {2 * dx} {dy + 20}" stroke="#3E8A32" stroke-width="12" fill="none" stroke-linecap="round"/>'
                      for dx, dy in ((30, -20), (-30, -20), (36, 6), (-36, 6)))
            + '<circle cx="344" cy="140" r="8" fill="#8A5A3A"/><circle cx="358" cy="142" r="8" fill="#8A5A3A"/>'
            + '<path d="M120 200 L120 280" stroke="#FFFFFF" stroke-width="6"/>'
            + '<path d="M60 206 Q120 150 180 206 Z" fill="#E5484D"/><path d="M100 206 Q120 160 140 206 Z" fill="#FFFFFF"/>'
            + '<ellipse cx="210" cy="282" rx="40" ry="10" fill="#FF8A3D"/>')


def _peaks(ground):
    flakes = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#FFFFFF"/>' for x, y in ((40, 60), (110, 120), (200, 40), (330, 90), (440, 50), (270, 140)))
    return ('<path d="M-20 290 L120 90 L260 290 Z" fill="#8FA3C8"/><path d="M120 90 L158 144 L134 136 L120 152 L104 134 L84 142 Z" fill="#FFFFFF"/>'
            + '<path d="M160 290 L330 60 L500 290 Z" fill="#7B8FB8"/><path d="M330 60 L376 122 L350 112 L330 130 L312 112 L286 122 Z" fill="#FFFFFF"/>'
            + '<rect x="0" y="262" width="480" height="58" fill="#FFFFFF"/>'
            + _pine(60, 280, 0.9, "#2F6B4A") + _pine(110, 290, 0.7, "#2F6B4A") + _pine(400, 286, 0.9, "#2F6B4A") + flakes)


def _gate(ground):
    return (_sun() + _cloud(60, 60) + _hills(ground)
            + '<rect x="110" y="130" width="260" height="150" fill="#E0A070"/>'
            + '<path d="M190 280 v-80 a50 50 0 0 1 100 0 v80 Z" fill="#6B4A3A"/>'
            + '<rect x="90" y="110" width="60" height="170" fill="#D08A5A"/><rect x="330" y="110" width="60" height="170" fill="#D08A5A"/>'
            + '<path d="M84 112 Q120 50 156 112 Z M324 112 Q360 50 396 112 Z" fill="#4FB59A"/>'
            + '<path d="M200 132 Q240 70 280 132 Z" fill="#4FB59A"/>'
            + '<circle cx="120" cy="58" r="6" fill="#FFC933"/><circle cx="360" cy="58" r="6" fill="#FFC933"/>'
            + "".join(f'<rect x="{x}" y="150" width="16" height="24" rx="6" fill="#6B4A3A"/>' for x in (112, 352)))


def _lanterns(ground):
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#FFFFFF"/>' for x, y in ((40, 50), (120, 30), (210, 70), (320, 40), (450, 90), (260, 20)))
    lights = "".join(f'<g><rect x="{x - 9}" y="{y - 14}" width="18" height="24" rx="6" fill="#FF8A3D"/>'
                     f'<circle cx="{x}" cy="{y - 2}" r="18" fill="#FFC933" opacity="0.35"/>'
                     f'<ellipse cx="{x}" cy="{y + 30}" rx="10" ry="3" fill="#FFC933" opacity="0.6"/></g>'
                     for x, y in ((90, 210), (170, 240), (260, 200), (350, 250), (420, 215)))
    return (stars + '<circle cx="380" cy="70" r="30" fill="#FFF3C4"/>'
            + '<path d="M0 180 L60 150 L110 180 L170 140 L230 180 Z" fill="#1F3358"/>'
            + '<rect x="0" y="180" width="480" height="140" fill="#1E6E9A"/>' + lights
            + '<path d="M300 180 L480 180 L480 160 L300 160 Z" fill="#2A2F4A"/>')


def _pebbles(ground):
    pebbles = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6:.0f}" fill="{c}"/>'
                      for x, y, r, c in ((40, 290, 16, "#B8B8B8"), (100, 300, 12, "#9AA5A8"), (170, 286, 18, "#CFCFCF"),
                                          (250, 300, 14, "#A0A0A0"), (320, 290, 20, "#BDBDBD"), (400, 300, 12, "#9AA5A8"),
                                          (450, 286, 15, "#C8C8C8")))
    return (_cloud(80, 70) + _cloud(300, 50, 1.3) + _sea("#6FA8C0", 200)
            + '<path d="M0 250 Q240 230 480 260 L480 320 L0 320 Z" fill="#D8D2C4"/>' + pebbles
            + _house(40, 250, "#FFFFFF", "#5A6B78", 70, 46) + _house(150, 248, "#F4DDA0", "#5A6B78", 60, 40)
            + _house(370, 252, "#FFD38A", "#5A6B78", 70, 46))


def _windmills(ground):
    def mill(x, y, size):
        blades = "".join(f'<rect x="-6" y="-56" width="12" height="56" rx="5" fill="#6C63D9" transform="rotate({a})"/>' for a in (20, 110, 200, 290))
        return (f'<g transform="translate({x} {y}) scale({size})"><path d="M-16 0 L-10 -80 L10 -80 L16 0 Z" fill="#FFFFFF" stroke="#C9B8A0" stroke-width="3"/>'
                f'<path d="M-14 -78 L0 -98 L14 -78 Z" fill="#E5484D"/><g transform="translate(0 -80)">{blades}'
                '<circle r="7" fill="#33305A"/></g></g>')
    return (_sun() + _cloud(160, 70) + _hills(ground)
            + mill(110, 240, 1.1) + mill(300, 250, 0.9) + mill(400, 236, 0.7)
            + '<path d="M200 60 l16 -22 l16 22 l-16 22 Z" fill="#FF8A3D"/><path d="M216 82 q-10 30 6 60" stroke="#33305A" stroke-width="2" fill="none"/>')


def _bridge(ground):
    return (_sun() + _cloud(80, 60) + _hills(ground)
            + '<path d="M0 240 Q240 220 480 250 L480 320 L0 320 Z" fill="#3FB6D9"/>'
            + '<path d="M60 240 L420 240 L420 200 L60 200 Z" fill="#A9A08F"/>'
            + '<path d="M110 240 a50 44 0 0 1 100 0 Z M270 240 a50 44 0 0 1 100 0 Z" fill="#3FB6D9"/>'
            + '<path d="M60 200 L420 200 L420 190 L60 190 Z" fill="#8C8373"/>'
            + "".join(f'<ellipse cx="{x}" cy="202" rx="18" ry="7" fill="#5FAF4A"/>' for x in (90, 180, 250, 330, 400))
            + _pine(30, 230, 0.8) + _pine(455, 236, 0.8))


def _coral(ground):
    fish = "".join(f'<g transform="translate({x} {y})"><ellipse rx="14" ry="8" fill="{c}"/><path d="M12 0 L24 -8 L24 8 Z" fill="{c}"/>'
                   '<circle cx="-6" cy="-2" r="2" fill="#33305A"/></g>' for x, y, c in ((90, 250, "#FFC933"), (380, 270, "#FF8A3D"), (140, 290, "#E5484D")))
    return (_sun(90, 60) + _cloud(330, 60) + _sea("#3FB6D9", 170)
            + '<path d="M210 320 L230 120 L250 320 Z" fill="#FF9E8A"/><path d="M250 320 L280 170 L300 320 Z" fill="#FF7A8A"/>'
            + '<path d="M170 320 L190 190 L215 320 Z" fill="#FFB38A"/>'
            + '<circle cx="230" cy="118" r="10" fill="#FFF8E7"/>' + fish
            + '<path d="M20 320 q10 -40 0 -60 M40 320 q-8 -30 4 -50" stroke="#3E8A32" stroke-width="6" fill="none"/>')


def _volcano(ground):
    return (_cloud(80, 60) + '<ellipse cx="250" cy="50" rx="60" ry="26" fill="#8A8A8A" opacity="0.7"/>'
            + '<ellipse cx="280" cy="28" rx="40" ry="18" fill="#A0A0A0" opacity="0.6"/>'
            + '<path d="M40 290 L200 100 L280 100 L440 290 Z" fill="#6B3A2E"/>'
            + '<path d="M200 100 L280 100 L264 130 L250 116 L236 140 L222 118 Z" fill="#FF8A3D"/>'
            + '<path d="M238 112 q-10 60 -40 100 M252 116 q14 50 50 80" stroke="#FF8A3D" stroke-width="8" fill="none" stroke-linecap="round"/>'
            + f'<rect x="0" y="280" width="480" height="40" fill="{ground}"/>'
            + '<circle cx="240" cy="96" r="30" fill="#FFC933" opacity="0.35"/>')


# Each place's postcard shows its own landmark.
LANDMARKS = {"marrowick": _castle, "port_saffra": _harbour, "tindle_falls": _falls, "quillmoor": _manor,
             "sunhaven": _beach, "frostpeak": _peaks, "coppergate": _gate, "lanternmouth": _lanterns,
             "pebbleton": _pebbles, "zephyr_reach": _windmills, "mossbridge": _bridge, "coralspire": _coral,
             "emberhold": _volcano}


def postcard(place):
    sky, ground = place["colours"]
    if place["file"] not in LANDMARKS:
        raise SystemExit(f"{CLUES}: the place {place['city']} has no landmark to draw on its postcard")
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="480" height="320" viewBox="0 0 480 320">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{sky}"/><stop offset="1" stop-color="#FFF8E7"/>
    </linearGradient>
  </defs>
  <rect width="480" height="320" rx="24" fill="url(#sky)"/>
  {LANDMARKS[place["file"]](ground)}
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
