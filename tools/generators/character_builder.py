"""Builds the character builder's characters from one parts list each: for every character its
finished look (with the outline of each part to place), the slots of its parts on the machine with
decoys of other characters beside them, its picture in the pipe, its menu card, its name label and
its portrait; then the game's template list and its levels.

A character is drawn from tinted shapes. Each part has an id, a shape, a size, a place on the
character and a turn; the parts marked `place` are those a player puts on the machine, the rest
stand on the character from the start.
"""

import json

FOLDER = "minigames/vornash/character_builder/characters"
ART = "minigames/vornash/character_builder/art"
TEMPLATES = "minigames/vornash/character_builder/templates"
ASSET = "minigames/vornash/character_builder/game_data"
NAMESPACE = "Vornash.How2Make"

SHAPES = {
    "circle": "shapes/circle",
    "square": "shapes/square",
    "rounded": f"{ART}/rounded",
    "triangle": f"{ART}/triangle",
    "half": f"{ART}/half",
    "drop": f"{ART}/drop",
}

# The machine's slots, in the machine's own space: four down each side of the character.
SLOTS = [(-8.2, 4.8), (-8.2, 1.6), (-8.2, -1.6), (-8.2, -4.8),
         (8.2, 4.8), (8.2, 1.6), (8.2, -1.6), (8.2, -4.8)]
# Each slot's pad, and the room within it that a resting part may take, border and turn included.
PAD = (3.4, 2.9)
ROOM = (3.1, 2.6)
# The drop area around the character.
HIT_AREA = (8.4, 10.4)
# Drawn around a resting part.
BORDER = 0.22
# Degrees that a part may start turned away.
TURN = [18, 40]

