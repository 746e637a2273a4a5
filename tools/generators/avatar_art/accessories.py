"""The models of hats and the other accessories. Unless it says otherwise a hat follows the head."""

from functools import cache
from math import cos, hypot, radians, sin, sqrt

from . import fitting
from .figure import HAIRS
from .shapes import HANDS, HEAD_HEIGHT, HEAD_WIDTH, HEAD_Y, PAIR, around, blob, block, cap, on_arm, on_skull, plate, shell, spike, strand

DEPTH = 0.92
TILT = {"turn": [-9, 0, 0], "at": [0, 0.015, 0.185]}


def tilted(*shapes):
    """Pushed back from the forehead, so that the face stays in view."""
    return [{"group": list(shapes), **TILT}]


def ring(rings, paint, sides=12, **options):
    return shell(rings, paint, sides=sides, depth=DEPTH, **options)


def dome(paint="cloth", base=1.28):
    return ring([(base, 0.3), (base, 0.385), (1.4, 0.36), (1.51, 0.27), (1.58, 0)], paint)


def brim(radius, paint="main", droop=0.0, flat=None):
    """A `droop` below 0 turns the edge up. Out to `flat` the underside stays level, as the crown's floor is."""
    return ring([(1.3, 0.3), *([(1.3, flat)] if flat else []), (1.29 - droop, radius), (1.31 - droop, radius), (1.335, 0.33)], paint, crease=60)


def band(paint="second", y=1.32, radius=0.385, tuck=None):
    """`tuck` is a radius inside what it goes round: its edges turn in to it, so that no gap shows between them."""
    rings = [(y, radius), (y + 0.06, radius - 0.015)]
    return ring([(y, tuck), *rings, (y + 0.06, tuck)] if tuck else rings, paint)


def out(point, reach):
    """The point moved `reach` further from the skull's middle."""
    offset = fitting.minus(point, fitting.MIDDLE)
    scale = 1 + reach / sqrt(fitting.dot(offset, offset))
    return [fitting.MIDDLE[i] + offset[i] * scale for i in range(3)]


# How far a band's middle stands off the bare skull: its own thickness over the thinnest hair.
BAND_LIFT = 0.045


def over_skull(angle, lift):
    """The point `lift` over the skull's outline from ear to ear, `angle` degrees up from the right ear."""
    x, y = cos(radians(angle)), sin(radians(angle))
    reach = ((abs(x) / (HEAD_WIDTH + lift)) ** 2.3 + (y / (HEAD_HEIGHT + lift)) ** 2.3) ** (-1 / 2.3)
    return x * reach, HEAD_Y + y * reach, 0.04


def hairband(paint="main", reach=0.0):
    """From ear to ear over the crown, along the skull; `reach` further from the skull fits it to fuller hair."""
    arch = [over_skull(a, BAND_LIFT) for a in around(8, (1, 179))]
    return strand([(*out(point, reach), 0.022) for point in arch], paint, sides=4)


def middle_of(shape):
    """Where a shape stands on the band: the middle of a ball or a cut-out, or the start of a strand."""
    if "surface" in shape:
        return [sum(point[i] for point in shape["surface"][0]) / len(shape["surface"][0]) for i in range(3)]
    if "extrude" in shape:
        return [sum(point[0] for point in shape["extrude"]) / len(shape["extrude"]) + shape["at"][0],
                sum(point[1] for point in shape["extrude"]) / len(shape["extrude"]) + shape["at"][1], shape["at"][2]]
    return shape["at"]


def on_band(reach, *shapes):
    """Moves what stands on a band along with it. A pair moves as one, so that it stays a mirror image."""
    moved = []
    for shape in shapes:
        if not reach:
            moved.append(shape)
            continue
        inner = {key: value for key, value in shape.items() if key != "mirror"}
        spot = middle_of(shape)
        shift = [round(a - b, 4) for a, b in zip(out(spot, reach), spot)]
        moved.append({"group": [inner], "at": shift, **({"mirror": shape["mirror"]} if "mirror" in shape else {})})
    return moved


def hood(*extras):
    edge = [(0, 1.31), (22, 1.3), (44, 1.25), (58, 1.1), (66, 0.9), (90, 0.85), (120, 0.84), (150, 0.83), (180, 0.83)]
    return [cap(edge, "main", lift=0.075, flare=-1.5), *extras]


