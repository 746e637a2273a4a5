"""Builds the book fair's shop scenes from a short description of each: the room with its walls,
floor and front fence, the entrance doors in the side walls, the order counters along the back
wall, the book stands, the tills, the robot's flap, the props, and the places where customers
stand about and where the shopkeeper starts.

The shop's inside is 16 m across (x) and 11 m deep (z), its middle at the origin and its back
wall at +z, where the camera looks from -z. Every piece is made to face -z, toward the camera
and the front of the shop, except the doors, which face in from their wall.
"""

import json

FOLDER = "minigames/runafair/shops"
PIECES = "minigames/runafair/shop"
PROPS = "minigames/runafair/props"
HALF_W = 8.0
HALF_D = 5.5
WALL_H = 2.6
WALL_T = 0.3
DOOR_GAP = 2.2
ROBOT_GAP = 1.5
COUNTER_Z = 4.9
SIGNS = {"VORNASH": "emoji:📘", "SKARNEL": "emoji:📕", "GORVANE": "emoji:📗", "BRINKWELL": "emoji:📙"}
CLOTHS = {"VORNASH": "sky", "SKARNEL": "pink", "GORVANE": "lime", "BRINKWELL": "orange"}
PROP_KINDS = {
    "bowl": "bowl", "table": "small_table", "box": "cardboard_box", "bin": "waste_paper_bin",
    "statue": "statue", "vase": "vase", "sign": "sign_stand", "block": "tower_block",
    "ball": "bouncy_ball",
}
BLOCK_COLORS = ["yellow", "pink", "sky", "lime"]

# name, counters (brand, x), stands (brand, x, z), tills (x, z), doors (side, z), robot door x,
# props (kind, x, z), customer spots (x, z), player starts (x, z)
SHOPS = [
    {
        "name": "FAIR_BOOK_Shop_Tutorial",
        "counters": [("VORNASH", -2.0)],
        "stands": [("VORNASH", 2.0, 1.0)],
        "tills": [(-3.5, -2.6)],
        "doors": [("right", -2.2)],
        "robot": None,
        "props": [("table", 6.3, 3.8), ("vase", -6.8, 4.6), ("sign", 6.6, -4.3), ("box", -6.6, -4.4)],
        "spots": [(4.5, 1.5), (-5.5, 1.5)],
        "starts": [(0.0, -1.0)],
    },
    {
        "name": "FAIR_BOOK_Shop_Morning",
        "counters": [("VORNASH", -6.2), ("SKARNEL", -3.8), ("GORVANE", -1.4), ("BRINKWELL", 1.0)],
        "stands": [("VORNASH", -5.0, 0.6), ("SKARNEL", -1.7, 0.6), ("GORVANE", 1.7, 0.6),
                   ("BRINKWELL", 5.0, 0.6)],
        "tills": [(-4.6, -3.0)],
        "doors": [("right", -2.6), ("left", 1.8)],
        "robot": 5.4,
        "props": [("table", 3.3, 4.6), ("bowl", 7.2, -4.6), ("vase", -7.3, -4.7), ("sign", 6.9, 3.6),
                  ("block", 2.6, -4.8), ("ball", 0.5, -4.7)],
        "spots": [(3.4, -2.0), (-0.2, -2.3), (6.3, -0.8), (-7.0, -1.6), (3.2, 2.9)],
        "starts": [(0.0, -1.2), (1.6, -1.6)],
    },
    {
        "name": "FAIR_BOOK_Shop_Afternoon",
        "counters": [("SKARNEL", -6.2), ("VORNASH", -3.8), ("BRINKWELL", -1.4), ("GORVANE", 1.0)],
        "stands": [("GORVANE", -5.2, 1.2), ("VORNASH", -1.8, 0.0), ("SKARNEL", 1.8, 1.2),
                   ("BRINKWELL", 5.2, 0.0)],
        "tills": [(-1.5, -3.0)],
        "doors": [("left", -2.6), ("right", 1.8)],
        "robot": 5.4,
        "props": [("bin", 3.4, 4.6), ("statue", -7.2, -4.6), ("box", 7.1, 3.8), ("table", -7.0, 3.4),
                  ("block", -2.6, -4.8), ("ball", -0.6, -4.5), ("vase", 7.3, -4.7)],
        "spots": [(-4.0, -2.2), (3.5, -2.4), (-6.6, -0.8), (6.6, 2.4), (0.0, 2.7)],
        "starts": [(0.0, -1.4), (-1.6, -1.6)],
    },
    {
        "name": "FAIR_BOOK_Shop_Festival",
        "counters": [("BRINKWELL", -6.2), ("GORVANE", -3.8), ("VORNASH", -1.4), ("SKARNEL", 1.0)],
        "stands": [("SKARNEL", -5.2, 0.4), ("BRINKWELL", -1.8, 1.3), ("VORNASH", 1.8, 1.3),
                   ("GORVANE", 5.2, 0.4)],
        "tills": [(-4.6, -3.0), (2.4, -3.0)],
        "doors": [("right", -0.4), ("left", -0.4)],
        "robot": 5.4,
        "props": [("table", 3.3, 4.6), ("bowl", 7.3, 3.8), ("bin", -7.3, 3.6), ("statue", -0.4, -4.9),
                  ("block", 7.0, -4.8), ("block", 7.3, -4.8), ("ball", -7.2, -4.7), ("sign", 0.0, 3.1)],
        "spots": [(-0.2, -1.6), (6.6, 2.2), (-6.6, 2.2), (0.0, -0.3), (-2.0, -2.0), (2.0, -2.0)],
        "starts": [(0.0, -1.4), (-1.0, -1.8), (1.0, -1.8)],
    },
]


