"""How far a band, a side piece, a crown or a flower must move to sit on a hair style instead of in it.

A hair's outline is its cap, the layer over the skull, seen along rays from the skull's middle. Buns,
puffs, curls and spikes stand out of it, and bands tuck under or through them.
"""

from math import ceil, cos, radians, sin, sqrt

from .shapes import HEAD_Y, cross

MIDDLE = (0, HEAD_Y, 0)
# Between a band and the hair under it, in metres.
CLEARANCE = 0.003
# Fits are rounded up to this, so that hair styles of much the same outline share a model.
STEP = 0.005


def minus(a, b):
    return [a[i] - b[i] for i in range(3)]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def triangles(surface):
    """As the mesh recipe cuts a surface's rows."""
    rows = [[point[:3] for point in row] for row in surface["surface"]]
    return [triangle for below, above in zip(rows, rows[1:]) for column in range(len(below) - 1)
            for triangle in ((below[column], above[column], above[column + 1]), (below[column], above[column + 1], below[column + 1]))]


def beyond(points, axis):
    """If the points all lie on one side of the middle along an axis: that side (1 or -1), and the nearest one's place
    on it, times the side. What a ray from the middle meets beyond its point lies further out along that side."""
    if all(p[axis] > MIDDLE[axis] for p in points):
        return 1, min(p[axis] for p in points)
    if all(p[axis] < MIDDLE[axis] for p in points):
        return -1, -max(p[axis] for p in points)
    return None


def seen_from_middle(faces, points, margin=0.05):
    """The triangles that rays from the middle to these points could cross near them, ready for `reach`."""
    low, high = min(MIDDLE[2], *(p[2] for p in points)) - margin, max(p[2] for p in points) + margin
    sides = [(axis, *side) for axis in range(3) if (side := beyond(points, axis))]
    ready = []
    for a, b, c in faces:
        if max(a[2], b[2], c[2]) >= low and min(a[2], b[2], c[2]) <= high and \
                all(max(sign * a[axis], sign * b[axis], sign * c[axis]) >= place for axis, sign, place in sides):
            ab, ac, s = minus(b, a), minus(c, a), minus(MIDDLE, a)
            q = cross(s, ab)
            ready.append((ab, ac, s, q, dot(ac, q)))
    return ready


def reach(direction, faces):
    """The farthest distance from the middle along the direction at which it crosses the outline, or 0."""
    farthest = 0
    for ab, ac, s, q, along in faces:
        p = cross(direction, ac)
        det = dot(ab, p)
        if abs(det) < 1e-12:
            continue
        u, v = dot(s, p) / det, dot(direction, q) / det
        if u >= 0 and v >= 0 and u + v <= 1:
            farthest = max(farthest, along / det)
    return farthest


def rounded_up(distance):
    return round(ceil(round(max(distance, 0) / STEP, 6)) * STEP, 3)


def to_clear(points, outline, axis=None, clearance=CLEARANCE):
    """How far the points must move to lie `clearance` clear of the outline: away from the skull's middle, or up an axis (0 is x, 1 is y)."""
    faces = seen_from_middle(outline, points)
    needed = 0
    for point in points:
        offset = minus(point, MIDDLE)
        length = sqrt(dot(offset, offset))
        direction = [n / length for n in offset]
        # Along an axis, points that face across it would have to go much further; their neighbours do it.
        share = direction[axis] if axis is not None else 1
        if share > 0.5:
            needed = max(needed, (reach(direction, faces) + clearance - length) / share)
    return rounded_up(needed)


def ball(at, size, steps=6, side=1):
    """Points on the half of a ball of a radius or of three that faces the skull's middle (or, with a `side` of -1, faces
    away), where its model's corners lie."""
    radii = size if isinstance(size, list) else [size] * 3
    inward = minus(MIDDLE, at)
    points = [(at[0] + radii[0] * cos(radians(b)) * sin(radians(a)), at[1] + radii[1] * sin(radians(b)),
               at[2] + radii[2] * cos(radians(b)) * cos(radians(a)))
              for a in range(0, 360, 360 // steps) for b in range(-90, 91, 180 // steps)]
    return [point for point in points if side * dot(minus(point, at), inward) >= 0]


def points_of(shapes):
    """The corners of surfaces and strands, and points on balls, of shapes that are neither turned nor mirrored."""
    points = []
    for shape in shapes:
        if "surface" in shape:
            points += [tuple(point[:3]) for row in shape["surface"] for point in row]
        elif "ball" in shape:
            points += ball(shape["at"], shape["ball"])
    return list(dict.fromkeys(points))


def mirrored(shape):
    """A shape, and its mirror image where it has one."""
    return [shape] + ([shape | {"at": [-shape["at"][0], *shape["at"][1:]]}] if shape.get("mirror") == "x" else [])


def within(point, shape):
    """Whether the point lies inside a ball."""
    radii = shape["ball"] if isinstance(shape["ball"], list) else [shape["ball"]] * 3
    return sum(((point[i] - shape["at"][i]) / radii[i]) ** 2 for i in range(3)) < 1
