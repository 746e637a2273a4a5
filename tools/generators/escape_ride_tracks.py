"""Builds the escape ride's track parts from the short tables below: the pool parts from which a
level's middle is drawn, and the between parts with their checkpoints.

A part runs along x from its origin. Its `ground` is a list of stretches; each is a list of points
(x, y[, "smooth"]) in the part's space, the first stretch beginning at the origin. Where one
stretch ends and the next begins further on, the floor has a gap: the build puts a camera floor
across it, so that the view holds its height while the bike flies over, and a death area at its
bottom. The build gives each gap steep walls. The last stretch's last point is the part's exit.

`things` stand at (x, dy) with dy above the floor at x, or at (x, "at", y) in the part's space:
  crate, rock, barrel, boom   a prop standing on the floor (rock and barrel may be `thrown`)
  saw                         a blade travelling `path` legs (dx, dy, seconds, pause), from the
                              moment the rider passes `wake` units before it
  lift, seesaw, wheel, belt   the platforms: a moving lift (woken as a saw is), a rocking plank, a
                              turning wheel and a conveyor on the floor
  trapdoor                    a door over a gap, hinged at x
  vat                         a vat of ooze sunk into the floor, its rim at (x, y)
  water                       a pool over the floor's dip, from x
  vorpuff                     a clinging creature dropped at (x, dy)
  spawner                     a hopper that tips boulders, switched on as the rider passes `wake`,
                              and the clearing area beyond it
  bridge                      a plank across a gap that falls once the rider passes `drop`
  checkpoint, look, follow    a checkpoint, a camera look area and a camera follow area
  crates                      a stack of crates that shows a random few as the rider passes `show`
  laser                       a laser turret's box hung under a stretch of ceiling at dy 5, whose
                              trigger stands 3 before it on the floor
  story                       a line across the track that tells the story `node` of the ride's
                              chapter the first time a player rides past it
The build fails where a thing, a checkpoint's spawn or a turret stands below the floor, or a part
breaks the rules that the track loader relies on.
"""

FOLDER = "minigames/escape_ride/tracks"
PARTS_FOLDER = f"{FOLDER}/parts"
SCENE_PREFIX = "ZV_EscapeQuelmont_Track_"
# How far below the floor a gap's death area lies, and how tall it is.
DEATH_DEPTH = 6.5
DEATH_HEIGHT = 3
# How far down a gap's dark far wall reaches, below the lower of its edges.
PIT_DEPTH = 30
# How far the walls of a gap fall before the floor's fill closes under them.
WALL_DEPTH = 12
# Half the heights of the props that stand on the floor.
PROP_HALF = {"crate": 0.5, "rock": 0.42, "barrel": 0.4, "boom": 0.4}