def ears(paint="main", size=(0.1, 0.1, 0.05), at=(0.25, 1.47, 0.03)):
    inner = [round(n * 0.6, 3) for n in size]
    return [blob(list(at), list(size), paint, sides=7, **PAIR), blob([at[0], at[1] + 0.01, at[2] + 0.028], inner, "second", **PAIR)]


def cat_ears(root=1.45):
    """`root` is the height of their inner corner."""
    return [plate([[0.1, root], [0.33, 1.34], [0.31, 1.63]], "main", 0.05, at=[0, 0, 0.04], **PAIR),
            plate([[0.17, 1.46], [0.3, 1.41], [0.29, 1.57]], "second", 0.02, at=[0, 0, 0.065], **PAIR)]


def points(count, paint, height, radius=0.22, y=1.53):
    return [spike((radius * sin(radians(a)), y - 0.02, radius * cos(radians(a))), (radius * 1.25 * sin(radians(a)), y + height, radius * 1.25 * cos(radians(a))), 0.06, paint)
            for a in around(count)[1:]]


HOOD_EYES = [blob([0.12, 1.39, 0.25], 0.06, "white", sides=8, **PAIR), blob([0.12, 1.395, 0.293], 0.033, "dark", **PAIR)]
HORNS = strand([(0.17, 1.43, 0.02, 0.06), (0.23, 1.58, -0.02, 0.04), (0.22, 1.7, -0.12, 0)], "second", sides=5, **PAIR)

CUP = ([0.385, 1.1, 0.02], [0.07, 0.125, 0.115])
# Heads whose ears stand out through the plain cup, by their names in figure.HEADS, and the cup over them.
# A pixie's ear rises back to a tip beyond the plain cup's side: this one is deeper, so that its inner
# side stays where the plain one's is, and it sits higher and further back, round the tip.
HEAD_CUPS = {"Pixie": ([0.41, 1.135, 0.0], [0.095, 0.125, 0.115])}


def banded(reach=0.0, cups=0.0, cup=CUP):
    """The items that wear a band, with the band `reach` further out and the headphones' cups `cups` further to the sides."""
    (x, y, z), size = cup
    return {
        "bow": [hairband(reach=reach), *on_band(reach, blob([0.12, 1.56, 0.06], [0.13, 0.09, 0.05], "side", turn=[0, 0, 22], **PAIR),
                                                  blob([0, 1.52, 0.07], 0.05, "second"))],
        # Their inner corners rest on the band, clear of the hair.
        "cat_ears": [hairband(reach=reach), *on_band(reach, *cat_ears(root=1.47))],
        "bunny_ears": [hairband(reach=reach), *on_band(reach, *ears(size=(0.075, 0.22, 0.04), at=(0.14, 1.68, 0.04)))],
        "headphones": [hairband("second", reach), blob([x + cups, y, z], size, "main", sides=8, **PAIR)],
        "antennae": [hairband(reach=reach), *on_band(reach, spike((0.1, 1.48, 0.04), (0.21, 1.75, 0.06), 0.02, "main", **PAIR),
                                                       blob([0.2, 1.73, 0.06], 0.058, "second", **PAIR))],
    }


def cup_face(cup=CUP, steps=8):
    """Points of the right cup's half toward the head, which rests on the head or the hair."""
    (x, y, z), (width, height, depth) = cup
    return [(x - width * cos(radians(a)) * cos(radians(b)), y + height * sin(radians(b)), z + depth * sin(radians(a)) * cos(radians(b)))
            for a in around(steps, (-90, 90)) for b in around(steps, (-90, 90))]


def outline(hair):
    """The hair style's cap, by its name in figure.HAIRS."""
    return fitting.triangles(HAIRS[hair][0])


def band_fit(hair, cup=CUP):
    """How far out a band and the cups must go to sit on the hair style."""
    band = [point[:3] for row in hairband()["surface"] for point in row]
    return fitting.to_clear(band, outline(hair)), fitting.to_clear(cup_face(cup), outline(hair), axis=0)