# type, name, file, icon, colour; then the parts: id, shape, size, place, turn, colour, order,
# whether the player places it.
CHARACTERS = [
    ("LIL_NUBBIN", "Li'l Nubbin", "lil_nubbin", "🟣", "#9B6BDF", [
        ("body", "circle", (4.2, 4.0), (0, -0.8), 0, "#9B6BDF", 2, False),
        ("belly", "circle", (2.4, 2.0), (0, -1.4), 0, "#D9C3FF", 3, False),
        ("eyes", "rounded", (2.2, 0.9), (0, 0.2), 0, "white", 4, False),
        ("pupils", "rounded", (1.4, 0.45), (0, 0.15), 0, "#33305A", 5, False),
        ("ears", "triangle", (3.4, 1.6), (0, 1.7), 0, "#7B4BC8", 1, True),
        ("tail", "drop", (1.0, 2.2), (2.5, -1.6), -40, "#7B4BC8", 1, True),
        ("feet", "rounded", (3.4, 0.8), (0, -2.9), 0, "#FF8A3D", 1, True),
    ]),
    ("VORNASH", "Vornash", "vornash", "🐶", "#C98A4B", [
        ("body", "rounded", (3.2, 3.2), (0, -1.8), 0, "#C98A4B", 2, False),
        ("head", "circle", (3.4, 3.0), (0, 1.2), 0, "#D9A066", 3, False),
        ("snout", "circle", (1.6, 1.1), (0, 0.6), 0, "#F4DDA0", 4, False),
        ("ears", "drop", (4.6, 1.8), (0, 1.5), 0, "#8B5A2B", 1, True),
        ("hat", "half", (2.6, 1.2), (0, 3.0), 0, "#3F6FD9", 5, True),
        ("collar", "rounded", (2.6, 0.5), (0, -0.3), 0, "#E5484D", 5, True),
        ("tail", "drop", (0.8, 1.8), (2.0, -2.0), -30, "#8B5A2B", 1, True),
    ]),
    ("NUBBIN", "Nubbin", "nubbin", "🟢", "#5CB85C", [
        ("body", "circle", (4.8, 4.6), (0, -0.6), 0, "#5CB85C", 2, False),
        ("eyes", "rounded", (2.6, 1.0), (0, 0.6), 0, "white", 4, False),
        ("pupils", "rounded", (1.6, 0.5), (0, 0.55), 0, "#33305A", 5, False),
        ("horns", "triangle", (3.2, 1.4), (0, 2.2), 0, "#FFC933", 1, True),
        ("mouth", "half", (1.6, 0.7), (0, -0.9), 180, "#E5484D", 5, True),
        ("arms", "rounded", (6.4, 0.8), (0, -1.0), 0, "#3E8E3E", 1, True),
        ("feet", "rounded", (3.6, 0.9), (0, -3.1), 0, "#3E8E3E", 1, True),
    ]),
    ("COMMANDER_CRUMPET", "Commander Crumpet", "commander_crumpet", "🎖️", "#E0B070", [
        ("body", "rounded", (3.6, 4.2), (0, -1.4), 0, "#3F6FD9", 2, False),
        ("head", "circle", (3.0, 3.0), (0, 1.8), 0, "#F2C79B", 3, False),
        ("cap", "half", (3.2, 1.4), (0, 3.3), 0, "#26469A", 5, True),
        ("moustache", "rounded", (2.2, 0.5), (0, 1.3), 0, "#8B5A2B", 5, True),
        ("medal", "circle", (0.9, 0.9), (0.9, -0.4), 0, "#FFC933", 4, True),
        ("boots", "rounded", (3.4, 0.9), (0, -3.8), 0, "#33305A", 1, True),
        ("cape", "triangle", (4.6, 3.6), (0, -1.2), 0, "#E5484D", 1, True),
    ]),
    ("CHIEF", "Chief", "chief", "👮", "#26469A", [
        ("body", "rounded", (3.8, 4.0), (0, -1.5), 0, "#26469A", 2, False),
        ("head", "circle", (2.9, 2.9), (0, 1.6), 0, "#E8B98F", 3, False),
        ("hat", "rounded", (3.2, 1.2), (0, 3.1), 0, "#33305A", 5, True),
        ("badge", "triangle", (1.0, 1.0), (-0.9, -0.6), 180, "#FFC933", 4, True),
        ("tie", "triangle", (0.7, 1.6), (0, -1.0), 180, "#E5484D", 4, True),
        ("whistle", "circle", (0.6, 0.6), (1.6, 0.6), 0, "#C0C0C0", 5, True),
        ("belt", "rounded", (3.9, 0.5), (0, -3.0), 0, "#8B5A2B", 4, True),
    ]),
    ("BLOATFIN", "Bloatfin", "bloatfin", "🐡", "#FFC933", [
        ("body", "circle", (4.6, 4.4), (0, 0), 0, "#FFC933", 2, False),
        ("eye", "circle", (1.0, 1.0), (-0.9, 0.6), 0, "white", 4, False),
        ("pupil", "circle", (0.5, 0.5), (-0.9, 0.6), 0, "#33305A", 5, False),
        ("tail", "triangle", (2.0, 2.0), (3.0, 0), 90, "#FF8A3D", 1, True),
        ("fin", "half", (2.0, 1.0), (0, 2.5), 0, "#FF8A3D", 1, True),
        ("lips", "circle", (0.9, 0.6), (-2.1, -0.4), 0, "#E5484D", 5, True),
        ("spikes", "triangle", (3.6, 1.0), (0, -2.6), 180, "#C98A4B", 1, True),
    ]),
    ("BRISTLECAP", "The Bristlecap", "bristlecap", "🦔", "#8B5A2B", [
        ("body", "circle", (4.4, 3.6), (0, -0.8), 0, "#8B5A2B", 2, False),
        ("face", "circle", (2.4, 2.2), (-0.8, -0.4), 0, "#F4DDA0", 3, False),
        ("nose", "circle", (0.6, 0.6), (-1.8, -0.3), 0, "#33305A", 5, False),
        ("cap", "half", (3.0, 1.4), (0.2, 1.6), 0, "#E5484D", 5, True),
        ("spines", "triangle", (4.6, 2.0), (0.6, 1.1), 0, "#5A3A1B", 1, True),
        ("feet", "rounded", (3.2, 0.8), (0, -2.8), 0, "#5A3A1B", 1, True),
        ("bag", "rounded", (1.4, 1.6), (2.0, -1.2), 0, "#5CB85C", 4, True),
    ]),
    ("TABBET", "Tabbet", "tabbet", "🐱", "#FF8A3D", [
        ("body", "rounded", (3.2, 3.6), (0, -1.6), 0, "#FF8A3D", 2, False),
        ("head", "circle", (3.2, 2.8), (0, 1.2), 0, "#FFA867", 3, False),
        ("eyes", "rounded", (2.0, 0.8), (0, 1.4), 0, "#5CB85C", 4, False),
        ("ears", "triangle", (3.4, 1.4), (0, 2.8), 0, "#E06A1D", 1, True),
        ("bow", "rounded", (1.8, 0.7), (0, -0.1), 0, "#3FB6D9", 5, True),
        ("tail", "drop", (0.9, 2.8), (2.2, -1.4), -20, "#E06A1D", 1, True),
        ("whiskers", "rounded", (3.6, 0.25), (0, 0.7), 0, "white", 5, True),
    ]),
    ("SPARKBOLT", "Sparkbolt", "sparkbolt", "🤖", "#A8B4C8", [
        ("body", "square", (3.6, 3.6), (0, -1.6), 0, "#A8B4C8", 2, False),
        ("head", "rounded", (3.0, 2.4), (0, 1.5), 0, "#C8D2E0", 3, False),
        ("visor", "rounded", (2.2, 0.8), (0, 1.6), 0, "#3FB6D9", 4, False),
        ("antenna", "triangle", (0.7, 1.6), (0, 3.4), 0, "#E5484D", 1, True),
        ("bolt", "triangle", (1.2, 1.8), (0, -1.4), 180, "#FFC933", 4, True),
        ("arms", "rounded", (6.2, 0.7), (0, -1.0), 0, "#6C7A90", 1, True),
        ("wheels", "rounded", (3.4, 1.0), (0, -3.8), 0, "#33305A", 1, True),
    ]),
    ("TUPPET", "Tuppet", "tuppet", "🐦", "#3FB6D9", [
        ("body", "circle", (3.8, 4.2), (0, -0.8), 0, "#3FB6D9", 2, False),
        ("belly", "circle", (2.2, 2.6), (0, -1.3), 0, "#FFF8E7", 3, False),
        ("eyes", "rounded", (2.0, 0.8), (0, 0.8), 0, "#33305A", 4, False),
        ("beak", "triangle", (1.0, 0.9), (0, 0.0), 180, "#FFC933", 5, True),
        ("crest", "drop", (1.0, 1.8), (0, 2.4), 0, "#6C63D9", 1, True),
        ("wings", "drop", (5.4, 2.0), (0, -0.6), 0, "#2A8DB0", 1, True),
        ("feet", "rounded", (2.6, 0.6), (0, -3.1), 0, "#FF8A3D", 1, True),
    ]),
]