# The parts drawn into a level's middle, each with its share of the clock in seconds.
POOLS = {
    "Bumps": {
        "time": 12,
        "ground": [[(0, 0), (6, 0), (9, 0.9, "smooth"), (12, 0, "smooth"), (18, 0), (21, 1.1, "smooth"),
                    (24, 0, "smooth"), (36, 0)]],
        "things": [("crate", 15, 0), ("crate", 28, 0), ("crate", 29.05, 0), ("crate", 28.5, 1.02)],
    },
    "Ramp": {
        "time": 12,
        "ground": [[(0, 0), (8, 0), (13, 1.6, "smooth"), (15, 2.2), (17, 2.2, "smooth"), (23, 0.4, "smooth"),
                    (30, 0), (40, 0)]],
        "things": [("crate", 34, 0)],
    },
    "Belts": {
        "time": 12,
        # The belts lie in a trough, flush with the floor about them.
        "ground": [[(0, 0), (4, 0), (4.01, -0.4), (21.99, -0.4), (22, 0), (36, 0)]],
        "things": [("belt", 7, "at", 0, {"speed": -5}), ("belt", 13, "at", 0, {"speed": -5}),
                   ("belt", 19, "at", 0, {"speed": 1.2}), ("crate", 31, 0)],
    },
    "Pool": {
        "time": 12,
        "ground": [[(0, 0), (5, 0), (7.5, -1.1, "smooth"), (16.5, -1.1, "smooth"), (19, 0), (34, 0)]],
        "things": [("water", 4.5, 0, {"width": 15, "depth": 0.95}), ("vorpuff", 26, 1.5)],
    },
    "Saws": {
        "time": 14,
        # The first saw stays up long enough for a bike at full speed; the second is still down
        # when one comes, and rises for a rider who waits. The flat run after it leaves room for a
        # laser gate.
        "ground": [[(0, 0), (40, 0)]],
        "things": [("saw", 12, 3.1, {"path": [(0, -2.8, 1, 2), (0, 2.8, 1, 1.2)], "wake": 9}),
                   ("saw", 20, 0.3, {"path": [(0, 2.8, 1, 1.4), (0, -2.8, 1, 2)], "wake": 6}),
                   ("checkpoint", 24, 0), ("laser", 33, 5)],
    },
    "Vats": {
        "time": 14,
        # Each vat sinks into the floor just past a kicker that throws the bike over it.
        "ground": [[(0, 0), (7, 0), (9.5, 0.8, "smooth"), (11, 1.6), (11.05, -1.3), (14.45, -1.3), (14.5, 0),
                    (25, 0), (27.5, 0.8, "smooth"), (29, 1.6), (29.05, -1.3), (32.45, -1.3), (32.5, 0), (42, 0)]],
        "things": [("vat", 12.75, "at", 0), ("vat", 30.75, "at", 0)],
    },
    "Boom": {
        "time": 14,
        "ground": [[(0, 0), (10, 0), (16, 1.2, "smooth"), (22, 0, "smooth"), (42, 0)]],
        "things": [("boom", 8, 0), ("boom", 26, 0), ("boom", 26.85, 0),
                   ("barrel", 34, 2.5, {"thrown": True, "push": [-3, 1]}), ("barrel", 39, 0)],
    },
    "Seesaw": {
        "time": 14,
        "ground": [[(0, 0), (8, 0)], [(16, 0), (30, 0)]],
        "things": [("seesaw", 12, -0.1, {"tilt": [(8, 1.4, 0.3), (-16, 2.8, 0.3), (8, 1.4, 0.3)]})],
    },
    "Wheel": {
        "time": 14,
        "ground": [[(0, 0), (9, 0)], [(13.2, 0), (28, 0)]],
        "things": [("wheel", 11.1, -2, {"torque": -150})],
    },
    "Trapdoors": {
        "time": 14,
        "ground": [[(0, 0), (8, 0)], [(11, 0), (14, 0)], [(17, 0), (30, 0)]],
        "things": [("trapdoor", 8), ("trapdoor", 14)],
    },
    "Lift": {
        "time": 16,
        # The lift shuttles between the pit's two edges: ride on at the near one, off at the far.
        # It wakes early enough to have left the near edge when a bike at full speed comes.
        "ground": [[(0, 0), (16, 0)], [(24, 0), (36, 0)]],
        # The first lift a rider meets is explained before it wakes, so that the pause for the
        # story leaves its timing alone.
        "things": [("story", 2, 0, {"node": "First Lift Start"}),
                   ("lift", 18.6, 0, {"path": [(2.8, 0, 1.6, 1.0), (-2.8, 0, 1.6, 1.0)], "wake": 14})],
    },
    "Bridge": {
        "time": 14,
        "ground": [[(0, 0), (10, 0)], [(14, 0), (28, 0)]],
        "things": [("bridge", 10, 0, {"drop": 13.4})],
    },
    "Rockfall": {
        "time": 16,
        "ground": [[(0, 0), (8, 0), (22, -1.6, "smooth"), (30, -1.6, "smooth"), (36, -1.2), (44, -1.2)]],
        # The hopper wakes as the rider starts down the slope, so that its first boulders land about
        # the bike as it reaches the bottom.
        "things": [("spawner", 16, 5.5, {"wake": 0.5, "most": 5}), ("crate", 40, 0), ("checkpoint", 36.5, 0)],
    },
    "Vorpuffs": {
        "time": 14,
        "ground": [[(0, 0), (6, 0), (10, 0.8, "smooth"), (14, 0, "smooth"), (34, 0)]],
        "things": [("vorpuff", 14, 1.5), ("vorpuff", 20, 2), ("vorpuff", 27, 1.2), ("crate", 31, 0)],
    },
    "Big Jump": {
        "time": 16,
        "ground": [[(0, 0), (8, 0), (13, 1.2, "smooth"), (16, 3)], [(19.5, 1.4), (23, 0.2, "smooth"), (26, 0), (40, 0)]],
        "things": [("look", 12, 0, {"look": [3, 1.5, -34]}), ("follow", 17.75, -1, {"size": [8, 14]})],
    },
}