def wall_piece(name, x0, x1, z0, z1, height=WALL_H, color="cream"):
    """A straight piece of wall between two corners, its foot on the floor."""
    sx, sz = round(abs(x1 - x0), 3), round(abs(z1 - z0), 3)
    cx, cz = round((x0 + x1) / 2, 3), round((z0 + z1) / 2, 3)
    return {"name": name, "position": [cx, 0, cz], "components": {
        "BoxCollider": {"size": [sx, height, sz], "center": [0, height / 2, 0]},
        "NavMarker": {"use": "Obstacle"},
        "MeshRenderer": {"mesh": [
            {"box": [sx, height, sz], "base": [0, 0, 0], "color": color},
            {"box": [round(sx + 0.02, 3), 0.25, round(sz + 0.02, 3)], "base": [0, 0, 0], "color": "wood"},
            {"box": [round(sx + 0.04, 3), 0.1, round(sz + 0.04, 3)], "base": [0, height - 0.1, 0], "color": "wood+10"},
        ]}}}


def split_wall(name, along_x, fixed, start, end, gaps, height=WALL_H, color="cream"):
    """A wall from `start` to `end` along one axis, with an opening of `gap` at each middle."""
    pieces, at = [], start
    for index, (middle, gap) in enumerate(sorted(gaps) + [(end + 1e9, 0)]):
        stop = min(middle - gap / 2, end)
        if stop - at > 0.05:
            t = WALL_T / 2
            if along_x:
                pieces.append(wall_piece(f"{name} {len(pieces)}", at, stop, fixed - t, fixed + t, height, color))
            else:
                pieces.append(wall_piece(f"{name} {len(pieces)}", fixed - t, fixed + t, at, stop, height, color))
        at = middle + gap / 2
        if at >= end:
            break
    return pieces


def walls(shop):
    back_gaps = [(shop["robot"], ROBOT_GAP)] if shop["robot"] is not None else []
    sides = {"left": [], "right": []}
    for side, z in shop["doors"]:
        sides[side].append((z, DOOR_GAP))
    span = HALF_W + WALL_T / 2
    pieces = split_wall("Back Wall", True, HALF_D, -span, span, back_gaps, color="lilac+20")
    pieces += split_wall("Left Wall", False, -HALF_W, -HALF_D, HALF_D, sides["left"], color="peach+10")
    pieces += split_wall("Right Wall", False, HALF_W, -HALF_D, HALF_D, sides["right"], color="peach+10")
    fence = wall_piece("Front Fence", -span, span, -HALF_D - WALL_T / 2, -HALF_D + WALL_T / 2, 0.7, "white")
    # The fence stops the characters only: books and props fly over it into the destroy zone.
    fence["layer"] = "Barrier"
    return pieces + [fence]