# id, character, parts to place, decoys, turned parts (0 for all), turns, unlocked by, targets
# (3 stars, 2, 1), seed.
LEVELS = [
    (0, "LIL_NUBBIN", ["tail", "ears", "feet"], 1, 0, False, "NONE", (85, 70, 50), 0),
    (1, "VORNASH", ["hat", "ears", "collar"], 2, 0, False, "NONE", (85, 70, 50), 0),
    (2, "NUBBIN", ["horns", "mouth", "arms", "feet"], 2, 1, True, "LIL_NUBBIN", (85, 70, 50), 0),
    (3, "COMMANDER_CRUMPET", ["cap", "moustache", "medal", "boots"], 3, 2, True, "VORNASH",
     (85, 70, 50), 0),
    (4, "CHIEF", ["hat", "badge", "tie", "belt"], 3, 2, True, "NUBBIN", (88, 72, 52), 0),
    (5, "BLOATFIN", ["tail", "fin", "lips", "spikes"], 3, 3, True, "COMMANDER_CRUMPET",
     (88, 72, 52), 0),
    (6, "BRISTLECAP", ["cap", "spines", "feet", "bag"], 3, 3, True, "CHIEF", (90, 75, 55), 0),
    (7, "TABBET", ["ears", "bow", "tail", "whiskers"], 4, 0, True, "BLOATFIN", (90, 75, 55), 0),
    (8, "SPARKBOLT", ["antenna", "bolt", "arms", "wheels"], 4, 0, True, "BRISTLECAP",
     (90, 75, 55), 0),
    (9, "TUPPET", ["beak", "crest", "wings", "feet"], 4, 0, True, "TABBET", (90, 75, 55), 0),
]
# The demonstration: Li'l Nubbin's tail alone, laid out the same each time. It is a tutorial
# level, as the first one is, so that the workshop's stories show the way, with the pointer that
# drags the tail onto its outline.
DEMO = (20, "LIL_NUBBIN", ["tail"], 0, 0, False, "NONE", (85, 70, 50), 7)