# A saw that is still low when a bike at full speed comes, and stands up out of the way for a while
# for a rider who stops short of it and waits: one to time.
TIMED_SAW = {"path": [(0, 2.8, 1, 1.4), (0, -2.8, 1, 2)], "wake": 6}


def with_saw(pool, x, things=None):
    """A pool part with a timed saw at x, on the part's floor, and its own things or the given."""
    spec = POOLS[pool]
    return {**spec, "time": spec["time"] + 3,
            "things": [*(spec["things"] if things is None else things), ("saw", x, 0.3, TIMED_SAW)]}


# Timed versions of the gentle parts, for the levels that would otherwise be won at full throttle.
POOLS.update({
    "Pool Saw": with_saw("Pool", 30),
    # The crate stack would slide under the saw; one crate stays.
    "Bumps Saw": with_saw("Bumps", 30, [("crate", 15, 0)]),
    "Bridge Saw": with_saw("Bridge", 22),
})

# The short parts placed after each draw from a pool: a checkpoint to start again from.
BETWEEN = {
    "Checkpoint": {
        "time": 4,
        "ground": [[(0, 0), (14, 0)]],
        "things": [("checkpoint", 5, 0)],
    },
    "Checkpoint Crates": {
        "time": 6,
        "ground": [[(0, 0), (18, 0)]],
        "things": [("checkpoint", 4, 0), ("crates", 12, 0, {"show": 7})],
    },
}


def scene_name(part):
    return SCENE_PREFIX + part.replace(" ", "")


