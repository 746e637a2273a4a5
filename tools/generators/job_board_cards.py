"""Builds the job board's card of each family from the families' list: a card of the family's size
with its portrait, and a place for each sitter and kid kit that the family asks for, in the order
of its two lists. The card's looks are in content/minigames/job_board/cards/card.template.yaml.

Each family has three children, whose portraits it writes too, with the template manager that
lists them: a second card of a family on the board shows another child.

The places stand in a row on the right of the portrait, 160 apart, the sitters in one group and
the kid kits in another; each group's shadow lifts once all its places are filled.
"""

import json
from pathlib import Path

import yaml

DATA = "content/minigames/job_board/game_data.asset.yaml"
FOLDER = "minigames/job_board/cards"
PLACE_STEP = 160
PLACES_LEFT = 180
PORTRAIT_FOLDER = "minigames/job_board/portraits"
# The family's children. The first stands on its card's template; the others are the portraits
# that a second card of the family picks from, so that it never shows the same child as the first.
PORTRAITS = {
    "HOLVERS": ["👶", "👧🏻", "👦🏼"], "QUANTRELLS": ["👧", "👦🏻", "👶🏼"], "DELAVINS": ["🧒", "👧🏽", "👦🏽"],
    "FORTESCAS": ["👦", "🧒🏼", "👧🏼"], "MARBLETONS": ["👶🏽", "👦🏽", "👧🏾"], "ESKELIDES": ["👧🏾", "👦🏾", "👶🏾"],
    "WEXLEY_DORNS": ["🧒🏻", "👦🏼", "👧🏻"], "VALDRINOS": ["👦🏽", "👧🏽", "🧒🏽"], "OSWINDS": ["👧🏼", "🧒🏼", "👶🏻"],
    "GRULLS": ["👦🏿", "👧🏿", "👶🏿"],
}
MANAGER = "minigames/job_board/board/templates"
KINDS = [
    ("preferredCharacters", "Sitters", "job_sitter_slot", "ResourceCharacterSlot", "characterType", "CHARACTER"),
    ("preferredKidKits", "Kid Kits", "job_kit_slot", "ResourceKidKitSlot", "kidKitType", "KID_KIT"),
]


def group(family, kind, first):
    field, title, slot_template, component, type_field, resource = kind
    wanted = family.get(field, [])
    if not wanted:
        return None
    width = PLACE_STEP * len(wanted)
    places = [
        {"name": f"{title} {index + 1}", "from": f"minigames/job_board/board/{slot_template}",
         "position": [PLACE_STEP * index + PLACE_STEP / 2 - width / 2, 0, 0],
         "components": {f"Tullova.{component}": {type_field: kind_type}}}
        for index, kind_type in enumerate(wanted)
    ]
    return {
        "name": title,
        "rect": {"anchor": "left", "pivot": [0, 0.5], "at": [PLACE_STEP * first, 0], "size": [width, 170]},
        "components": {
            "Dudu.MotionManager": {},
            "Tullova.JobItemResourceGroupArea": {
                "filledAudioClip": "minigames/job_board/sounds/group_filled", "resourceType": resource,
                "shadowCanvasGroup": "./Shadow", "contentsTransform": "./Contents"},
        },
        "children": [
            {"name": "Shadow", "rect": {"anchor": "fill", "margin": [-6, 8, -6, -14]},
             "components": {"CanvasGroup": {"alpha": 0.6, "takesPointer": False},
                            "Image": {"color": "ink/20", "radius": 80, "takesPointer": False}}},
            {"name": "Contents", "rect": "fill", "children": places},
        ],
    }


def card(family):
    groups, first = [], 0
    for kind in KINDS:
        made = group(family, kind, first)
        if made:
            groups.append(made)
            first += len(family.get(kind[0], []))
    width, height = family["sizeDelta"]
    fields = {
        "from": f"{FOLDER}/card",
        "name": f"{family['name']} Card",
        "rect": {"size": [width, height]},
        "family": f"The {family['name']}",
        "portrait": f"emoji:{PORTRAITS[family['type']][0]}",
        "set": {"Container/Places": groups},
    }
    header = f"# The {family['name']} family's job card; made from the families' list.\n"
    return header + "".join(f"{key}: {json.dumps(value, ensure_ascii=False)}\n" for key, value in fields.items())


def portrait_id(family_type, index):
    return f"{family_type.lower()}_{index + 1}"


def portrait(family, index, picture):
    return (f"# A child of the {family['name']} family, as its job card shows it.\n"
            f"name: {portrait_id(family['type'], index)}\n"
            "rect: fill\n"
            f"children: [{{name: Picture, from: ui/icon, icon: \"emoji:{picture}\", rect: fill}}]\n")


def template_manager(families):
    items = [{"type": family["type"], "id": portrait_id(family["type"], index),
              "Template": f"{PORTRAIT_FOLDER}/{portrait_id(family['type'], index)}"}
             for family in families for index in range(1, len(PORTRAITS[family["type"]]))]
    return ("# The game's template manager with every family's portraits; made from the families' list.\n"
            "from: minigames/job_board/board/template_manager\n"
            "components:\n"
            "  Tullova.BabysitterHeroesTemplateManager:\n"
            "    FamilyIconTemplates:\n"
            + "".join(f"      - {json.dumps(item, ensure_ascii=False)}\n" for item in items))


def generate(root):
    data = yaml.safe_load((Path(root) / DATA).read_text())
    for family in data["families"]:
        needed = PLACES_LEFT + PLACE_STEP * (len(family.get("preferredCharacters", [])) + len(family.get("preferredKidKits", [])))
        if family["sizeDelta"][0] < needed:
            raise ValueError(f"The {family['name']} family's card is too narrow for its places: {needed} at least")
        yield f"{FOLDER}/{family['type'].lower()}.template.yaml", card(family)
        for index, picture in list(enumerate(PORTRAITS[family["type"]]))[1:]:
            yield f"{PORTRAIT_FOLDER}/{portrait_id(family['type'], index)}.template.yaml", \
                portrait(family, index, picture)
    yield f"{MANAGER}.template.yaml", template_manager(data["families"])
