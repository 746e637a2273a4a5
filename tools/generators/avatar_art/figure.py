"""The body, and the heads, noses and hair styles that go on it."""

from .shapes import (ARMS, HANDS, HEAD_DEPTH, HEAD_WIDTH, HEAD_Y, LEGS, PAIR, TRUNK, around, blob, cap, on_arm, on_leg,
                     on_ring, on_skull, shell, spike, strand)

BODY = [
    shell([(0.52, 0.12), (0.78, 0.13), (0.82, 0.07), (0.9, 0.07)], "skin", sides=6, depth=0.85, **TRUNK),
    strand([on_arm(1.05, 0.043), on_arm(0.5, 0.048), on_arm(0, 0.052), on_arm(-0.15, 0)], "skin", **ARMS),
    blob([0.328, 0.51, 0.005], [0.062, 0.066, 0.066], "skin", sides=8, **HANDS),
    strand([on_leg(0.07, 0.047), on_leg(0.27, 0.052), on_leg(0.44, 0.06)], "skin", **LEGS),
]

# The face texture covers these heights, and this many degrees to each side.
FACE_BOTTOM, FACE_TOP, FACE_ANGLE = 0.915, 1.285, 66
HEAD_ANGLES = [-180, -150, -120, -92, -66, -44, -22, 0, 22, 44, 66, 92, 120, 150, 180]


def head(chin, jaw, cheek, ear=(0.035, 0.062, 0.045), ear_tip=None):
    """The three widths are shares of the full one. The upper half is the same for all, to fit the hair."""
    def clamp(share):
        return min(max(share, 0), 1)

    def ring(y, place):
        v = clamp((y - FACE_BOTTOM) / (FACE_TOP - FACE_BOTTOM))
        return [(*place(angle), clamp(0.5 + angle / FACE_ANGLE / 2), v) for angle in HEAD_ANGLES]

    lower = [(0.845, 0), (0.865, chin), (FACE_BOTTOM, jaw), (0.99, cheek), (1.09, max(1, cheek * 1.02))]
    rows = [ring(y, lambda angle: on_ring(angle, y, HEAD_WIDTH * share, HEAD_DEPTH * min(share, 1))) for y, share in lower]
    rows += [ring(y, lambda angle: on_skull(angle, y, 0)) for y in (1.19, FACE_TOP, 1.37, 1.42, 1.44)]
    ears = (spike((0.3, 1.07, 0), ear_tip, 0.065, "skin", **PAIR) if ear_tip else blob([0.338, 1.075, 0], list(ear), "skin", **PAIR))
    return [{"surface": [[[round(n, 3) for n in point] for point in row] for row in rows], "paint": "face"}, ears]


HEADS = {
    "Round": head(0.45, 0.74, 0.93),
    "Cheeky": head(0.55, 0.86, 1.03),
    "Square": head(0.66, 0.88, 0.97, ear=(0.03, 0.055, 0.04)),
    "Heart": head(0.28, 0.62, 0.88),
    "BigEars": head(0.45, 0.76, 0.94, ear=(0.07, 0.085, 0.04)),
    "Pixie": head(0.32, 0.66, 0.9, ear_tip=(0.48, 1.18, -0.03)),
}

NOSES = {
    "Button": [blob([0, 1.055, 0.295], [0.03, 0.024, 0.028], "skin")],
    "Tiny": [blob([0, 1.055, 0.297], [0.019, 0.016, 0.02], "skin")],
    "Round": [blob([0, 1.058, 0.3], 0.037, "skin", sides=7)],
    "Wide": [blob([0, 1.052, 0.294], [0.05, 0.026, 0.03], "skin", sides=7)],
    "Pointy": [spike((0, 1.06, 0.28), (0, 1.065, 0.365), 0.034, "skin")],
    "Long": [blob([0, 1.072, 0.296], [0.024, 0.042, 0.032], "skin")],
}

# A hairline is a fringe, over the forehead, and a back, from the temples round.
TUFTED = [(0, 1.275), (13, 1.335), (27, 1.27), (40, 1.32), (54, 1.24)]
STRAIGHT = [(0, 1.275), (18, 1.275), (36, 1.27), (54, 1.25)]
PARTED = [(0, 1.385), (16, 1.33), (35, 1.275), (54, 1.21)]
HIGH = [(0, 1.345), (20, 1.34), (40, 1.315), (56, 1.26)]
SHORT = [(68, 1.11), (80, 1.16), (100, 1.15), (120, 1.02), (150, 0.96), (180, 0.95)]


def hanging(y, ragged=0.0):
    return [(64, y + 0.05), (82, y), (105, y + ragged), (130, y - 0.01), (155, y + ragged), (180, y - 0.02)]


def swept(back):
    fringe = [(-54, 1.25), (-40, 1.33), (-28, 1.375), (-10, 1.315), (12, 1.275), (34, 1.245), (54, 1.2)]
    return [(-angle, y) for angle, y in reversed(back)] + fringe + back


def hair(edge, *extras, **options):
    return [cap(edge, "hair", **options), *extras]


def curls(places, radius, sides=7):
    return [blob([round(n, 3) for n in on_skull(angle, y, 0.03)], radius, "hair", sides=sides) for angle, y in places]


