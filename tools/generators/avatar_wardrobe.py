"""Writes the avatar's rig, its parts, their brand groups and the store's list of clothes.

The clothes are listed in content/avatar/wardrobe.txt; the art is in avatar_art/.
"""

import json
import sys
from collections import defaultdict
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))
from avatar_art import accessories, clothes, fabrics, faces, figure, shapes

HOME_GROUP = "LMTR"
DEFAULTS_FOLDER = "Blank Avatar Default Assets"

# For each kind: its list in a group, and what its built-in default is called.
KINDS = {
    "EYEBROWS": ("m_EyebrowTextures", "Eyebrows"), "EYE_SHAPE": ("m_EyeShapeTextures", "Eyes"),
    "EYE_PUPILS": ("m_EyePupilTextures", "Pupils"), "MOUTH": ("m_MouthTextures", "Mouth"),
    "NOSE": ("m_NoseTemplates", "Nose"), "HEAD": ("m_HeadTemplates", "Head"), "HAIR": ("m_HairTemplates", "Hair"),
    "HAIR_COLOR": ("m_HairColors", "HairColor"), "SKIN_COLOR": ("m_SkinColors", "SkinColor"),
    "PUPIL_COLOR": ("m_PupilColors", "EyeColor"), "TOP": ("m_TopTemplates", "Top"),
    "BOTTOM": ("m_BottomTemplates", "Bottom"), "SHOES": ("m_ShoesTemplates", "Shoes"), "HAT": ("m_HatTemplates", None),
} | dict.fromkeys(("FACE", "WAIST", "HANDS", "BACK", "FRONT"), ("m_AccessoryTemplates", None))

# For each model of clothing: its kind, the bone that it follows, what else it covers, and its shapes.
MODELS = {name: (kind, bone, covers, model) for kind, bone, covers, models in (
    ("TOP", "Spine", "NONE", clothes.TOPS), ("TOP", "Spine", "BOTTOM", clothes.ONE_PIECES),
    ("BOTTOM", "Hips", "NONE", clothes.BOTTOMS), ("SHOES", "Hips", "NONE", clothes.SHOES),
    ("HAT", "Head", "NONE", accessories.HATS), ("HAT", "Head", "HAIR", accessories.HOODS),
    ("HAT", "Head", "NONE", {name: hat for name, (hat, _) in accessories.HATS_WITH_HAIR.items()}),
    ("FACE", "Head", "NONE", accessories.FACES), ("WAIST", "Hips", "NONE", accessories.WAISTS),
    ("HANDS", "RightHand", "NONE", accessories.HELD), ("BACK", "Spine", "NONE", accessories.BACKS),
    ("FRONT", "Spine", "NONE", accessories.FRONTS)) for name, model in models.items()}

# The avatar materials tell what a vertex is by the whole part of its u.
BODY_AREAS = {"hair": (-1.6, 0.4, -1.4, 0.6), "skin": (-0.6, 0.4, -0.4, 0.6), "face": (0, 0, 1, 1)}
GARMENT_U = {"TOP": 1, "BOTTOM": 2, "SHOES": 3}
GARMENT_TEXTURES = {"TOP": "_TopTex", "BOTTOM": "_BottomTex", "SHOES": "_ShoeTex"}
ICON_VIEWS = {"BACK": {"yaw": 20}, "SHOES": {"yaw": 220, "pitch": 25}, "WAIST": {"pitch": 28}, "HANDS": {"yaw": 230},
              "NOSE": {"pitch": 0}, "HEAD": {"yaw": 180, "pitch": 0}}
ENLARGED_NOSE = {"scale": 2, "at": [0, -1.045, -0.29]}
STORE_SLOTS = {"TOP": "Top", "BOTTOM": "Bottom", "SHOES": "Shoes", "HAT": "Hat"}


def as_yaml(fields):
    return "".join(f"{key}: {json.dumps(value, ensure_ascii=False)}\n" for key, value in fields.items())


def painted(shape, whole_u):
    shape = dict(shape)
    if "group" in shape:
        return shape | {"group": [painted(inner, whole_u) for inner in shape["group"]]}
    paint = shape.pop("paint")
    if paint in BODY_AREAS:
        return shape | {"uv": BODY_AREAS[paint]}
    u0, v0, u1, v1 = fabrics.AREAS[paint]
    return shape | {"uv": [u0 + whole_u, v0, u1 + whole_u, v1]}


def mesh(model, bone, whole_u=0, bones="avatar/rig/body"):
    return as_yaml({"bones": bones, "shapes": [{"bone": bone} | painted(shape, whole_u) for shape in model]})