def fmt(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        return f"{value:g}"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(fmt(item) for item in value) + "]"
    return str(value)


def height_at(spec, x):
    """The floor's height at x, along the straight lines between its points; None over a gap."""
    for stretch in spec["ground"]:
        for (x0, y0, *_), (x1, y1, *_) in zip(stretch, stretch[1:]):
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return None


def gaps(spec):
    """Each gap as (x0, y0, x1, y1): from the end of one stretch to the start of the next."""
    stretches = spec["ground"]
    return [(a[-1][0], a[-1][1], b[0][0], b[0][1]) for a, b in zip(stretches, stretches[1:])]


def ground(index, stretch, walled_before, walled_after):
    # A wall at a gap drops almost straight down, so that the fill's slanted side stays far below.
    stretch = list(stretch)
    if walled_before:
        stretch.insert(0, (stretch[0][0] - 0.02, stretch[0][1] - WALL_DEPTH))
    if walled_after:
        stretch.append((stretch[-1][0] + 0.02, stretch[-1][1] - WALL_DEPTH))
    x0, y0 = stretch[0][0], stretch[0][1]
    points = ", ".join(fmt([x - x0, y - y0, *rest]) for x, y, *rest in stretch)
    name = "Ground" if index == 0 else f"Ground {index + 1}"
    return f"      - {{name: {name}, from: {FOLDER}/ground, position: [{fmt(x0)}, {fmt(y0)}, 0], spline: [{points}]}}\n"


def gap_guards(index, gap):
    x0, y0, x1, y1 = gap
    low = min(y0, y1)
    return (f"      - {{name: CameraFloor {index + 1}, from: {FOLDER}/camera_floor, position: [{fmt(x0)}, {fmt(y0)}, 0], "
            f"line: [[0, 0], {fmt([x1 - x0, y1 - y0])}]}}\n"
            f"      - {{name: Death Area {index + 1}, from: {FOLDER}/death_area, "
            f"position: [{fmt((x0 + x1) / 2)}, {fmt(low - DEATH_DEPTH)}, 0], "
            f"size: [{fmt(x1 - x0 + 2)}, {DEATH_HEIGHT}]}}\n"
            # The shaft's far wall, dark, so that a gap reads as a drop and not a window.
            f"      - {{name: Shaft {index + 1}, from: {FOLDER}/shaft, position: [{fmt((x0 + x1) / 2)}, {fmt(low - PIT_DEPTH / 2)}, 0.5], "
            f"size: [{fmt(x1 - x0 + 0.2)}, {PIT_DEPTH}]}}\n")


def path_nodes(legs):
    return fmt_nodes([{"startDelay": pause, "duration": seconds, "direction": [dx, dy, 0], "distance": 1}
                      for dx, dy, seconds, pause in legs])


def tilt_nodes(legs):
    return fmt_nodes([{"startDelay": pause, "duration": seconds, "angle": angle} for angle, seconds, pause in legs])


def fmt_nodes(nodes):
    return "[" + ", ".join("{" + ", ".join(f"{key}: {fmt(value)}" for key, value in node.items()) + "}"
                           for node in nodes) + "]"


# What stands on the track as one copy of a template: its name, which tells the bike and the rider
# what it is, and its template.
PLACED = {
    "crate": ("Crate", f"{FOLDER}/crate"), "rock": ("Rock Obstacle", f"{FOLDER}/rock"),
    "barrel": ("Barrel Obstacle", f"{FOLDER}/barrel"), "boom": ("Boom Box", f"{FOLDER}/boom_box"),
    "saw": ("SawObstacle", f"{FOLDER}/saw"), "lift": ("MovingPlatform", f"{FOLDER}/moving_platform"),
    "seesaw": ("TiltPlatform Ground", f"{FOLDER}/tilt_platform"),
    "wheel": ("SpinningPlatform Ground", f"{FOLDER}/spinning_platform"),
    "belt": ("Belt Ground", f"{FOLDER}/conveyor"), "trapdoor": ("Trapdoor Ground", f"{FOLDER}/trapdoor"),
    "vat": ("Vat", f"{FOLDER}/vat"), "water": ("Water", f"{FOLDER}/water"),
    "vorpuff": ("Vorpuff", "minigames/escape_ride/vorpuffs/vorpuff"),
    "checkpoint": ("Checkpoint", f"{FOLDER}/checkpoint"),
    "look": ("Camera Look Area", f"{FOLDER}/look_at_area"),
    "follow": ("Camera Follow Area", f"{FOLDER}/follow_area"),
    "laser": ("Laser Trap", "minigames/escape_ride/lasers/trap"),
}
# How far below the floor a saw's centre sinks through a shutdown, clear of its blade.
SAW_SINK = 1
# What sleeps until the rider passes `wake` units before it: the part of it that moves.
WAKES = {"saw": "MovingSawObstacle", "lift": "MovingPlatform"}
# How far a template's origin stands from the thing's place: props stand on the floor, and a pool's
# floor is its dip's bottom.
RAISED = {**PROP_HALF, "water": -1.1}


def placed(kind, index, x, y, options, z=0):
    name, template = PLACED[kind]
    inputs = "".join(f", {key}: {path_nodes(value) if key == 'path' else tilt_nodes(value) if key == 'tilt' else fmt(value)}"
                     for key, value in options.items())
    return f"      - {{name: {name} {index}, from: {template}, position: [{fmt(x)}, {fmt(y)}, {fmt(z)}]{inputs}}}\n"


def where(spec, entry):
    """A thing's kind, x, the floor's height there (None over a gap), its y and its options."""
    kind, x = entry[0], entry[1]
    if len(entry) > 3 and entry[2] == "at":
        return kind, x, height_at(spec, x), entry[3], entry[4] if len(entry) > 4 else {}
    dy = entry[2] if len(entry) > 2 else 0
    floor = height_at(spec, x)
    return kind, x, floor, (floor if floor is not None else 0) + dy, entry[3] if len(entry) > 3 else {}


def thing(part, spec, index, entry):
    kind, x, floor, y, options = where(spec, entry)
    if kind == "vat":
        return placed(kind, index, x, y, options)
    if kind in ("seesaw", "wheel"):
        return placed(kind, index, x, y, options) + \
            cogs_beside(index, x, spec, f"../{PLACED[kind][0]} {index}")
    if kind in WAKES:
        component, wake = WAKES[kind], options["wake"]
        options = {key: value for key, value in options.items() if key != "wake"}
        if kind == "saw":
            # Through a shutdown the blade sinks from where it starts to below the floor.
            options["hide"] = [0, round(floor - y - SAW_SINK, 2), 0]
        line = placed(kind, index, x, y, options)
        return asleep(line, component) + wake_line(f"{PLACED[kind][0]} Wake {index}", x - wake,
                                                   f"{PLACED[kind][0]} {index}", component)
    if kind in PLACED:
        return placed(kind, index, x, y + RAISED.get(kind, 0), options, 0.1 if kind == "water" else 0)
    if kind == "spawner":
        return spawner(index, x, y, floor, options)
    if kind == "bridge":
        return bridge(index, spec, x, options)
    if kind == "crates":
        return crates(index, x, y, options)
    if kind == "story":
        return story_spot(index, x, y, options)
    raise ValueError(f"{part}: no such thing as {kind}")


def cogs_beside(index, x, spec, turns):
    lines = ""
    for side, dx in (("Left", -2.4), ("Right", 2.4)):
        floor = height_at(spec, x + dx)
        if floor is not None:
            lines += f"      - {{name: Floor Cog {index} {side}, from: {FOLDER}/cog, position: [{fmt(x + dx)}, " \
                     f"{fmt(floor - 0.35)}, -0.02], turns: {turns}}}\n"
    return lines


def wake_line(name, at, sleeper, component):
    """A line across the track at x `at` that switches the sleeping `component` of the object
    `sleeper` on as the rider passes it, so that every ride meets it at the same moment of its
    motion, and a new start puts it to sleep again."""
    return (f"      - name: {name}\n"
            f"        position: [{fmt(at)}, 0, 0]\n"
            f"        components:\n"
            f"          BoxCollider2D: {{size: [0.6, 12], offset: [0, 5], isTrigger: true}}\n"
            f"          Dudu.Gorvane.EscapeQuelmont.ActivateBehaviourTrigger: "
            f"{{activateBehaviours: [\"../{sleeper}:Dudu.Gorvane.EscapeQuelmont.{component}\"]}}\n")


def asleep(line, component):
    """A placed thing's line with its moving component switched off."""
    return line.replace("}\n", f", components: {{Dudu.Gorvane.EscapeQuelmont.{component}: {{enabled: false}}}}}}\n")


def story_spot(index, x, y, options):
    return (f"      - name: Story Spot {index}\n"
            f"        position: [{fmt(x)}, {fmt(y)}, 0]\n"
            f"        components:\n"
            f"          BoxCollider2D: {{size: [0.6, 12], offset: [0, 5], isTrigger: true}}\n"
            f"          Dudu.Gorvane.EscapeQuelmont.PlayStoryEventTrigger: {{storyNodeName: {options['node']}}}\n")


def spawner(index, x, y, floor, options):
    return (f"      - {{name: Rock Spawner {index}, from: {FOLDER}/spawner, position: [{fmt(x)}, {fmt(y)}, 0.2], "
            f"most: {options['most']}, components: {{Dudu.Gorvane.EscapeQuelmont.ObjectSpawner: {{enabled: false}}}}}}\n"
            + wake_line(f"Hopper Wake {index}", options["wake"], f"Rock Spawner {index}", "ObjectSpawner") +
            f"      - {{name: Clearing Area {index}, from: {FOLDER}/destroy_area, position: [{fmt(x + 9)}, "
            f"{fmt(floor - 0.6)}, 0], size: [6, 1.6]}}\n")


def bridge(index, spec, x, options):
    gap = next(g for g in gaps(spec) if g[0] == x)
    width = gap[2] - gap[0]
    return (f"      - name: Bridge Ground {index}\n"
            f"        position: [{fmt((gap[0] + gap[2]) / 2)}, {fmt(gap[1] - 0.15)}, 0]\n"
            f"        components:\n"
            f"          Body2D: {{bodyType: Static, mass: 3}}\n"
            f"          BoxCollider2D: {{size: [{fmt(width + 0.2)}, 0.3], material: {{friction: 1}}}}\n"
            f"          Dudu.Gorvane.EscapeQuelmont.Obstacle: {{}}\n"
            f"        children:\n"
            f"          - {{name: Picture, components: {{SpriteRenderer: {{sprite: {FOLDER}/art/door_leaf, "
            f"size: [{fmt(width + 0.3)}, 0.34], sortingOrder: 6}}}}}}\n"
            f"      - name: Bridge Drop {index}\n"
            f"        position: [{fmt(options['drop'])}, 0, 0]\n"
            f"        components:\n"
            f"          BoxCollider2D: {{size: [0.6, 12], offset: [0, 5], isTrigger: true}}\n"
            f"          Dudu.Gorvane.EscapeQuelmont.SwitchRigidBodyTypeTrigger: "
            f"{{targetBody: \"../Bridge Ground {index}\", switchBodyType: Dynamic, resetBodyOnStart: true, "
            f"resetBodyType: Static}}\n")


def crates(index, x, y, options):
    spots = [(-1.05, 0.5), (0, 0.5), (1.05, 0.5), (-0.5, 1.52), (0.55, 1.52)]
    children = "".join(f"          - {{name: Crate {index}.{number}, from: {FOLDER}/crate, position: [{fmt(dx)}, {fmt(dy)}, 0]}}\n"
                       for number, (dx, dy) in enumerate(spots, 1))
    return (f"      - name: Crate Stack {index}\n"
            f"        position: [{fmt(x)}, {fmt(y)}, 0]\n"
            f"        active: false\n"
            f"        children:\n{children}"
            f"      - name: Crate Show {index}\n"
            f"        position: [{fmt(options['show'])}, 0, 0]\n"
            f"        components:\n"
            f"          BoxCollider2D: {{size: [0.6, 12], offset: [0, 5], isTrigger: true}}\n"
            f"          Dudu.Gorvane.EscapeQuelmont.EnableSceneObjectTrigger: "
            f"{{targetObject: \"../Crate Stack {index}\", randomEnableChildren: true, childEnableChance: 0.5, "
            f"childMinActiveCount: 2}}\n")


def check(part, spec):
    first = spec["ground"][0][0]
    if (first[0], first[1]) != (0, 0):
        raise ValueError(f"{part}: the ground must begin at the part's origin")
    for stretch in spec["ground"]:
        xs = [point[0] for point in stretch]
        if xs != sorted(xs) or len(set(xs)) != len(xs):
            raise ValueError(f"{part}: a ground stretch must run forward")
    for gap in gaps(spec):
        if gap[2] <= gap[0]:
            raise ValueError(f"{part}: a gap must run forward")
    for entry in spec["things"]:
        kind, x, floor, y, _ = where(spec, entry)
        dy = y - floor if floor is not None else 0
        if kind in ("trapdoor", "bridge"):
            if not any(g[0] == x for g in gaps(spec)):
                raise ValueError(f"{part}: a {kind} needs a gap beginning at {x}")
            continue
        if kind in ("seesaw", "wheel", "lift", "look", "follow"):
            continue
        if floor is None:
            raise ValueError(f"{part}: the {kind} at {x} stands over a gap")
        if dy < -0.4 or (kind in ("checkpoint",) + tuple(PROP_HALF) and dy < 0):
            raise ValueError(f"{part}: the {kind} at {x} stands below the floor")
        # A turret hangs 2.5 below its box and reaches a little further.
        if kind == "laser" and dy < 5:
            raise ValueError(f"{part}: the laser turret at {x} would reach below the floor")


def part_scene(part, spec):
    check(part, spec)
    stretches = spec["ground"]
    last = stretches[-1][-1]
    end_surface = "Ground" if len(stretches) == 1 else f"Ground {len(stretches)}"
    lines = [f"# The escape ride's track part \"{part}\", written by tools/generators/escape_ride_tracks.py.\n",
             f"name: {scene_name(part)}\n", "objects:\n", "  - name: TrackPart\n",
             "    components:\n",
             f"      Dudu.TrackPart: {{startSurface: ./Ground, endSurface: \"./{end_surface}\", startLocation: ./Start, "
             f"endLocation: ./End, totalTime: {spec['time']}}}\n",
             "    children:\n", "      - {name: Start, position: [0, 1, 0]}\n",
             f"      - {{name: End, position: [{fmt(last[0])}, {fmt(last[1])}, 0]}}\n"]
    lines += [ground(index, stretch, index > 0, index + 1 < len(stretches))
              for index, stretch in enumerate(stretches)]
    lines += [gap_guards(index, gap) for index, gap in enumerate(gaps(spec))]
    for index, entry in enumerate(spec["things"], 1):
        lines.append(thing(part, spec, index, entry))
    return "".join(lines)


def generate(root):
    for part, spec in {**POOLS, **BETWEEN}.items():
        yield f"{PARTS_FOLDER}/{scene_name(part)}.scene.yaml", part_scene(part, spec)