RESULT_LINES = {
    "PERFECT": "Wow, that's me! Every piece is just right!",
    "GOOD": "Pretty close! A few pieces are a little off, though.",
    "BAD": "Hmm, that doesn't look much like me. Shall we try again?",
}


def yaml(value):
    return json.dumps(value, ensure_ascii=False)


def character(type_name):
    for entry in CHARACTERS:
        if entry[0] == type_name:
            return entry
    raise SystemExit(f"character_builder.py: no character {type_name}")


# The shapes drawn in one colour each, so that a sprite keeps its colour at a plain white tint.
PAINTED = f"{ART}/painted"
SVG_SHAPES = {
    "circle": (200, 200, '<circle cx="100" cy="100" r="100" fill="{}"/>'),
    "square": (200, 200, '<rect width="200" height="200" fill="{}"/>'),
    "rounded": (200, 200, '<rect width="200" height="200" rx="60" ry="60" fill="{}"/>'),
    "triangle": (200, 200, '<path d="M100 8 Q108 8 113 18 L194 176 Q200 192 184 192 L16 192 '
                           'Q0 192 6 176 L87 18 Q92 8 100 8 Z" fill="{}"/>'),
    "half": (200, 100, '<path d="M0 100 A100 100 0 0 1 200 100 Z" fill="{}"/>'),
    "drop": (100, 200, '<path d="M50 0 C62 50 100 100 100 150 A50 50 0 0 1 0 150 C0 100 38 50 '
                       '50 0 Z" fill="{}"/>'),
}


def painted_name(shape, colour):
    return f"{shape}_{colour.lstrip('#').lower()}"


def painted(shape, colour):
    return f"{PAINTED}/{painted_name(shape, colour)}"


def svg(shape, colour):
    width, height, body = SVG_SHAPES[shape]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  {body.format(colour)}\n</svg>\n')


def sprite(shape, size, colour, order, layer="Default"):
    """A part's picture: the shape painted in its colour."""
    return (f"SpriteRenderer: {{sprite: {painted(shape, colour)}, size: [{size[0]}, {size[1]}], "
            f"sortingLayer: {layer}, sortingOrder: {order}}}")


def tinted(shape, size, colour, order, layer="Default"):
    """A plain white shape in a colour of the moment: borders, pads and hints."""
    return (f"SpriteRenderer: {{sprite: {SHAPES[shape]}, size: [{size[0]}, {size[1]}], "
            f"color: {yaml(colour)}, sortingLayer: {layer}, sortingOrder: {order}}}")


def part_address(file, part_id):
    return f"{FOLDER}/{file}_{part_id}"


def outline_lines(parts, indent, with_targets):
    """The parts drawn in their places; the placeable ones are outlines that the check measures."""
    lines = []
    for part_id, shape, size, place, turn, colour, order, placeable in parts:
        components = [sprite(shape, size, colour, order)]
        if placeable and with_targets:
            components.append(f"{NAMESPACE}.TargetPart: {{id: {part_id}}}")
        lines.append(f"{indent}- name: {part_id.title()}")
        lines.append(f"{indent}  position: [{place[0]}, {place[1]}, 0]")
        lines.append(f"{indent}  rotation: [0, 0, {turn}]")
        lines.append(f"{indent}  components: {{{', '.join(components)}}}")
    return lines


def hit_outline():
    """The drop area's corners, round from the bottom left."""
    x, y = HIT_AREA[0] / 2, HIT_AREA[1] / 2
    return "[" + ", ".join(f"[{a}, {b}]" for a, b in ((-x, -y), (x, -y), (x, y), (-x, y))) + "]"