def on_mannequin(model_name, **material):
    return {"mesh": f"avatar/models/{model_name}", "material": {"from": "avatar", "color": faces.SKIN_COLORS["Peach"],
            "_HairColor": faces.HAIR_COLORS["Hazel"], "_MainTex": "avatar/textures/mannequin_face"} | material}


def skeleton(parent=None, origin=(0, 0, 0)):
    return [{"name": name, "position": [round(a - b, 4) for a, b in zip(at, origin)], "children": skeleton(name, at)}
            for name, (above, at) in shapes.BONES.items() if above == parent]


def rig():
    bones = {name: {"at": at} | ({"parent": parent} if parent else {}) for name, (parent, at) in shapes.BONES.items()}
    yield "avatar/rig/body.mesh.yaml", mesh(figure.BODY, "Hips", bones=bones)
    yield "avatar/rig/skeleton.template.yaml", as_yaml({"name": "Skeleton", "children": skeleton()})


class Catalogue:
    """Gathers the files of the parts, and which group lists each."""

    def __init__(self):
        self.files = {}
        self.groups = defaultdict(lambda: defaultdict(list))

    def add_part(self, name, kind, part_class, fields):
        is_default = name is None
        name = name or f"Default Blank Avatar {KINDS[kind][1]}"
        head = {"class": f"Avatar.{part_class}", "name": name} | ({"address": f"{DEFAULTS_FOLDER}/{name}"} if is_default else {})
        stem = name.replace(" ", "_")
        if part_class != "ColorComponent":
            fields = {"m_IconAddressableID": f"avatar/icons/{stem}"} | fields
        self.files[f"avatar/parts/{stem}.asset.yaml"] = as_yaml(head | {"m_componentType": kind} | fields)
        self.groups[HOME_GROUP if is_default else name[:4]][KINDS[kind][0]].append(f"avatar/parts/{stem}")
        return stem

    def add_model(self, name, model, bone, whole_u=0):
        address = f"avatar/models/{name}"
        if f"{address}.mesh.yaml" not in self.files:
            self.files[f"{address}.mesh.yaml"] = mesh(model, bone, whole_u)
        return {"name": name, "components": {"SkinnedMeshRenderer": {"mesh": address}}}

    def add_texture(self, name, drawing):
        self.files[f"avatar/textures/{name}.svg"] = drawing
        return {"m_TextureAddressableID": f"avatar/textures/{name}"}

    def add_icon(self, stem, kind, pieces):
        """The game draws it from the models when it is first shown."""
        picture = {"model": pieces, "size": 192, "yaw": 200, "pitch": 8} | ICON_VIEWS.get(kind, {})
        self.files[f"avatar/icons/{stem}.sprite.yaml"] = as_yaml({"picture": picture})

    def add_features(self):
        self.add_texture("mannequin_face", faces.svg(faces.MANNEQUIN))

        def each(kind, choices):
            """The first choice of each kind is its built-in default."""
            for i, (label, choice) in enumerate(choices.items()):
                yield label, f"{HOME_GROUP}_{KINDS[kind][1]}_{label}" if i else None, choice

        for kind, choices in (("SKIN_COLOR", faces.SKIN_COLORS), ("HAIR_COLOR", faces.HAIR_COLORS), ("PUPIL_COLOR", faces.EYE_COLORS)):
            for _, name, color in each(kind, choices):
                self.add_part(name, kind, "ColorComponent", {"m_color": color})
        for kind, choices in (("EYEBROWS", faces.BROWS), ("EYE_SHAPE", faces.EYES), ("EYE_PUPILS", faces.PUPILS), ("MOUTH", faces.MOUTHS)):
            for label, name, drawing in each(kind, choices):
                fields = self.add_texture(f"{kind.lower()}_{label.lower()}", faces.svg(drawing, scale=2))
                stem = self.add_part(name, kind, "TextureComponent", fields | {"m_BlockInRandom": (kind, label) in faces.NOT_IN_RANDOM})
                self.files[f"avatar/icons/{stem}.svg"] = faces.icon(kind, drawing)
        for kind, choices in (("HEAD", figure.HEADS), ("NOSE", figure.NOSES), ("HAIR", figure.HAIRS)):
            for label, name, model in each(kind, choices):
                model_name = f"{kind.lower()}_{label.lower()}"
                fields = {"m_skinnedMeshRenderer": self.add_model(model_name, model, "Head")}
                if kind == "HAIR" and (fits := self.head_fits(label)):
                    fields["m_FitsOverHead"] = fits
                stem = self.add_part(name, kind, "SkinnedMeshComponent", fields)
                shown = on_mannequin(model_name, color=faces.SKIN_COLORS["Sand"]) | ENLARGED_NOSE if kind == "NOSE" else on_mannequin(model_name)
                self.add_icon(stem, kind, [shown] + [on_mannequin("head_round")] * (kind != "HEAD"))

    def head_fits(self, hair):
        """The hair style's models for the heads whose ears would poke through its plain one."""
        return [{"m_Heads": [f"avatar/models/head_{head.lower()}"],
                 "m_Model": self.add_model(f"hair_{hair.lower()}_on_{head.lower()}", model, "Head")}
                for head in figure.HEADS if (model := figure.on_head(hair, head))]

    def add_clothing(self, item_id, model_name, pattern, colors):
        kind, bone, covers, model = MODELS[model_name]
        is_default = item_id == "default"
        fields = self.add_texture(f"default_{model_name}" if is_default else item_id, fabrics.texture(pattern, colors))
        fields |= {"m_ClothingMesh": self.add_model(model_name, model, bone, GARMENT_U.get(kind, 0)), "m_IncompatibleClothing": covers}
        texture = fields["m_TextureAddressableID"]
        pieces = [on_mannequin(model_name, **{GARMENT_TEXTURES[kind]: texture}) if kind in GARMENT_TEXTURES
                  else {"mesh": f"avatar/models/{model_name}", "texture": texture}] + [on_mannequin("head_round")] * (bone == "Head")
        if model_name in accessories.FITS:
            fields["m_FitsOverHair"] = [{"m_Hairs": [f"avatar/models/hair_{hair.lower()}" for hair in hairs],
                                         "m_Model": self.add_model(f"{model_name}_over_{hairs[0].lower()}", fit, bone)}
                                        for fit, hairs in accessories.fitted(model_name)]
        if model_name in accessories.HOODS:
            fields["m_FitsOverHead"] = [{"m_Heads": [f"avatar/models/head_{head.lower()}"],
                                         "m_Model": self.add_model(f"{model_name}_over_{head.lower()}", model + covers, bone)}
                                        for head, covers in accessories.EAR_COVERS.items()]
        for head, fits in accessories.head_fitted(model_name).items():
            fields.setdefault("m_FitsOverHead", []).extend(
                {"m_Heads": [f"avatar/models/head_{head.lower()}"], **({"m_Hairs": [f"avatar/models/hair_{hair.lower()}" for hair in hairs]} if hairs else {}),
                 "m_Model": self.add_model(f"{model_name}_on_{head.lower()}" + (f"_over_{hairs[0].lower()}" if hairs else ""), fit, bone)}
                for fit, hairs in fits)
        if model_name in accessories.HATS_WITH_HAIR:
            hair = accessories.HATS_WITH_HAIR[model_name][1]
            hair_model = f"hair_{hair.lower()}"
            pieces.append(on_mannequin(hair_model))
            fields["CustomHairMesh"] = self.add_model(hair_model, figure.HAIRS[hair], "Head")
            if fits := self.head_fits(hair):
                fields["m_CustomHairOverHead"] = fits
        part_class = "ClothingHatMeshComponent" if kind == "HAT" else "ClothingMeshComponent"
        self.add_icon(self.add_part(None if is_default else item_id, kind, part_class, fields), kind, pieces)
        return kind