def floor(shop):
    """The shop's floor, and a patch of ground outside each door and behind the robot's flap,
    where customers and the robot come from. The patches do not meet, so that no way runs round
    the outside of the shop from one door to another."""
    size_x, size_z = HALF_W * 2 + 10, HALF_D * 2 + 8
    pads = []
    for index, (side, z) in enumerate(shop["doors"]):
        x = (HALF_W + 1.3) * (-1 if side == "left" else 1)
        pads.append(({"name": f"Door Ground {index + 1}", "position": [x, 0, z]}, [2.6, 1, 2.6]))
    if shop["robot"] is not None:
        pads.append(({"name": "Robot Ground", "position": [shop["robot"], 0, HALF_D + 1.5]}, [2.2, 1, 2.8]))
    patches = [place | {"tag": "Floor", "components": {
        "BoxCollider": {"size": size, "center": [0, -0.5, 0]}}} for place, size in pads]
    return {"name": "Floor", "tag": "Floor", "children": patches, "components": {
        "BoxCollider": {"size": [HALF_W * 2 + WALL_T, 1, HALF_D * 2 + WALL_T], "center": [0, -0.5, 0]},
        "MeshRenderer": {"mesh": [
            {"box": [size_x + 30, 0.1, size_z + 30], "base": [0, -0.12, 0], "color": "grass"},
            {"box": [HALF_W * 2, 0.04, HALF_D * 2], "base": [0, -0.03, 0], "color": "sand+10"},
            {"box": [HALF_W * 2 - 2, 0.02, HALF_D * 2 - 2.4], "base": [0, 0, -0.2], "color": "pink+30"},
            {"box": [HALF_W * 2 - 2.6, 0.022, HALF_D * 2 - 3], "base": [0, 0, -0.2], "color": "peach+25"},
        ]}}}


def scenery():
    """Bunting over the shop, a tree either side and paths to the doors: only to look at."""
    flags = []
    colors = ["red", "gold", "sky", "lime", "pink", "orange", "lilac"]
    for row, z in enumerate((-1.5, 2.0)):
        for index in range(15):
            x = round(-7.0 + index, 2)
            flags.append({"cone": [0.18, 0.3], "base": [x, 2.55, z], "color": colors[(index + row) % len(colors)]})
    trees = []
    for x, z in ((-10.5, -4.0), (10.5, -4.5), (-10.5, 4.5), (10.5, 4.0), (-4.0, -8.2), (4.5, -8.5)):
        trees += [{"cylinder": [0.18, 1.2], "base": [x, 0, z], "color": "bark"},
                  {"ball": 0.9, "at": [x, 1.9, z], "color": "leaf"}]
    return {"name": "Scenery", "components": {"MeshRenderer": {"mesh": flags + trees}}}


def piece(name, template, x, z, turn=0, extra=None):
    placed = {"name": name, "from": f"{PIECES}/{template}", "position": [x, 0, z]}
    if turn:
        placed["rotation"] = [0, turn, 0]
    return placed | (extra or {})


