"""Turns the lists in content/avatar/home/furniture/ into assets, models, pictures and store goods."""

import json
import re

import yaml

FOLDER = "avatar/home/furniture"
CATEGORIES = {"special": "Special", "wallpaper": "Wallpaper", "flooring": "Flooring", "wall_decor": "WallDecor",
              "surfaces": "Surfaces", "comfort": "Comfort", "decoration": "Decoration"}
# Units of a drawing for each metre; a wall segment is 1 m by 2.5 m.
TILE, WALL_HEIGHT = 128, 320
# Colliders stop short of the cell's edge, so that a press finds the piece that is seen.
CLEARANCE = 0.14


def as_yaml(fields):
    return "".join(f"{key}: {json.dumps(value, ensure_ascii=False)}\n" for key, value in fields.items())


def drawing(height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{TILE}" height="{height}">{body}</svg>\n'


def wallpaper(item):
    """The motif is drawn about the origin, and repeated in staggered rows."""
    spots = [(32 + 64 * (row % 2), 32 + 64 * row) for row in range(WALL_HEIGHT // 64)]
    motifs = "".join(f'<g transform="translate({x} {y})">{item.get("motif", "")}</g>' for x, y in spots)
    return drawing(WALL_HEIGHT, f'<rect width="{TILE}" height="{WALL_HEIGHT}" fill="{item["ground"]}"/>'
                   + item.get("under", "") + motifs + item.get("over", ""))


def flooring(item):
    return drawing(TILE, f'<rect width="{TILE}" height="{TILE}" fill="{item["ground"]}"/>{item["over"]}')


def collider(item):
    width, depth = item.get("size", [1, 1])
    height = item.get("height", 1)
    if item["type"].startswith("Wall"):
        return {"size": [width - CLEARANCE, height, 0.3], "center": [0, item.get("middle", 0.6), 0.05]}
    return {"size": [width - CLEARANCE, height, depth - CLEARANCE], "center": [0, height / 2, 0]}


def model(item, address):
    use = "Ignored" if item["type"] == "Rug" else "Obstacle"
    return {
        "name": "Model",
        "layer": "Furnishing",
        "components": {"MeshRenderer": {"mesh": address}, "BoxCollider": collider(item), "NavMarker": {"use": use}},
        "children": [{"from": "avatar/home/surface_node", "position": spot} for spot in item.get("surfaces", [])],
    }


def files_of(item, address):
    """Yields (ending, text) for all that the item's asset names."""
    if item["type"] == "WallTexture":
        yield "_pattern.svg", wallpaper(item)
        sample = {"quad": [1, 2.5], "at": [[-1, 0, 0], [0, 0, 0], [1, 0, 0]], "texture": f"{address}_pattern"}
        picture = {"model": [sample], "yaw": 0, "pitch": 0, "zoom": 1.4}
    elif item["type"] == "FloorTexture":
        yield "_pattern.svg", flooring(item)
        sample = {"plane": [1, 1], "at": [[0, 0, 0], [1, 0, 0], [0, 0, 1], [1, 0, 1]], "texture": f"{address}_pattern"}
        picture = {"model": [sample], "yaw": 45, "pitch": 50}
    else:
        yield ".mesh.yaml", as_yaml({"shapes": item["shapes"]})
        yield ".template.yaml", as_yaml(model(item, address))
        picture = {"model": address, "pitch": 50 if item["type"] == "Rug" else 20}
    yield "_preview.sprite.yaml", as_yaml({"picture": picture})


def asset(item, category, address):
    is_texture = item["type"].endswith("Texture")
    return {
        "class": "Avatar.FurnitureAsset",
        "m_UID": item["id"],
        "m_IconName": f"{address}_preview",
        "m_Category": category,
        "m_Type": item["type"],
        "m_Dimensions": item.get("size", [1, 1]),
        "m_MeshAddressablesPath": "" if is_texture else address,
        "m_TextureAddressablesPath": f"{address}_pattern" if is_texture else "",
        "m_Brand": item["id"].split("_")[1],
        "m_IsWallReplacement": item.get("replacesWall", False),
        "m_IgnorePlayerCollision": item["type"] == "Rug",
    }


def store_entry(item):
    tags = ["TYP_Furniture", "BRA_" + item["id"].split("_")[1], "RAR_" + item.get("rarity", "Common")]
    return {"uniqueId": item["id"], "name": item["name"], "description": item["text"],
            "tokenPrice": item["price"], "tags": tags + item.get("tags", [])}


def generate(root):
    addresses, goods = [], []
    for file, category in CATEGORIES.items():
        for item in yaml.load((root / "content" / FOLDER / f"{file}.yaml").read_text(), yaml.CSafeLoader):
            address = f"{FOLDER}/{re.sub('[^a-z]+', '_', item['name'].lower())}"
            addresses.append(address)
            yield f"{address}.asset.yaml", as_yaml(asset(item, category, address))
            for ending, text in files_of(item, address):
                yield address + ending, text
            if "price" in item:
                goods.append(store_entry(item))
    yield "avatar/home/furniture_list.asset.yaml", as_yaml(
        {"class": "Avatar.FurnitureAssetList", "address": "FurnitureAssetList", "m_FurnitureAssets": addresses})
    yield "services/store/furniture.json", json.dumps(goods, indent=1)