def store_entry(item_id, kind, name, description, sale):
    price, rarity, *tags = sale.split()
    return {"uniqueId": item_id, "assetBundleId": item_id[:4], "name": name, "description": description, "tokenPrice": int(price),
            "tags": ["TYP_Outfit", f"SLO_{STORE_SLOTS.get(kind, 'Accessory')}", f"BRA_{item_id[:4]}", f"RAR_{rarity}", *tags]}


def generate(root):
    catalogue, goods = Catalogue(), []
    catalogue.add_features()
    listing = root / "content/avatar/wardrobe.txt"
    for number, row in enumerate(listing.read_text().splitlines(), 1):
        if not row.strip() or row.startswith("#"):
            continue
        try:
            look, *for_sale = (cell.strip() for cell in row.split("|"))
            item_id, model, pattern, *colors = look.split()
            kind = catalogue.add_clothing(item_id, model, pattern, colors)
            if for_sale:
                sale, name, description = for_sale
                goods.append(store_entry(item_id, kind, name, description, sale))
        except (KeyError, ValueError) as error:
            raise SystemExit(f"{listing}:{number}: cannot read this item: {error!r}")

    yield from rig()
    yield from catalogue.files.items()
    for group, lists in catalogue.groups.items():
        yield f"avatar/groups/{group}.asset.yaml", as_yaml({"class": "Avatar.AvatarComponentsReference", "labels": ["AvatarAssets"]} | lists)
    yield "services/store/clothes.json", json.dumps(goods, indent=1)