HAIR_FITS = {hair: band_fit(hair) for hair in HAIRS}
BANDED = banded()


def raised(shapes, lift):
    """`lift` higher, to sit on fuller hair."""
    return [{"group": shapes, "at": [0, lift, 0]}] if lift else shapes


# Within this of the middle the crown's floor may lie in the hair, which shows through it as it would
# through an open crown.
CROWN_FLOOR = 0.15


def crown():
    return [shell([(1.42, 0.24), (1.54, 0.25), (1.54, 0.2), (1.45, 0)], "main", crease=60), *points(6, "main", 0.14), blob([0, 1.5, 0.25], 0.042, "second", sides=5)]


def lift_to_clear(shapes, hair, floor=0.0):
    """How far a hat that rests on the crown must go up to sit on the hair style, or 0 where it does not sink into it.

    Points within `floor` of the middle may stay in the hair."""
    points = [point for point in fitting.points_of(shapes) if hypot(point[0], point[2]) > floor]
    sinks = fitting.to_clear(points, outline(hair), axis=1, clearance=0) > 0
    return fitting.to_clear(points, outline(hair), axis=1) if sinks else 0.0


def resting_on(shapes, hair):
    """A hat and the hair that it brings, raised to sit on that hair."""
    return raised(shapes, lift_to_clear(shapes, hair)), hair


FLOWER_SPOTS = [on_skull(a, 1.36, 0.06) for a in around(9)[1:]]
FLOWER = [0.075, 0.06, 0.075]


def flowers(reaches=(0.0,) * len(FLOWER_SPOTS)):
    """A ring of flowers round the head, each `reach` further out to rest on fuller hair."""
    return [blob([round(n, 3) for n in (out(spot, reach) if reach else spot)], FLOWER, ("main", "second", "third")[i % 3], sides=7)
            for i, (spot, reach) in enumerate(zip(FLOWER_SPOTS, reaches))]


def flowers_fit(hair):
    """How far out each flower must go to rest on the hair style. One that a puff or a curl of the hair style hides stays
    in it, as it would poke out of it if it moved."""
    lumps = [ball for shape in HAIRS[hair][1:] if "ball" in shape for ball in fitting.mirrored(shape)]

    def hidden(spot):
        return all(any(fitting.within(point, lump) for lump in lumps) for point in fitting.ball(spot, FLOWER, side=-1))

    # The corners of a flower's model lie a little further in than the points that stand for it.
    return tuple(0.0 if hidden(spot) else fitting.to_clear(fitting.ball(spot, FLOWER), outline(hair), clearance=2 * fitting.CLEARANCE)
                 for spot in FLOWER_SPOTS)


HATS = {
    # The peak turns up a little, and is no wider than the brows, so that from above, as the island's camera looks, the
    # eyes show under it, the far one too when the head is turned.
    "cap": tilted(dome(), blob([0, 1.285, 0.37], [0.22, 0.028, 0.18], "second", sides=10, turn=[-10, 0, 0]), blob([0, 1.58, 0], 0.035, "second", sides=4)),
    # The band's underside runs in under the skull's outline, so that no gap shows between them.
    "beanie": tilted(dome(), ring([(1.26, 0.3), (1.26, 0.36), (1.27, 0.405), (1.35, 0.4), (1.36, 0.36)], "second"), blob([0, 1.63, 0], 0.09, "third", sides=8)),
    # The crown stands on the brim, whose underside stays level under its floor. The brim's edge turns up, so that from
    # above, as the island's camera looks, it leaves the far eye in sight when the head is turned.
    "sun_hat": tilted(dome("main", base=1.3), brim(0.58, droop=-0.05, flat=0.4), band()),
    "top_hat": tilted(ring([(1.32, 0.35), (1.75, 0.33), (1.75, 0)], "cloth", crease=60), brim(0.48), band(radius=0.367)),
    # So does the edge of the wizard's brim, a little.
    "wizard": tilted(ring([(1.32, 0.37), (1.52, 0.27), (1.75, 0.12, -0.04), (1.92, 0, -0.2)], "cloth"), brim(0.55, droop=-0.02, flat=0.4), band("third", tuck=0.32)),
    "pirate": tilted(dome("main"), plate([[-0.52, 1.3], [0.52, 1.3], [0.3, 1.48], [0.16, 1.64], [-0.16, 1.64], [-0.3, 1.48]], "main", 0.07, at=[0, 0, 0.33]),
                     {"star": [0.09, 0.04, 5], "depth": 0.02, "at": [0, 1.46, 0.37], "paint": "second"}),
    "beret": tilted(ring([(1.33, 0.25), (1.33, 0.33), (1.4, 0.44), (1.54, 0.38), (1.61, 0)], "cloth"), spike((0, 1.59, 0), (0.02, 1.69, 0), 0.025, "second")),
    "crown": crown(),
    "flowers": flowers(),
    **BANDED,
    "party": [shell([(1.44, 0.17), (1.84, 0)], "cloth", sides=8), blob([0, 1.84, 0], 0.05, "third")],
}