def character_template(entry):
    type_name, name, file, icon, colour, parts = entry
    lines = [
        f"# {name} in the machine: the full look, the guide shown while making, the drop area, the",
        "# hints of where parts go and the parts added. Generated by tools/generators/character_builder.py.",
        f"name: {yaml(name)}",
        "components:",
        f"  {NAMESPACE}.Character:",
        f"    characterType: {type_name}",
        "    previewObject: ./Preview",
        "    guideObject: ./Guide",
        "    partsObject: ./Parts",
        "    hitAreaObject: ./Hit Area",
        "    hintsObject: ./Hints",
        "    currentAnimator: .",
        "  Animator:",
        "    graph:",
        "      states:",
        "        Still: {}",
        "        Show:",
        "          on: Show",
        "          then: Still",
        "          clip: {length: 0.6, tracks: {scale: {0: 0.6, 0.25: 1.15, 0.6: 1, ease: OutBack}}}",
        "children:",
        "  - name: Window",
        f"    components: {{SpriteMask: {{sprite: shapes/square}}}}",
        f"    scale: [{HIT_AREA[0] + 2}, {HIT_AREA[1] + 1}, 1]",
        "  - name: Preview",
        "    children:",
    ]
    lines += outline_lines(parts, "      ", True)
    lines += ["  - name: Guide", "    active: false", "    children:"]
    lines += outline_lines(parts, "      ", True)
    lines += [
        "  - name: Hit Area",
        "    tag: Character",
        "    active: false",
        "    components:",
        f"      BoxCollider2D: {{size: [{HIT_AREA[0]}, {HIT_AREA[1]}], isTrigger: true}}",
        "      # The outline the developer menu turns into the edge; both off, out of play.",
        f"      PolygonCollider2D: {{enabled: false, isTrigger: true, paths: [{hit_outline()}]}}",
        "      EdgeCollider2D: {enabled: false, isTrigger: true}",
        f"      {NAMESPACE}.CharacterHitArea: {{}}",
        "  - {name: Parts}",
        "  - name: Hints",
        "    active: false",
        "    children:",
    ]
    for part_id, shape, size, place, turn, _, _, placeable in parts:
        if not placeable:
            continue
        lines += [
            f"      - name: {part_id.title()} Hint",
            f"        position: [{place[0]}, {place[1]}, 0]",
            f"        rotation: [0, 0, {turn}]",
            f"        components: {{{NAMESPACE}.HintPart: {{id: {part_id}}}}}",
            f"        children: [{{name: Dots, components: {{{tinted(shape, size, 'white/45', 30)}}}}}]",
        ]
    return "\n".join(lines) + "\n"


def part_template(entry, part):
    type_name, name, file, icon, colour, parts = entry
    part_id, shape, size, place, turn, part_colour, order, _ = part
    half_w, half_h = size[0] / 2, size[1] / 2
    box = f"[[[{-half_w}, {-half_h}], [{half_w}, {-half_h}], [{half_w}, {half_h}], [{-half_w}, {half_h}]]]"
    border = (size[0] + 2 * BORDER, size[1] + 2 * BORDER)
    return "\n".join([
        f"# {name}'s {part_id}, as it lies in a slot of the machine and is carried onto the character.",
        f"name: {yaml(f'{name} {part_id.title()}')}",
        "components:",
        "  SortingGroup: {sortingLayer: Foreground, sortingOrder: 110}",
        f"  PolygonCollider2D: {{paths: {box}}}",
        "  Body2D: {bodyType: Kinematic, reportsAllContacts: true}",
        f"  {NAMESPACE}.Part:",
        f"    PreviewTemplate: {part_address(file, part_id)}_ghost",
        f"    angleOffsets: {yaml(TURN)}",
        f"    characterType: {type_name}",
        f"    id: {part_id}",
        "    borderObject: ./Border",
        "children:",
        f"  - {{name: Border, components: {{{tinted(shape, border, 'white', 0)}}}}}",
        f"  - {{name: Art, components: {{{sprite(shape, size, part_colour, 1)}}}}}",
    ]) + "\n"


def ghost_template(entry, part):
    _, name, _, _, _, _ = entry
    part_id, shape, size, _, _, part_colour, _, _ = part
    border = (size[0] + 2 * BORDER, size[1] + 2 * BORDER)
    return "\n".join([
        f"# The grey ghost that {name}'s {part_id} leaves in its slot while it is carried.",
        f"name: {yaml(f'{name} {part_id.title()} Ghost')}",
        "components:",
        "  SortingGroup: {sortingLayer: Foreground, sortingOrder: 105}",
        f"  {NAMESPACE}.PartPreview: {{borderObject: ./Border}}",
        "children:",
        f"  - {{name: Border, components: {{{tinted(shape, border, 'white', 0)}}}}}",
        f"  - {{name: Art, components: {{{sprite(shape, size, part_colour, 1)}}}}}",
    ]) + "\n"