def shop_scene(shop):
    children = [floor(shop), {"name": "walls", "children": walls(shop)}, scenery()]
    doors = []
    for index, (side, z) in enumerate(shop["doors"]):
        x = -HALF_W if side == "left" else HALF_W
        doors.append(piece(f"Room Door {index + 1}", "entrance_door", x, z, 90 if side == "left" else -90))
    children.append({"name": "Doors", "children": doors})
    children.append({"name": "Counters", "children": [
        piece(f"{brand.title()} Counter", "counter", x, COUNTER_Z,
              extra={"brand": brand, "sign": SIGNS[brand]}) for brand, x in shop["counters"]]})
    children.append({"name": "Stands", "children": [
        piece(f"{brand.title()} Stand", "stand", x, z,
              extra={"brand": brand, "sign": SIGNS[brand], "cloth": {"box": [1.52, 0.3, 0.72], "base": [0, 0.55, 0], "round": 0.04, "color": CLOTHS[brand]}})
        for brand, x, z in shop["stands"]]})
    children.append({"name": "Tills", "children": [
        piece(f"Payment Area {index + 1}", "till", x, z) for index, (x, z) in enumerate(shop["tills"])]})
    if shop["robot"] is not None:
        children.append(piece("Robot Door", "robot_door", shop["robot"], HALF_D, 180))
        children.append({"name": "Vacuum Robot", "from": f"{PIECES}/robot", "door": "../Robot Door",
                         "position": [shop["robot"], 0, HALF_D + 1.6], "rotation": [0, 180, 0]})
    # The places in the shop worth a look: each counter, stand and till.
    sights = [f"../Counters/{brand.title()} Counter" for brand, _ in shop["counters"]]
    sights += [f"../Stands/{brand.title()} Stand" for brand, _, _ in shop["stands"]]
    sights += [f"../Tills/Payment Area {index + 1}" for index in range(len(shop["tills"]))]
    children.append({"name": "Points Of Interest",
                     "components": {"RunAFair.CharacterLookAtLocation": {"lookAtTransforms": sights}}})
    props = []
    for index, (kind, x, z) in enumerate(shop["props"]):
        prop = {"name": f"{kind.title()} {index + 1}", "from": f"{PROPS}/{PROP_KINDS[kind]}", "position": [x, 0, z]}
        if kind == "block":
            prop["color"] = {"box": [0.3, 0.3, 0.3], "base": [0, 0, 0], "round": 0.03, "color": BLOCK_COLORS[index % len(BLOCK_COLORS)]}
        props.append(prop)
    children.append({"name": "Props", "children": props})
    children.append({"name": "Customer Locations", "children": [
        {"name": f"Spot {index + 1}", "position": [x, 0, z], "components": {
            "SphereCollider": {"radius": 0.5, "center": [0, 0.5, 0], "isTrigger": True},
            "RunAFair.CustomerLocation": {}}} for index, (x, z) in enumerate(shop["spots"])]})
    children.append({"name": "Player Starts", "children": [
        {"name": f"Start {index + 1}", "position": [x, 0, z], "components": {"RunAFair.PlayerStartLocation": {}}}
        for index, (x, z) in enumerate(shop["starts"])]})
    # Books thrown over the fence or out of a door are gone soon after; a shopkeeper who slips out
    # is put back.
    outside = [("Front", [0, 0, -HALF_D - 2.5], [HALF_W * 2 + 10, 3, 4]),
               ("Left", [-HALF_W - 2.5, 0, 0], [4, 3, HALF_D * 2 + 8]),
               ("Right", [HALF_W + 2.5, 0, 0], [4, 3, HALF_D * 2 + 8])]
    children.append({"name": "Destroy Zones", "children": [
        {"name": f"{side} Destroy Zone", "position": at, "components": {
            "BoxCollider": {"size": size, "center": [0, 1.5, 0], "isTrigger": True},
            "RunAFair.ObjectDestroyTrigger": {}}} for side, at, size in outside]})
    children.append({"name": "Reset Triggers", "children": [
        {"name": f"{side} Reset Trigger", "position": at, "components": {
            "BoxCollider": {"size": size, "center": [0, 1.5, 0], "isTrigger": True},
            "RunAFair.PlayerCharacterResetTrigger": {}}} for side, at, size in outside]})
    environment = {
        "name": "Environment",
        "components": {
            "RunAFair.SceneEnvironment": {"floorCollider": "./Floor", "walls": "./walls"},
            "NavSurface": {"settings": {"cellSize": 0.2, "agentRadius": 0.3}, "childrenOnly": True},
        },
        "children": children,
    }
    camera = {"name": "Main Camera", "position": [0, 12.5, -11], "rotation": [52, 0, 0]}
    light = {"name": "Directional Light", "rotation": [50, 30, 0]}
    return (f"# {shop['name']}: generated from tools/generators/runafair_shops.py.\n"
            f"name: {shop['name']}\nobjects:\n"
            + "".join(f"  - {json.dumps(root, ensure_ascii=False)}\n" for root in (environment, camera, light)))


def generate(root):
    for shop in SHOPS:
        yield f"{FOLDER}/{shop['name']}.scene.yaml", shop_scene(shop)
