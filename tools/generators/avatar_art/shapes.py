"""The skeleton, and the few forms from which every avatar model is put together.

A model is a list of mesh recipe shapes (docs/content/art.md). In place of a colour each names its
`paint`: "skin", "hair", "face", or an area of the item's texture (see fabrics.py). Angles run round
the body from the front, which is +z.
"""

from math import cos, radians, sin, sqrt

BONES = {"Hips": (None, (0, 0.46, 0)), "Spine": ("Hips", (0, 0.58, 0)),
         "Neck": ("Spine", (0, 0.82, 0)), "Head": ("Neck", (0, 0.88, 0))}
for side, x in (("Left", -1), ("Right", 1)):
    BONES |= {f"{side}Arm": ("Spine", (0.18 * x, 0.78, 0)),
              f"{side}Forearm": (f"{side}Arm", (0.255 * x, 0.655, 0)),
              f"{side}Hand": (f"{side}Forearm", (0.315 * x, 0.54, 0)),
              f"{side}Leg": ("Hips", (0.09 * x, 0.43, 0)),
              f"{side}Shin": (f"{side}Leg", (0.095 * x, 0.27, 0)),
              f"{side}Foot": (f"{side}Shin", (0.1 * x, 0.1, 0))}

TRUNK = {"bone": ["Hips", "Spine"]}
ARMS = {"bone": ["RightArm", "RightForearm"], "mirror": "x"}
LEGS = {"bone": ["RightLeg", "RightShin"], "mirror": "x"}
HANDS = {"bone": "RightHand", "mirror": "x"}
FEET = {"bone": "RightFoot", "mirror": "x"}
PAIR = {"mirror": "x"}

HEAD_Y, HEAD_WIDTH, HEAD_HEIGHT, HEAD_DEPTH = 1.14, 0.335, 0.3, 0.3


def surface(rows, paint, **options):
    return {"surface": [[[round(n, 3) for n in point] for point in row] for row in rows], "paint": paint, **options}


def around(sides, arc=(-180, 180)):
    return [arc[0] + (arc[1] - arc[0]) * i / sides for i in range(sides + 1)]


def on_ring(angle, y, width, depth, z=0):
    return -sin(radians(angle)) * width, y, cos(radians(angle)) * depth + z


def shell(rings, paint, sides=10, arc=(-180, 180), depth=1.0, **options):
    """Upright rings of (y, radius) or (y, radius, z), from the bottom up."""
    low, high = min(ring[0] for ring in rings), max(ring[0] for ring in rings)
    return surface([[(*on_ring(angle, y, radius, radius * depth, *z), i / sides, (y - low) / (high - low))
                     for i, angle in enumerate(around(sides, arc))] for y, radius, *z in rings], paint, **options)


def unit(vector):
    length = sqrt(sum(n * n for n in vector))
    return [n / length for n in vector]


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def strand(path, paint, sides=6, **options):
    """A tube along points of (x, y, z, radius). A radius of 0 closes an end."""
    rows, across = [], None
    for i, (*centre, radius) in enumerate(path):
        before, after = path[max(i - 1, 0)], path[min(i + 1, len(path) - 1)]
        along = unit([after[k] - before[k] for k in range(3)])
        across = unit(cross(across and cross(along, across) or ((0, 0, 1) if abs(along[2]) < 0.8 else (0, 1, 0)), along))
        up = cross(along, across)
        rows.append([[centre[k] + radius * (cos(radians(a)) * up[k] + sin(radians(a)) * across[k]) for k in range(3)]
                     for a in around(sides)])
    return surface(rows, paint, **options)


def blob(at, size, paint, sides=6, **options):
    """A ball of a radius, or of three."""
    return {"ball": size, "at": at, "sides": sides, "paint": paint, **options}


def plate(outline, paint, depth=0.025, **options):
    """A flat, upright cut-out."""
    return {"extrude": outline, "depth": depth, "paint": paint, **options}


def block(at, size, paint, **options):
    return {"box": size, "at": at, "paint": paint, **options}


def spike(start, tip, radius, paint, **options):
    return strand([(*start, radius), (*tip, 0)], paint, sides=5, **options)


def on_arm(share, radius):
    """A point of a strand on the right arm, from the shoulder (0) to the wrist (1)."""
    return 0.18 + 0.135 * share + 0.008 * sin(share * 3.14), 0.78 - 0.24 * share, 0, radius


def on_leg(y, radius):
    return 0.103 - 0.03 * y, y, 0, radius


def on_skull(angle, y, lift):
    """A point `lift` above the upper half of the head. Below its middle the surface hangs straight."""
    rise = min(max(y - HEAD_Y, 0) / (HEAD_HEIGHT + lift), 1)
    share = (1 - rise ** 2.3) ** (1 / 2.3)
    return on_ring(angle, y, (HEAD_WIDTH + lift) * share, (HEAD_DEPTH + lift) * share)


def cap(edge, paint, lift=0.04, flare=-1.2, **options):
    """Covers the head from the crown down to an edge of (angle, y).

    An edge that starts at angle 0 is mirrored. What hangs below the ears curls in, or out with a `flare` above 0.
    """
    if edge[0][0] == 0:
        edge = [(-angle, y) for angle, y in reversed(edge[1:])] + edge
    crown = HEAD_Y + HEAD_HEIGHT + lift
    columns = []
    for angle, low in edge:
        middle = max(HEAD_Y + 0.05, low + (crown - low) * 0.3)
        hanging = [on_skull(angle, y, lift + flare * max(HEAD_Y - y, 0) ** 2) for y in (low, low + (middle - low) * 0.4)]
        # The edge turns back into the head, so that there is no seeing through it from below.
        inside = on_skull(angle, max(low, 0.93), -0.22 if low < HEAD_Y - 0.05 else -0.02)
        columns.append([inside, *hanging] +
                       [on_skull(angle, middle + (crown - middle) * share, lift) for share in (0, 0.42, 0.74, 0.93, 1)])
    return surface(zip(*columns), paint, **options)