def decoys_for(index):
    """The placeable parts of the two characters after this one: lookalikes for the slots."""
    chosen = []
    for step in (1, 2):
        other = CHARACTERS[(index + step) % len(CHARACTERS)]
        chosen += [(other, part) for part in other[5] if part[7]]
    return chosen


def slots_template(index, entry):
    _, name, file, _, _, parts = entry
    own = [part_address(file, part[0]) for part in parts if part[7]]
    decoys = [part_address(other[2], part[0]) for other, part in decoys_for(index)]
    lines = [
        f"# The machine's slots for making {name}: each may offer any of its parts, and decoys of",
        "# other characters.",
        f"name: {yaml(f'{name} Slots')}",
        "children:",
    ]
    for number, (x, y) in enumerate(SLOTS, 1):
        lines += [
            f"  - name: Slot {number}",
            f"    position: [{x}, {y}, 0]",
            f"    components: {{{NAMESPACE}.PartSlot: {{PartTemplates: {yaml(own + decoys)}, room: {yaml(ROOM)}}}}}",
            f"    children: [{{name: Pad, components: {{{tinted('rounded', PAD, '#FFF8E7/80', -5)}}}}}]",
        ]
    return "\n".join(lines) + "\n"


def card_template(entry):
    type_name, name, file, icon, colour, _ = entry
    return "\n".join([
        f"# {name}'s card on the character menu.",
        f"name: {yaml(f'{name} Card')}",
        f"from: {TEMPLATES}/menu_card",
        "components:",
        f"  {NAMESPACE}.How2MakeCharacterMenuItem: {{characterType: {type_name}}}",
        "set:",
        f"  Available/Picture/Image.sprite: {yaml('emoji:' + icon)}",
        f"  Completed/Picture/Image.sprite: {yaml('emoji:' + icon)}",
        f"  Locked/Picture/Image.sprite: {yaml('emoji:' + icon)}",
        f"  Available/Image.color: {yaml(colour + '+40')}",
        f"  Caption/Text.text: {yaml(name)}",
    ]) + "\n"


def label_template(entry):
    _, name, _, icon, colour, _ = entry
    return "\n".join([
        f"# {name}'s name, as the result and the locked cards show it.",
        f"name: {yaml(f'{name} Label')}",
        f"from: {TEMPLATES}/name_label",
        f"components: {{Image: {{color: {yaml(colour)}}}}}",
        "set:",
        f"  Name/Text.text: {yaml(name)}",
        f"  Icon/Image.sprite: {yaml('emoji:' + icon)}",
    ]) + "\n"


def pipe_template(entry):
    _, name, _, icon, _, _ = entry
    return "\n".join([
        f"# {name} curled up in the transport bubble.",
        f"name: {yaml(f'{name} In The Pipe')}",
        "components:",
        f"  SpriteRenderer: {{sprite: {yaml('emoji:' + icon)}, size: [1.6, 1.6], sortingOrder: 41}}",
        f"  {NAMESPACE}.CharacterBounce: {{scaleXMin: 0.92, scaleXMax: 1.08, scaleYMin: 0.92, scaleYMax: 1.08}}",
    ]) + "\n"


def portrait_template(entry):
    _, name, _, icon, colour, _ = entry
    return "\n".join([
        f"# {name}'s face beside what it says of the result.",
        f"name: {yaml(f'{name} Portrait')}",
        f"from: {TEMPLATES}/portrait",
        f"components: {{Image: {{color: {yaml(colour)}}}}}",
        "set:",
        f"  Face/Image.sprite: {yaml('emoji:' + icon)}",
    ]) + "\n"