# These hide the hair.
HOODS = {
    "dragon_hood": hood(HORNS, *HOOD_EYES, blob([0, 1.33, 0.32], [0.15, 0.055, 0.1], "main"),
                        *[spike((0, y, z), (0, y + rise, z - 0.12), 0.06, "third") for y, z, rise in ((1.47, -0.08, 0.15), (1.36, -0.27, 0.09), (1.18, -0.34, 0))]),
    "bear_hood": hood(*ears(), *HOOD_EYES),
    "cat_hood": hood(*cat_ears()),
    # The scarf runs in to the shoulders below and to the chin above, so that nobody sees into it.
    "wrap": hood(shell([(0.76, 0.115), (0.76, 0.17), (0.84, 0.27), (0.92, 0.27), (0.92, 0.17)], "side", depth=0.9)),
    "knight": hood(strand([(0, 1.48, 0.05, 0.04), (0, 1.66, -0.05, 0.1), (0, 1.62, -0.27, 0.08), (0, 1.42, -0.42, 0)], "second"), band("third", 1.3, 0.41, tuck=0.34)),
}

# Ears that stand out further than a hood's sides, by the head's name in figure.HEADS, and what covers
# them in the hood's own cloth: a hood comes with a model for each of those heads.
EAR_COVERS = {
    "Pixie": [spike((0.3, 1.07, 0), (0.505, 1.195, -0.034), 0.095, "main", **PAIR)],
    "BigEars": [blob([0.338, 1.075, 0], [0.09, 0.105, 0.06], "main", sides=7, **PAIR)],
}

# These bring their own hair, by its name in figure.HAIRS. The snug ones leave no room for curls, buns or
# spikes, so under them the hair is a short crop that shows at the sides and the back.
SNUG = ("cap", "beanie", "sun_hat", "top_hat", "wizard", "pirate", "beret")
HATS_WITH_HAIR = {name: (HATS.pop(name), "Crop") for name in SNUG} | {
    # Its point sits where crests and spikes stand, so it keeps a tousled mop of its own.
    "party": resting_on(HATS.pop("party"), "Tousled"),
    "frost_crown": (HATS["crown"], "Braids"),
    "ribbon": (banded(*HAIR_FITS["Bob"])["bow"], "Bob"),
}

# For each item that comes with models fitted to the hair styles that the plain one sinks into: how it
# fits a hair style, as a few numbers that are all 0 where it needs no fitting, and its model for a fit.
FITS = {item: (lambda hair, item=item: (HAIR_FITS[hair][0], HAIR_FITS[hair][1] if item == "headphones" else 0.0),
               lambda fit, item=item: banded(*fit)[item]) for item in BANDED} | {
    "crown": (lambda hair: (lift_to_clear(crown(), hair, CROWN_FLOOR),), lambda fit: raised(crown(), *fit)),
    "flowers": (flowers_fit, flowers),
}


@cache
def head_fitted(item):
    """For each head whose ears stand out through an item's plain model, its models for that head with the hair styles
    that each fits; the last, with none, fits any other."""
    if item != "headphones":
        return {}
    fits = {}
    for head, cup in HEAD_CUPS.items():
        models = {}
        for hair in HAIRS:
            models.setdefault(band_fit(hair, cup), []).append(hair)
        # Those that need no fitting go with the last.
        models.pop((0.0, 0.0), None)
        fits[head] = [(banded(*fit, cup=cup)[item], hairs) for fit, hairs in models.items()] + [(banded(cup=cup)[item], [])]
    return fits


