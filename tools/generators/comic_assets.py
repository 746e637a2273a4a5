"""Turns content/hub/comics/catalogue.yaml into the comic creator's catalogue and its emoji sprites."""

import json

import yaml

SPRITES = "Assets/ComicCreator/ComicSprites"


def as_yaml(fields):
    return "".join(f"{key}: {json.dumps(value, ensure_ascii=False)}\n" for key, value in fields.items())


def entry(key, path, pack, kind, words=None):
    fields = {"name": key, "m_Path": path, "m_Pack": pack, "m_Type": kind}
    if words:
        fields["m_SpeechAnchorMin"], fields["m_SpeechAnchorMax"] = words
    return fields


def generate(root):
    catalogue = yaml.load((root / "content/hub/comics/catalogue.yaml").read_text(), yaml.CSafeLoader)
    assets, packs = [], []
    for pack in catalogue["packs"]:
        name = pack["name"]
        packs.append({"Name": name, "Thumbnail": pack["thumbnail"]})
        for key, picture in pack.get("objects", {}).items():
            path = f"objects/{key.lower()}"
            assets.append(entry(key, path, name, "Object"))
            drawn = "/" in picture
            yield f"{SPRITES}/{path}.sprite.yaml", as_yaml(
                {"picture": picture if drawn else f"emoji:{picture}"})
        for key, drawing in pack.get("backgrounds", {}).items():
            assets.append(entry(key, f"backgrounds/{drawing}", name, "Background"))
        for key, bubble in pack.get("bubbles", {}).items():
            assets.append(entry(key, f"bubbles/{bubble['path']}", name, "Speech", bubble["words"]))
    yield "hub/comics/comic_assets.asset.yaml", as_yaml(
        {"class": "Hub.ComicCreation.ComicAssets", "address": "Comic Assets", "m_Assets": assets,
         "m_AssetPacks": packs})