def template_manager():
    def items(kind):
        return "\n".join(f"      - {{type: {entry[0]}, Template: {FOLDER}/{entry[2]}{kind}}}"
                         for entry in CHARACTERS)

    return "\n".join([
        "# The templates of each character. Generated by tools/generators/character_builder.py.",
        "name: Templates",
        "components:",
        f"  {NAMESPACE}.How2MakeTemplateManager:",
        f"    RotationTouchHelpMessageTemplate: {TEMPLATES}/rotation_touch_help",
        f"    RotationKeyboardHelpMessageTemplate: {TEMPLATES}/rotation_keys_help",
        "    CharacterPartTemplates:", items("_slots"),
        "    CharacterTemplates:", items(""),
        "    CharacterPipeTemplates:", items("_pipe"),
        "    CharacterMenuOptionTemplates:", items("_card"),
        "    CharacterLabelTemplates:", items("_label"),
    ]) + "\n"


def portraits():
    return [f"{{type: {entry[0]}, Template: {FOLDER}/{entry[2]}_portrait}}" for entry in CHARACTERS]


def level_entry(level, content_mode, tutorial):
    number, type_name, used, decoys, turned, turns, unlocked_by, targets, seed = level
    entry = character(type_name)
    placeable = [part[0] for part in entry[5] if part[7]]
    for part_id in used:
        if part_id not in placeable:
            raise SystemExit(f"character_builder.py: {type_name} has no part {part_id} to place")
    if len(used) + decoys > len(SLOTS):
        raise SystemExit(f"character_builder.py: level {number} needs more slots than the machine has")
    rewards = [{"passTarget": target, "stars": stars} for target, stars in zip(targets, (3, 2, 1))]
    messages = [{"statusType": status, "characterType": type_name, "message": line}
                for status, line in RESULT_LINES.items()]
    record = {
        "id": number, "difficulty": "EASY", "contentMode": content_mode, "num": number + 1,
        "name": f"{number + 1}. {entry[1]}" + (" (demonstration)" if content_mode == "Demo" else ""),
        "isSeedRandomInit": seed != 0, "seededRandom": seed, "characterType": type_name,
        "unlockedByCharacter": unlocked_by, "partsUsed": used, "randomPartTotal": decoys,
        "angleNumLimit": turned, "isAnglesEnabled": turns,
        "hasResultRewards": not tutorial, "resultRewards": rewards, "resultMessages": messages,
        "isTutorial": tutorial,
    }
    return "  - " + yaml(record)


def game_data():
    lines = [
        "# The character builder's levels, one character each. Generated by",
        "# tools/generators/character_builder.py.",
        f"class: {NAMESPACE}.How2MakeDataAsset",
        "levels:",
    ]
    for level in LEVELS:
        lines.append(level_entry(level, "Default", level[0] == 0))
    lines.append(level_entry(DEMO, "Demo", True))
    return "\n".join(lines) + "\n"


def generate(root):
    for index, entry in enumerate(CHARACTERS):
        file = entry[2]
        yield f"{FOLDER}/{file}.template.yaml", character_template(entry)
        yield f"{FOLDER}/{file}_slots.template.yaml", slots_template(index, entry)
        yield f"{FOLDER}/{file}_card.template.yaml", card_template(entry)
        yield f"{FOLDER}/{file}_label.template.yaml", label_template(entry)
        yield f"{FOLDER}/{file}_pipe.template.yaml", pipe_template(entry)
        yield f"{FOLDER}/{file}_portrait.template.yaml", portrait_template(entry)
        for part in entry[5]:
            if part[7]:
                yield f"{part_address(file, part[0])}.template.yaml", part_template(entry, part)
                yield f"{part_address(file, part[0])}_ghost.template.yaml", ghost_template(entry, part)
    colours = {(part[1], part[5]) for entry in CHARACTERS for part in entry[5]}
    for shape, colour in sorted(colours):
        yield f"{PAINTED}/{painted_name(shape, colour)}.svg", svg(shape, colour)
    yield f"{TEMPLATES}/template_list.template.yaml", template_manager()
    yield f"{TEMPLATES}/response_content.template.yaml", (
        "# What a character says of the result, with every speaker's face to choose from.\n"
        f"name: Response\nfrom: {TEMPLATES}/response_base\ncomponents:\n"
        f"  {NAMESPACE}.How2MakeMachineCharacterResponseMessage:\n"
        f"    CharacterTemplates: [{', '.join(portraits())}]\n")
    yield f"{ASSET}.asset.yaml", game_data()