@cache
def fitted(item):
    """The models of an item in FITS that fit hair styles which the plain one sinks into, and those styles."""
    fit_of, model_of = FITS[item]
    models = {}
    for hair in HAIRS:
        fit = fit_of(hair)
        if any(fit):
            models.setdefault(fit, (model_of(fit), []))[1].append(hair)
    return list(models.values())


def spectacles(outline, lens=None):
    """`outline` is the right lens about its middle."""
    pose = {"turn": [0, 17, 0], "at": [0.128, 1.115, 0.31], **PAIR}
    frame = {"tube": [[x, y, 0] for x, y in outline], "radius": 0.012, "closed": True, "smooth": False, "sides": 3, "paint": "main", **pose}
    return [frame, block([0, 1.135, 0.335], [0.07, 0.018, 0.018], "main"),
            strand([(0.22, 1.14, 0.28, 0.011), (0.32, 1.14, 0.16, 0.011), (0.35, 1.13, 0, 0.011)], "main", sides=3, **PAIR),
            *([plate(outline, lens, 0.01, **pose)] if lens else [])]


def polygon(radii):
    return [[round(r * sin(radians(a)), 3), round(r * cos(radians(a)), 3)] for r, a in zip(radii, around(len(radii), (0, 360)))]


WAYFARER = [[-0.095, 0.065], [0.105, 0.075], [0.09, -0.04], [0.04, -0.075], [-0.05, -0.07], [-0.09, -0.03]]
HEART = [[0, 0.05], [0.05, 0.09], [0.105, 0.05], [0.085, -0.025], [0, -0.095], [-0.085, -0.025], [-0.105, 0.05], [-0.05, 0.09]]

FACES = {
    "glasses": spectacles(polygon([0.097] * 10)),
    "shades": spectacles(WAYFARER, "second"),
    "star_shades": spectacles(polygon([0.125, 0.07] * 5), "second"),
    "heart_shades": spectacles(HEART, "second"),
    "mask": spectacles([[-0.115, 0.05], [0, 0.1], [0.15, 0.13], [0.1, -0.04], [0, -0.09], [-0.1, -0.04]]) +
            [plate([[0.2, 1.18], [0.36, 1.36], [0.27, 1.14]], "second", at=[0, 0, 0.27], **PAIR)],
    "snout": [blob([0, 1.045, 0.31], [0.085, 0.052, 0.06], "main", sides=7), blob([0, 1.07, 0.365], [0.03, 0.022, 0.02], "second", sides=5),
              *[spike((0.06, 1.04, 0.33), (0.27, y, 0.29), 0.008, "dark", **PAIR) for y in (1.0, 1.07)]],
}

BELT = shell([(0.47, 0.222), (0.53, 0.22), (0.53, 0.15)], "main", depth=0.84, bone="Hips")
FLOAT = {"torus": [0.29, 0.09], "sides": 10, "detail": 0.6, "at": [0, 0.5, 0], "paint": "cloth"}
WAISTS = {
    "belt": [BELT, block([0, 0.5, 0.19], [0.09, 0.075, 0.02], "second")],
    "pouch": [BELT, blob([0.08, 0.48, 0.19], [0.1, 0.07, 0.055], "second")],
    "float": [FLOAT],
    "bird_float": [FLOAT, strand([(0, 0.52, 0.3, 0.06), (0, 0.68, 0.42, 0.045), (0, 0.76, 0.42, 0.04)], "main"), blob([0, 0.79, 0.44], 0.08, "main"),
                   spike((0, 0.78, 0.5), (0, 0.75, 0.61), 0.038, "third"), blob([0.058, 0.82, 0.485], 0.016, "dark", sides=4, **PAIR)],
}


def in_hand(*shapes):
    return [{"group": list(shapes), "turn": [32, 0, -14], "at": [0.33, 0.51, 0.02], "bone": "RightHand"}]