def spikes(places, length, radius=0.09):
    shapes = []
    for angle, y in places:
        x, _, z = on_skull(angle, y, 0)
        reach = 1 + length / 0.33
        shapes.append(spike((x * 0.9, y - 0.02, z * 0.9), (x * reach, HEAD_Y + (y - HEAD_Y) * reach + 0.03, z * reach - 0.03), radius, "hair"))
    return shapes


def plait(x, z, top, bottom):
    beads = 3
    path = [(x, bottom - 0.04, z, 0)]
    for i in range(2 * beads):
        path.append((x, bottom + (top - bottom) * i / (2 * beads - 1), z - 0.012 * i, 0.036 if i % 2 else 0.062))
    return strand(path, "hair", sides=5, **PAIR)


COWLICK = strand([(0, 1.44, 0.02, 0.05), (0.01, 1.54, 0.02, 0.032), (0.07, 1.59, 0.06, 0)], "hair", sides=4)
PIGTAILS = strand([(0.47, 0.86, -0.08, 0), (0.48, 1.0, -0.08, 0.085), (0.46, 1.16, -0.08, 0.1), (0.39, 1.25, -0.07, 0.05),
                   (0.3, 1.25, -0.06, 0.04)], "hair", **PAIR)

# Behind the ears and round the back, clear of the band from ear to ear where bands and crowns sit.
CLOUD_PUFFS = [(130, 1.14), (230, 1.14), (155, 1.22), (205, 1.22), (180, 1.16), (165, 1.31), (195, 1.31)]

HAIRS = {
    "Tousled": hair(TUFTED + SHORT, COWLICK),
    "Bob": hair(STRAIGHT + hanging(0.93), lift=0.06, flare=-0.6),
    "Long": hair(PARTED + [(64, 0.95), (82, 0.86), (105, 0.8), (130, 0.7), (155, 0.74), (180, 0.66)], lift=0.05, flare=-0.1),
    "Pigtails": hair(TUFTED + SHORT, PIGTAILS),
    "Ponytail": hair(swept(SHORT), strand([(0, 0.9, -0.42, 0), (0, 1.1, -0.48, 0.1), (0, 1.36, -0.46, 0.125),
                                           (0, 1.45, -0.33, 0.07), (0, 1.38, -0.2, 0.05)], "hair", sides=7)),
    "Bun": hair(PARTED + SHORT, blob([0, 1.55, -0.08], [0.15, 0.13, 0.15], "hair", sides=10), lift=0.03),
    "Puffs": hair(HIGH + SHORT, blob([0.29, 1.44, -0.03], 0.165, "hair", sides=10, **PAIR), lift=0.025),
    "Cloud": hair(HIGH + hanging(1.04), *curls(CLOUD_PUFFS, 0.15, sides=8), lift=0.03, flare=-3),
    "Spiky": hair(TUFTED + SHORT, *spikes([(a, 1.37) for a in around(6)[1:]] + [(30, 1.43), (-120, 1.43)], 0.17), lift=0.03),
    "Swoop": hair(swept(SHORT), lift=0.055),
    "Braids": hair(PARTED + hanging(1.02), plait(0.29, 0.11, 1.04, 0.72)),
    "Crop": hair(HIGH + SHORT, lift=0.018),
    "Mohawk": hair(HIGH + SHORT, *spikes([(0, 1.36), (0, 1.425), (180, 1.435), (180, 1.38), (180, 1.27)], 0.2, 0.1), lift=0.015),
    "Curly": hair(HIGH + SHORT, *curls([(-45, 1.34), (-15, 1.37), (17, 1.37), (47, 1.34), (80, 1.3), (-80, 1.3), (100, 1.44), (-110, 1.44)], 0.1)),
    "Flick": hair(swept(hanging(0.9, ragged=0.08)), lift=0.045, flare=1.2),
    "Quiff": hair(HIGH + SHORT, strand([(0, 1.4, -0.05, 0.08), (0, 1.44, 0.14, 0.15), (0.02, 1.49, 0.28, 0.11), (0.05, 1.6, 0.33, 0)], "hair", sides=7), lift=0.025),
    "Locs": hair(PARTED + SHORT, *[strand([(*on_skull(a, 0.88, 0.07), 0), (*on_skull(a, 0.93, 0.07), 0.05), (*on_skull(a, 1.2, 0.05), 0.052),
                                           (*on_skull(a, 1.38, 0), 0.04)], "hair", sides=4, **PAIR) for a in (70, 100, 130, 163)], lift=0.03),
}

# Ears that stand out through the hair styles hanging over them, by the head's name in HEADS, and what covers them in
# those styles: each comes with a model for those heads, in which the hair lies out round each ear. A pixie's tips
# stand out through the hair on purpose.
OVER_THE_EARS = ("Bob", "Long", "Flick")
EARS_UNDER_HAIR = {"BigEars": [blob([0.335, 1.075, -0.004], [0.088, 0.108, 0.062], "hair", sides=8, **PAIR)]}


def on_head(hair, head):
    """The hair style as it is worn on the head, or None where its plain model does."""
    if hair not in OVER_THE_EARS or head not in EARS_UNDER_HAIR:
        return None
    return HAIRS[hair] + EARS_UNDER_HAIR[head]
