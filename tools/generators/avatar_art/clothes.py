"""The models of tops, bottoms and shoes."""

from .shapes import ARMS, FEET, LEGS, PAIR, TRUNK, blob, on_arm, on_leg, shell, spike, strand

DEPTH = 0.82


def trunk(hem=0.47, width=0.2, paint="cloth"):
    return shell([(hem + 0.01, 0.1), (hem, width), (0.62, width - 0.006), (0.76, width - 0.022), (0.825, width - 0.065), (0.85, 0.06)],
                 paint, sides=12, depth=DEPTH, **TRUNK)


def sleeves(length, paint="side", radius=0.068, cuff=None):
    path = [on_arm(length - 0.01, 0.035), on_arm(length, cuff or radius)] + [on_arm(0.5, radius)] * (length > 0.7)
    return strand(path + [on_arm(0.02, radius), on_arm(-0.24, 0.015)], paint, sides=7, **ARMS)


def collar(paint="second", height=0.05, radius=0.125):
    return shell([(0.81, radius + 0.02), (0.81 + height, radius), (0.81 + height, 0.05)], paint, sides=8, depth=0.9, bone="Spine")


def hem_band(y=0.46, width=0.208, paint="second"):
    return shell([(y, width - 0.01), (y + 0.025, width + 0.004), (y + 0.05, width - 0.008)], paint, sides=12, depth=DEPTH, **TRUNK)


def skirt(hem, width, paint="cloth", waist=0.54, sides=12, **options):
    return shell([(hem + 0.03, 0.05), (hem, width), ((hem + waist) / 2, (width + 0.19) / 2 + 0.02), (waist, 0.18)], paint,
                 sides=sides, depth=0.9, bone="Hips", **options)


def seat(paint="main"):
    return shell([(0.36, 0), (0.39, 0.09), (0.47, 0.178), (0.54, 0.172)], paint, depth=0.76, bone="Hips")


def legs(hem, radius=0.078, paint="side", cuff=None):
    path = [on_leg(hem + 0.004, 0.04), on_leg(hem, cuff or radius)] + [on_leg(0.27, radius)] * (hem < 0.22)
    return strand(path + [on_leg(0.44, 0.092), on_leg(0.5, 0.07)], paint, sides=8, **LEGS)


def suit(*extras):
    return [trunk(0.4, 0.212), sleeves(0.95, "main"), legs(0.11, 0.084, "main"), *extras]


def tail(paint="main", thick=0.085):
    return strand([(0, 0.5, -0.12, thick), (0, 0.38, -0.3, thick * 0.8), (0, 0.36, -0.44, thick * 0.5), (0, 0.46, -0.55, 0)], paint, sides=5, bone="Hips")


PUFFS = blob([0.21, 0.755, 0], 0.088, "second", sides=8, bone="RightArm", **PAIR)
HOOD = blob([0, 0.82, -0.15], [0.17, 0.09, 0.11], "second", sides=7, bone="Spine")

TOPS = {
    "tee": [trunk(), sleeves(0.45, "second")],
    "shirt": [trunk(), sleeves(0.45), collar()],
    "tank": [trunk(width=0.192)],
    "jumper": [trunk(width=0.208), sleeves(0.95), collar(height=0.07)],
    "hoodie": [trunk(0.45, 0.215), sleeves(0.95, "main", 0.074), HOOD],
    "jacket": [trunk(0.46, 0.21), sleeves(0.92, "second", 0.072), hem_band(width=0.216)],
    "coat": [trunk(), sleeves(0.95, "main"), skirt(0.33, 0.25, "main", sides=10), collar(radius=0.15)],
    "blouse": [trunk(width=0.194), PUFFS],
}

# These cover the bottoms too.
ONE_PIECES = {
    "dress": [trunk(0.52, 0.185, "main"), skirt(0.29, 0.29), PUFFS],
    "gown": [trunk(0.52, 0.185, "second"), skirt(0.1, 0.36, waist=0.56), PUFFS, hem_band(0.52, 0.192, "third")],
    "robe": [trunk(0.5), skirt(0.13, 0.27, sides=10), sleeves(0.9, "main", cuff=0.105), collar()],
    "onesie": suit(),
    "animal_suit": suit(tail("second", 0.04)),
    "dragon_suit": suit(tail(), *[spike((0, y, z), (0, y + 0.06, z - 0.12), 0.05, "third", **TRUNK) for y, z in ((0.72, -0.13), (0.58, -0.15))]),
    "snow_suit": [shell([(0.26, 0), (0.3, 0.2), (0.45, 0.29), (0.6, 0.21), (0.72, 0.22), (0.85, 0.08)], "cloth", depth=0.92, **TRUNK),
                  sleeves(0.95, "brown", 0.058), collar(height=0.07, radius=0.16)],
}

BOTTOMS = {
    "trousers": [seat(), legs(0.12)],
    "shorts": [seat(), legs(0.29, 0.088)],
    "leggings": [seat(), legs(0.1, 0.064)],
    "flares": [seat(), legs(0.11, 0.072, cuff=0.104)],
    "turnups": [seat(), legs(0.2, 0.08), strand([on_leg(0.175, 0.05), on_leg(0.18, 0.092), on_leg(0.23, 0.09), on_leg(0.232, 0.06)], "second", **LEGS)],
    "skirt": [skirt(0.31, 0.28)],
    "pleats": [skirt(0.3, 0.27, sides=14, flat=True)],
    "tutu": [skirt(0.39, 0.35, flat=True), legs(0.1, 0.063, "second")],
}


def foot(paint="main", width=0.078, length=0.125, height=0.135, sole="second", **options):
    """A rounded shoe on a sole, with its toe toward +z."""
    def part(rings, name):
        shape = shell(rings, name, sides=8, depth=length / width, **FEET, **options)
        return shape | {"at": [0.102, 0, 0.035]}

    return [part([(0, 0), (0, width), (0.034, width * 1.03)], sole),
            part([(0.034, width), (height * 0.72, width * 0.82, -0.008), (height, 0.03, -0.035)], paint)]


def shaft(top, radius=0.097, paint="main"):
    return strand([on_leg(0.05, 0.07), on_leg(0.1, 0.09), on_leg(top, radius), on_leg(top + 0.002, 0.04)], paint, sides=8, bone="RightShin", **PAIR)


SHOES = {
    "trainers": foot() + [blob([0.102, 0.052, 0.108], [0.066, 0.056, 0.06], "second", sides=8, **FEET)],
    "boots": foot() + [shaft(0.21)],
    "high_tops": foot() + [shaft(0.15, 0.092, "second")],
    "flats": foot(width=0.068, length=0.11, height=0.1) + [blob([0.102, 0.088, 0.085], [0.04, 0.02, 0.022], "third", sides=4, **FEET)],
    "sandals": foot("skin", 0.066, 0.11, 0.1, "main") + [blob([0.102, 0.062, 0.06], [0.066, 0.04, 0.03], "second", sides=5, **FEET)],
    "slippers": foot(width=0.088, length=0.135, sole="main") + [blob([0.102, 0.12, 0.11], 0.052, "second", sides=7, **FEET)],
    "claws": foot(width=0.09, length=0.135, sole="main") + [spike((x, 0.04, 0.13), (x, 0.02, 0.22), 0.028, "second", **FEET) for x in (0.058, 0.102, 0.146)],
    "curled": foot(width=0.07) + [strand([(0.102, 0.05, 0.1, 0.045), (0.102, 0.07, 0.2, 0.025), (0.102, 0.15, 0.22, 0)], "main", sides=5, **FEET)],
}