HELD = {
    "mittens": [blob([0.328, 0.51, 0.005], 0.078, "main", sides=7, **HANDS), strand([on_arm(0.98, 0.08), on_arm(0.8, 0.08), on_arm(0.79, 0.03)], "second", **HANDS)],
    "wand": in_hand(strand([(0, -0.08, 0, 0.014), (0, 0.32, 0, 0.014)], "main", sides=4), {"star": [0.1, 0.045, 5], "depth": 0.035, "at": [0, 0.36, 0], "paint": "second", "glow": 0.6}),
    "book": in_hand(block([0.02, 0.06, 0.03], [0.06, 0.24, 0.19], "main"), block([0.02, 0.06, 0.04], [0.04, 0.25, 0.19], "white")),
    "ice_cream": in_hand(spike((0, 0.16, 0), (0, -0.08, 0), 0.06, "third"), blob([0, 0.19, 0], 0.072, "main"), blob([0, 0.28, 0], 0.06, "second")),
}


def wings(*pieces):
    return [plate(outline, paint, depth, turn=[0, 24, 0], at=[0.03, 0.68, -0.17], **PAIR) for outline, paint, depth in pieces]


def cape(paint):
    rings = [(0.26, 0.33, -0.1), (0.55, 0.26, -0.04), (0.8, 0.19, -0.01), (0.85, 0.1)]
    return shell(rings, paint, sides=6, arc=(105, 255), twoSided=True)


BACKS = {
    "backpack": [{"box": [0.3, 0.32, 0.17], "round": 0.05, "at": [0, 0.64, -0.24], "paint": "main"}, block([0, 0.58, -0.335], [0.2, 0.13, 0.04], "second"),
                 strand([(0.11, 0.55, 0.145, 0.02), (0.11, 0.76, 0.13, 0.02), (0.11, 0.84, 0, 0.02), (0.11, 0.76, -0.17, 0.02)], "second", sides=3, **PAIR)],
    "cape": [cape("side"), blob([0, 0.8, 0.13], 0.035, "second", sides=5)],
    "dragon_wings": wings(([[0, 0], [0.3, 0.3], [0.66, 0.2], [0.52, 0.08], [0.54, -0.1], [0.37, -0.05], [0.3, -0.22], [0.17, -0.1], [0, -0.14]], "second", 0.02),
                          ([[0, 0.04], [0.3, 0.37], [0.69, 0.2], [0.31, 0.27], [0, -0.04]], "main", 0.05)),
    "fairy_wings": wings(([[0, 0], [0.2, 0.26], [0.42, 0.37], [0.56, 0.28], [0.5, 0.08], [0.28, -0.02]], "main", 0.02),
                         ([[0, -0.02], [0.3, -0.03], [0.43, -0.16], [0.36, -0.3], [0.18, -0.24]], "second", 0.02)),
    "rocket": [strand([(0.09, 0.46, -0.25, 0), (0.09, 0.47, -0.25, 0.085), (0.09, 0.74, -0.25, 0.085), (0.09, 0.88, -0.25, 0)], "main", **PAIR),
               spike((0.09, 0.47, -0.25), (0.09, 0.27, -0.25), 0.06, "second", glow=1, **PAIR)],
}

NECKLACE = strand([(-0.11, 0.84, 0.05, 0.012), (-0.08, 0.76, 0.15, 0.012), (0, 0.71, 0.18, 0.012), (0.08, 0.76, 0.15, 0.012), (0.11, 0.84, 0.05, 0.012)], "second", sides=3)
FRONTS = {
    "scarf": [shell([(0.78, 0.16), (0.82, 0.195), (0.88, 0.17)], "main", depth=0.92), block([0.08, 0.68, 0.185], [0.09, 0.24, 0.03], "side", turn=[-6, 0, 6])],
    "medal": [NECKLACE, blob([0, 0.665, 0.185], [0.058, 0.058, 0.018], "main", sides=8)],
    "bow_tie": [plate([[0, 0.785], [0.1, 0.735], [0.1, 0.835]], "main", 0.04, at=[0, 0, 0.155], **PAIR), blob([0, 0.785, 0.17], 0.026, "second", sides=5)],
    "camera": [NECKLACE, block([0, 0.66, 0.205], [0.17, 0.11, 0.06], "main"), blob([0, 0.66, 0.24], [0.04, 0.04, 0.03], "dark")],
}
