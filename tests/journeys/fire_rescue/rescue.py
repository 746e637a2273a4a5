"""Steps through the fire rescue: its menus and the tutorial's talk, and a room played by the
arrow keys and Space as a child who has looked round the room would: to each barrel and its bin,
to the cabinet for an extinguisher, to each fire until it is out, and out of the open door.

The walks read where Pip and the room's things stand, and press the arrow toward the next place,
held down for a long way and in short taps near it, as a child corrects their course."""

import json
import math
import pathlib
import weakref
from dataclasses import dataclass, field

from lumtree import island, minigames

GAME = "Brinkwell.FireRescue.FireRescueGameManager"
CHARACTER = "PlayerCharacter"
BOMB = "Brinkwell.FireRescue.Bomb"
BIN = "Brinkwell.FireRescue.PickupDropArea"
CABINET = "Brinkwell.FireRescue.ExtinguisherPickupArea"
FIRE = "Brinkwell.FireRescue.FireTarget"
DOOR = "Brinkwell.FireRescue.RoomDoor"
CARD = "Fire Rescue"
PORTAL = "Fire Rescue Portal"


def session(player):
    return player.get(GAME, "sessionData")


# Which keys: the arrows and Space, or W A S D and Return.
ARROWS = {"Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right", "act": "Space"}
LETTERS = {"Up": "W", "Down": "S", "Left": "A", "Right": "D", "act": "Return"}


@dataclass
class Controls:
    """How one player steers and acts: the keys, or on a touch screen a drag and the action
    button; and the taps in a row that Pip has stood in flames."""
    touch: bool = False
    keys: dict = field(default_factory=lambda: dict(ARROWS))
    burnt: int = 0


# Each player's own, so that a journey played by touch or by letters leaves the next journey of the
# same run its own way of playing.
CONTROLS = weakref.WeakKeyDictionary()


def controls(player):
    """The player's controls: as `enter` chose them, or else those of the player's platform, a
    phone's touch screen or the arrows and Space."""
    if player not in CONTROLS:
        CONTROLS[player] = Controls(touch=player.options["platform"] == "android")
    return CONTROLS[player]


# Where a drag starts: the open middle of the screen, clear of the controls; and how far it goes.
DRAG_FROM = (640, 330)
DRAG_REACH = 140
DRAGS = {"Up": (0, 1), "Down": (0, -1), "Left": (-1, 0), "Right": (1, 0)}


def enter(stage, touch=False, by_portal=False, letters=False, **options):
    """A guest on the survival island, through the fire rescue's card in the games launcher (or
    its portal on the island, by `by_portal`), at its title; on a phone's touch screen when
    `touch` is set, and playing by W A S D and Return when `letters` is."""
    player = island.guest(stage, scene="BRKW_island", platform="android" if touch else "desktop",
                          **options)
    CONTROLS[player] = Controls(touch=touch, keys=dict(LETTERS if letters else ARROWS))
    if by_portal:
        minigames.enter_portal(player, PORTAL)
    else:
        minigames.launch(player, CARD)
    player.wait_for_text("Save the barrels and put out the fires!", timeout=30)
    return player


DIFFICULTIES = {"Easy": 0, "Medium": 1, "Hard": 2}


def passed_before(player, difficulty, rooms):
    """Quits the game and writes into the device's settings that those rooms (numbered from 1)
    were passed at that difficulty, as the developer menu can leave them, then opens the game
    from its card again."""
    player.quit()
    path = pathlib.Path(player.data) / "settings.json"
    settings = json.loads(path.read_text())
    record = json.loads(settings.get("FireRescuePlayer", "{}"))
    record.setdefault("levelResults", []).extend(
        {"area": 0, "level": room - 1, "difficulty": DIFFICULTIES[difficulty], "playCount": 1,
         "bestScore": 0.0, "otherScores": [], "statusScore": 0, "hasPassed": True}
        for room in rooms)
    settings["FireRescuePlayer"] = json.dumps(record)
    path.write_text(json.dumps(settings))
    player.start()
    island.wait_until_free(player)
    minigames.launch(player, CARD)
    player.wait_for_text("Save the barrels and put out the fires!", timeout=30)


def choose_difficulty(player, difficulty="Easy"):
    player.tap(difficulty, under="Difficulty Menu")
    player.tap("Next", under="Difficulty Menu")


def choose_level(player, number):
    player.wait_for_text("Pick a level")
    player.tap(f"{number:02d}", under="Level Menu")
    player.tap("Play", under="Level Menu")


def play_level_again(player, number):
    """From a result's "Play again", through the level menu into play of the given level."""
    player.tap("Play again")
    choose_level(player, number)
    start_playing(player)


def start_playing(player):
    """Past the how-to-play card and the count to the first moment of play."""
    touch = controls(player).touch
    player.wait_for_text("TAP TO START" if touch else "HIT SPACE KEY TO START", timeout=60)
    if touch:
        player.tap("TAP TO START")
    else:
        player.key("Space")
    player.wait_until(lambda: session(player)["playCount"] > 0 and not player.objects(
        component="Dudu.GameStartMessage"), "play to start", 30)


def where(player, name=CHARACTER):
    x, _, z = player.object(name).position
    return x, z


def things(player, component):
    return [(thing.path, thing.position[0], thing.position[2]) for thing in player.objects(component=component)]


HEADINGS = {"Up": 0, "Right": 90, "Down": 180, "Left": 270}


def heading(player):
    return player.object(CHARACTER).rotation[1] % 360


def tap_towards(player, x, z, along_x):
    # Still in the flames after a couple of taps: out of them first, the way that is clear.
    own = controls(player)
    own.burnt = own.burnt + 1 if in_fire(player) else 0
    if own.burnt > 2:
        own.burnt = 0
        leave_fire(player)
    px, pz = where(player)
    if along_x:
        key, gap = ("Right" if x >= px else "Left"), abs(x - px)
    else:
        key, gap = ("Up" if z >= pz else "Down"), abs(z - pz)
    facing = abs((HEADINGS[key] - heading(player) + 540) % 360 - 180) < 20
    steer(player, key, hold_for(player, gap))
    player.wait(0.08)
    return facing and math.dist(where(player), (px, pz)) < 0.05


# Pip speeds up for the first half second of a key held down and then walks about four tiles
# in three seconds; a finger held still after a drag walks Pip about a tile a second. A long way
# ahead is walked with the key held, never so long that Pip goes past the place.
def hold_for(player, gap):
    if controls(player).touch:
        return min(0.2 + gap * 0.2, 0.6)
    return min(0.2 + gap * 0.4, 1.4)


def steer(player, key, seconds):
    """Holds the key for that way, or drags a finger that way and holds it there."""
    own = controls(player)
    if not own.touch:
        player.key(own.keys[key], hold=seconds)
        return
    dx, dy = DRAGS[key]
    player.press(DRAG_FROM)
    player.move((DRAG_FROM[0] + dx * DRAG_REACH, DRAG_FROM[1] + dy * DRAG_REACH))
    player.wait(seconds)
    player.release()


def act(player):
    """The action key, or a press of the action button."""
    own = controls(player)
    if own.touch:
        player.tap("Controls/Action")
    else:
        player.key(own.keys["act"])


TILE = "Brinkwell.FireRescue.FloorTile"


WALL = "Brinkwell.FireRescue.BarrierWall"


def gates(player):
    """Each gate by its tile: `isClosed` once it is shut or about to shut (a gate about to move
    counts as it will be), `isOpen` while Pip can go through: sunk into the floor, and not
    about to rise; and `isUp` while it stands all the way up."""
    found = {}
    for gate in player.objects(component=WALL):
        closed = player.get(WALL, "isClosed", of=gate.path)
        found[(round(gate.position[0], 1), round(gate.position[2], 1))] = {
            "isClosed": closed, "isOpen": not closed and gate.position[1] < -0.8,
            "isUp": gate.position[1] > -0.01}
    return found


def route(player, goal, avoid=(), through_fire=False):
    """Tile centres from Pip to the goal, round bins, cabinets, burning tiles (unless
    `through_fire`), the barrels on the floor (unless they stand across every way) and what to
    `avoid`, by the fewest steps: the way a child picks across the floor. None when there is no
    way."""
    tiles = {(round(x, 1), round(z, 1)) for _, x, z in things(player, TILE)}
    if not tiles:
        return None
    held = carrying(player)

    def tile_of(place):
        return min(tiles, key=lambda tile: math.dist(tile, place))

    blocked = {tile_of((x, z))
               for component in (BIN, CABINET, EXTINGUISHER) for name, x, z in things(player, component)
               if name != held and "/PlayerCharacter/" not in name}
    barrels = {tile_of((thing.position[0], thing.position[2])) for thing in player.objects(component=BOMB)
               if "/Barrels/" in thing.path and thing.position[1] < 0.3}
    fires = set() if through_fire else {tile_of(fire) for fire in burning(player)}
    start, end = tile_of(where(player)), tile_of(goal)
    return search(tiles, start, end, blocked | barrels | fires, avoid) or search(
        tiles, start, end, blocked | fires, avoid)


def search(tiles, start, end, blocked, avoid):
    """The fewest steps from tile to tile, into the end whatever stands there."""
    came, queue = {start: None}, [start]
    while queue:
        tile = queue.pop(0)
        if tile == end:
            break
        for dx, dz in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            near = (round(tile[0] + dx, 1), round(tile[1] + dz, 1))
            if near in tiles and near not in came and near not in avoid and (
                    near == end or near not in blocked):
                came[near] = tile
                queue.append(near)
    if end not in came:
        return None
    path, tile = [], end
    while came[tile]:
        path.append(tile)
        tile = came[tile]
    return [start, *path[::-1]]


def corners(path):
    """Only the corners: a straight run is walked in one go."""
    return [here for before, here, after in zip(path, path[1:], path[2:])
            if (here[0] - before[0], here[1] - before[1]) != (after[0] - here[0], after[1] - here[1])]


class FireAhead(Exception):
    """The fire has spread onto the way that Pip was taking."""


def walk_to(player, x, z, near=0.3, tries=120, blocked_gap=1, avoid_fire=False, until=None):
    """Along the route's tiles, then straight to the place; the route is planned again whenever
    the fire spreads onto it. The way leads through a gate that is open or opening if it can, or
    else the nearest; Pip walks up to it squarely, waits until it is down and not about to rise,
    and runs through. With `avoid_fire`, the last stretch is given up too, by `FireAhead`, when
    the fire reaches the place or Pip, and Pip first steps out of any fire underfoot. The last
    stretch ends early once `until` holds."""
    if avoid_fire:
        leave_fire(player)
    for _ in range(16):
        try:
            shutting = {tile for tile, gate in gates(player).items() if gate["isClosed"]}
            # Through the fire only when it stands across every way.
            path = route(player, (x, z), shutting) or route(player, (x, z)) or route(
                player, (x, z), through_fire=True)
            if path is None:
                break
            doors = gates(player)
            gate = next((step for step, tile in enumerate(path) if tile in doors), None)
            if gate is None:
                for waypoint in corners(path):
                    try:
                        walk_straight(player, *waypoint, near=0.4, tries=30, blocked_gap=blocked_gap,
                                      watch_fire=True)
                    except AssertionError:
                        break
                break
            if gate:
                try:
                    for waypoint in corners(path[:gate]):
                        walk_straight(player, *waypoint, near=0.4, tries=30, blocked_gap=blocked_gap,
                                      watch_fire=True)
                    walk_straight(player, *path[gate - 1], near=0.15, tries=30, watch_fire=True)
                except AssertionError:
                    # Something lies in the way: plan again from where Pip got to.
                    continue
            try:
                run_through(player, path[gate - 1] if gate else where(player), path[gate])
            except AssertionError:
                # Held back or pushed off the way: plan again from where Pip got to.
                continue
        except FireAhead:
            continue
    walk_straight(player, x, z, near, tries, blocked_gap, watch_fire=avoid_fire, until=until)


def run_through(player, before, gate):
    """Waits before the gate until it is down and not about to rise, then runs through it, to
    the tile beyond."""
    player.wait_until(lambda: gates(player)[gate]["isOpen"], "the gate to open", 30)
    dx, dz = gate[0] - before[0], gate[1] - before[1]
    key = ("Right" if dx > 0 else "Left") if abs(dx) > abs(dz) else ("Up" if dz > 0 else "Down")
    beyond = (gate[0] + dx, gate[1] + dz)
    face(player, key, within=6)
    for _ in range(20):
        px, pz = where(player)
        if (px - gate[0]) * dx + (pz - gate[1]) * dz > 0.6:
            return
        steer(player, key, 0.2)
    raise AssertionError(f"Pip did not get through the gate at {gate}; stands at {where(player)}, "
                         f"on the way to {beyond}")


# Taps in a row without a step, against something that stands right before the place, after
# which Pip tries another way.
HELD_BACK_TAPS = 10


def walk_straight(player, x, z, near=0.3, tries=120, blocked_gap=1, watch_fire=False, until=None):
    """Taps the arrow toward the farther way until Pip stands within `near` of the place; when
    something stands in the way, Pip steps a tile and a bit to the side of it first, or, that
    near the place, gives up once Pip has stood still against it for a while. With
    `watch_fire`, gives up as soon as the place or Pip's feet catch fire; and stops as soon as
    `until` holds."""
    # Out of a fire that Pip already stands in, the walk goes on: it leads out.
    started_in_fire = watch_fire and in_fire(player)
    held_back = 0
    for _ in range(tries):
        if held_back >= HELD_BACK_TAPS:
            raise AssertionError(f"Pip is held back on the way to ({x}, {z}) at {where(player)}")
        if watch_fire and ((in_fire(player) and not started_in_fire)
                           or any(math.dist(fire, (x, z)) < 0.5 for fire in burning(player))):
            raise FireAhead()
        px, pz = where(player)
        if (abs(x - px) < near and abs(z - pz) < near) or (until and until()):
            return
        along_x = abs(x - px) >= abs(z - pz)
        gap = abs(x - px) if along_x else abs(z - pz)
        blocked = tap_towards(player, x, z, along_x)
        held_back = held_back + 1 if blocked else 0
        if blocked and gap > blocked_gap:
            held_back = 0
            # Blocked: round it by the side toward the room's middle.
            if along_x:
                step = (px, pz + (1.3 if pz < 0 else -1.3))
            else:
                step = (px + (1.3 if px < 0 else -1.3), pz)
            for _ in range(12):
                if math.dist(where(player), step) < near:
                    break
                tap_towards(player, *step, not along_x)
            for _ in range(12):
                qx, qz = where(player)
                if abs((x - qx) if along_x else (z - qz)) < 1.2:
                    break
                tap_towards(player, x, z, along_x)
    raise AssertionError(f"Pip did not get to ({x}, {z}); stands at {where(player)}; {stance(player)}")


def stance(player):
    """What holds Pip still, for a walk that got nowhere: the height, the floor underfoot, the
    walk begun, the key seen held, the input on and the player's state."""
    body = "Brinkwell.FireRescue.PlayerCharacter"
    brain = "Brinkwell.FireRescue.LocalPlayer"
    active = bool(player.objects(component="Brinkwell.FireRescue.PlayerActiveState"))
    return (f"height {player.object(CHARACTER).position[1]:.2f}, "
            f"on the floor {player.get(body, 'isOnFloor', of=CHARACTER)}, "
            f"moving {player.get(body, 'isMoving', of=CHARACTER)}, "
            f"speed {player.get(body, 'moveSpeed', of=CHARACTER):.2f}, "
            f"key held {player.get(brain, 'isMovementKeyDown')}, "
            f"input on {player.get(brain, 'isInteractionEnabled')}, active state {active}")


def face(player, key, within=12):
    """Short taps of an arrow until Pip faces that way; Pip turns on the spot before walking."""
    for _ in range(30):
        off = (HEADINGS[key] - heading(player) + 540) % 360 - 180
        if abs(off) <= within:
            player.wait(0.3)
            return
        steer(player, key, 0.06)
        player.wait(0.06)
    player.wait(0.3)


def approach(player, x, z, side, gap, blocked_gap=1, avoid_fire=False, near=0.3):
    """Stands `gap` away from a place on one side of it ("Left" of it, and so on), facing it."""
    offsets = {"Left": (-gap, 0, "Right"), "Right": (gap, 0, "Left"),
               "Down": (0, -gap, "Up"), "Up": (0, gap, "Down")}
    ox, oz, facing = offsets[side]
    walk_to(player, x + ox, z + oz, near=near, blocked_gap=blocked_gap, avoid_fire=avoid_fire)
    face(player, facing)


def carrying(player):
    return player.get("Brinkwell.FireRescue.PlayerCharacter", "pickup", of=CHARACTER)


def pick_up(player, find, side, gap=0.7):
    """Walks up to a thing from one side and picks it up; `find` gives where it lies now, so a
    thing that rolled away is tried again where it went. A thing that lies against an inner wall
    on that side is walked up to from the nearest side that stands on the floor, and one that
    cannot be got at from a side is tried from the next."""
    offsets = {"Left": (-gap, 0), "Right": (gap, 0), "Down": (0, -gap), "Up": (0, gap)}
    tried = []
    for _ in range(5):
        x, z = find()
        places = standing_places(player)
        on_floor = [other for other in offsets if any(
            math.dist(place, (x + offsets[other][0], z + offsets[other][1])) < 0.75 for place in places)]
        fresh = [other for other in on_floor if other not in tried] or on_floor
        if side not in fresh and fresh:
            side = min(fresh, key=lambda other: math.dist(offsets[other], offsets[side]))
        try:
            approach(player, x, z, side, gap)
        except AssertionError:
            tried.append(side)
            continue
        if carrying(player) and not holding_barrel(player) and not set_down_aside(
                player, TOWARDS[side]):
            put_down_extinguisher(player, away_from=(x, z))
            continue
        act(player)
        player.wait(0.6)
        if holding_barrel(player):
            return
        tried.append(side)
        # Something else came to hand, an extinguisher put down by the barrel: away with it.
        put_down_extinguisher(player, away_from=(x, z))
    raise AssertionError(f"Pip could not pick it up at {find()}")


# The way Pip faces to stand on one side of a thing and face it.
TOWARDS = {"Left": "Right", "Right": "Left", "Down": "Up", "Up": "Down"}
# Each way, a quarter turn to the right, and the way back.
CLOCKWISE = {"Up": "Right", "Right": "Down", "Down": "Left", "Left": "Up"}
BACK = {"Up": "Down", "Down": "Up", "Left": "Right", "Right": "Left"}


def set_down_aside(player, facing):
    """The extinguisher in hand put down at Pip's side, where the floor is clear, and Pip
    turned back to face the way it faced: it lies out of reach of the next press and off the
    way on. A quarter turn to the right first, as the extinguisher hangs in the right hand and
    so lands behind Pip once Pip turns back; False when no side is clear."""
    px, pz = where(player)
    places = standing_places(player)
    fires = burning(player)
    clutter = [(x, z) for _, x, z in barrels_left(player)] + [
        (x, z) for component in (BIN, CABINET) for _, x, z in things(player, component)]
    for way in (CLOCKWISE[facing], BACK[facing], CLOCKWISE[BACK[facing]]):
        dx, dz = SIDES[way]
        spot = (px + dx * 0.5, pz + dz * 0.5)
        if (not any(math.dist(place, spot) < 0.6 for place in places)
                or any(math.dist(spot, fire) < 0.8 for fire in fires)
                or any(math.dist(spot, thing) < 0.6 for thing in clutter)):
            continue
        face(player, way)
        act(player)
        player.wait(0.6)
        if not carrying(player):
            face(player, facing)
            return True
    return False


def barrel(player, name):
    """Where the barrel of that name lies."""
    def find():
        x, _, z = player.object(f"Barrels/{name}").position
        return x, z
    return find


def deliver(player, x, z, side):
    """Into the bin at (x, z), from one side of it; waits for the lid to shut on it."""
    before = player.get(BIN, "collectedCount", of=bin_at(player, x, z))
    approach(player, x, z, side, 1.0)
    act(player)
    player.wait_until(lambda: player.get(BIN, "collectedCount", of=bin_at(player, x, z)) > before,
                      "the bin to take the barrel", 8)


def bin_at(player, x, z):
    return min(things(player, BIN), key=lambda item: math.dist((item[1], item[2]), (x, z)))[0]


EXTINGUISHER = "Brinkwell.FireRescue.Extinguisher"


def ready_extinguishers(player):
    return [(name, x, z) for name, x, z in things(player, EXTINGUISHER)
            if "/Cabinets/" not in name and not player.get(EXTINGUISHER, "isBusy", of=name) and player.get(EXTINGUISHER, "isActive", of=name)
            and player.get(EXTINGUISHER, "fuel", of=name) > 0]


def fetch_extinguisher(player, careful=False):
    """One put down earlier picked up again when it lies nearer than a cabinet, or else one
    asked for at the nearest cabinet that can be reached without going through fire, standing
    before it; it comes out onto the floor at Pip's feet, where a second press takes it. One
    that rolls is picked up from a side that stands on the floor where nothing burns, the one
    toward Pip first, out of the cabinet's reach, where the action picks up rather than asks
    again; `careful` steps right up to it, and nearer again when it has rolled."""
    for attempt in range(6):
        try:
            # One on the floor that got away once is left there for a fresh one.
            if attempt > 1 or not lies_nearer_than_a_cabinet(player):
                x, z = nearest_cabinet(player)
                approach(player, x, z - 0.7, "Down", 0.7, avoid_fire=True)
                lying = len(ready_extinguishers(player))
                act(player)
                try:
                    player.wait_until(lambda: len(ready_extinguishers(player)) > lying,
                                      "an extinguisher out of the cabinet", 10)
                except AssertionError:
                    # Something else came to hand, or the ask went astray: down with it, ask again.
                    if holding_barrel(player):
                        deliver_held(player)
                    continue
                if not careful:
                    player.wait(0.3)
                    act(player)
                    player.wait(0.6)
                    if carrying(player):
                        return
                # Until it has come to rest where Pip can stand beside it.
                for _ in range(8):
                    player.wait(0.5)
                    if reachable_extinguishers(player):
                        break
            # Squarely beside it, not in the cabinet's reach, so that the action picks it up
            # rather than asks again.
            for gap, near in ((0.95, 0.15), (0.8, 0.15), (0.7, 0.15)) if careful else ((0.95, 0.15), (0.85, 0.15)):
                ready = reachable_extinguishers(player, gap)
                if not ready:
                    break
                ex, ez, sides = min(ready, key=lambda item: math.dist(item[:2], where(player)))
                try:
                    approach(player, ex, ez, sides[attempt % len(sides)], gap, avoid_fire=True,
                             near=near)
                except FireAhead:
                    raise
                except AssertionError:
                    # Not quite there: near enough may do.
                    pass
                act(player)
                player.wait(0.6)
                if carrying(player):
                    return
        except FireAhead:
            continue
    raise AssertionError("Pip could not get an extinguisher")


def reachable_extinguishers(player, gap=0.95):
    """Each ready extinguisher that Pip can stand beside, with the sides to stand on: on the
    floor clear of bins, cabinets and barrels, out of any cabinet's reach, where nothing burns,
    the side toward Pip first."""
    places = free_places(player)
    cabinets = [(x, z) for _, x, z in things(player, CABINET)]
    fires = burning(player)
    found = []
    for _, ex, ez in ready_extinguishers(player):
        if any(math.dist((ex, ez), cabinet) < 0.6 for cabinet in cabinets):
            # Fallen back against its cabinet, where the action asks for another.
            continue
        sides = []
        for side, (dx, dz) in SIDES.items():
            spot = (ex + dx * gap, ez + dz * gap)
            if (any(math.dist(spot, place) < 0.5 for place in places)
                    and all(math.dist(spot, cabinet) > 0.9 for cabinet in cabinets)
                    and all(math.dist(spot, fire) > 0.8 for fire in fires)):
                sides.append(side)
        if sides:
            sides.sort(key=lambda side: (
                any(abs(ex + SIDES[side][0] - x) < 0.5 and math.dist((ex, ez), (x, z)) < 1.5 for x, z in cabinets),
                math.dist((ex + SIDES[side][0], ez + SIDES[side][1]), where(player))))
            found.append((ex, ez, sides))
    return found


def lies_nearer_than_a_cabinet(player):
    """Whether an extinguisher put down earlier lies no further off than the nearest cabinet's
    front, where asking for one takes a moment more."""
    lying = reachable_extinguishers(player)
    if not lying:
        return False
    x, z = nearest_cabinet(player)
    here = where(player)
    return min(math.dist(item[:2], here) for item in lying) <= math.dist((x, z - 1.4), here) + 1.5


def nearest_cabinet(player):
    """Where the cabinet stands that is the fewest steps away without going through fire, or
    else the nearest."""
    cabinets = [(x, z) for _, x, z in things(player, CABINET)]
    ways = {cabinet: route(player, (cabinet[0], cabinet[1] - 0.7)) for cabinet in cabinets}
    return min(cabinets, key=lambda cabinet: (ways[cabinet] is None, len(ways[cabinet] or ()),
                                              math.dist(cabinet, where(player))))


def burning(player):
    """The tiles that burn: where each fire stands, or is turning over to stand."""
    fires = things(player, FIRE)
    if not fires:
        return []
    tiles = [(round(x, 1), round(z, 1)) for _, x, z in things(player, TILE)]
    return [min(tiles, key=lambda tile: math.dist(tile, (x, z))) for _, x, z in fires]


SIDES = {"Left": (-1, 0), "Right": (1, 0), "Down": (0, -1), "Up": (0, 1)}


def standing_places(player):
    """The tiles that Pip can stand on for a while: none under an inner wall or in a gate."""
    return {(round(x, 1), round(z, 1)) for _, x, z in things(player, TILE)} - set(gates(player))


def free_places(player):
    """The standing places that no bin, cabinet or barrel on the floor stands on."""
    places = standing_places(player)
    taken = [(x, z) for component in (BIN, CABINET) for _, x, z in things(player, component)] + [
        (x, z) for _, x, z in barrels_left(player)]
    return {place for place in places if all(math.dist(place, thing) > 0.6 for thing in taken)}


def safe_side(fires, fx, fz, near, places=None):
    """The side of a fire to spray it from that stands in no other fire, the nearest first; of
    `places`, when given, only those that stand on one."""
    sides = sorted(SIDES, key=lambda side: math.dist((fx + SIDES[side][0], fz + SIDES[side][1]), near))
    if places is not None:
        sides = [side for side in sides if any(
            math.dist(place, (fx + SIDES[side][0], fz + SIDES[side][1])) < 0.3 for place in places)] or sides
    for side in sides:
        spot = (fx + SIDES[side][0], fz + SIDES[side][1])
        if all(math.dist(spot, fire) > 0.8 for fire in fires if fire != (fx, fz)):
            return side
    return sides[0]


def in_fire(player):
    return bool(player.get("Brinkwell.FireRescue.PlayerCharacter", "contactedFireObjects", of=CHARACTER))


def leave_fire(player):
    """Out of the flames under Pip's feet at once, straight to the nearest tile that does not
    burn, holding the key that way as a child would."""
    tiles = {(round(x, 1), round(z, 1)) for _, x, z in things(player, TILE)}
    fires = burning(player)
    for _ in range(6):
        if not in_fire(player):
            return
        px, pz = where(player)
        safe = [tile for tile in tiles if all(math.dist(tile, fire) > 0.9 for fire in fires)]
        if not safe:
            return
        x, z = min(safe, key=lambda tile: math.dist(tile, (px, pz)))
        key = (("Right" if x > px else "Left") if abs(x - px) >= abs(z - pz)
               else ("Up" if z > pz else "Down"))
        steer(player, key, 0.5)


def put_out_fires(player, seconds=400):
    """To the nearest fire, from a side where nothing burns, and still beside it while the foam
    does its work, until none is left; out of any fire that starts under Pip's feet, and a new
    extinguisher whenever the one in hand runs dry."""
    started = player.clock
    # The places beside a fire that Pip could not get to, tried last.
    held_back = set()
    while burning(player):
        assert player.clock - started < seconds, f"fires still burn at {burning(player)}"
        if holding_barrel(player):
            deliver_held(player)
            continue
        if not carrying(player):
            fetch_extinguisher(player)
            continue
        px, pz = where(player)
        fires = burning(player)
        fx, fz = min(fires, key=lambda fire: math.dist(fire, (px, pz)))
        places = free_places(player)
        side = safe_side(fires, fx, fz, (px, pz), places - held_back or places)
        try:
            approach(player, fx, fz, side, 1.0, blocked_gap=0.45, avoid_fire=True)
        except FireAhead:
            continue
        except AssertionError:
            held_back.add((round(fx + SIDES[side][0], 1), round(fz + SIDES[side][1], 1)))
            continue
        for _ in range(12):
            player.wait(0.25)
            if (fx, fz) not in burning(player) or in_fire(player) or not carrying(player):
                break


def walk_out(player):
    """Out through the open door, until Pip is on the way out of the room."""
    player.wait_until(lambda: any(player.get(DOOR, "statusType", of=name) in (2, 3)
                                  for name, _, _ in things(player, DOOR)), "the doors to open", 20)
    _, x, z = things(player, DOOR)[0]
    walk_to(player, x, z - 1)
    face(player, "Up")
    for _ in range(40):
        if player.objects(component="Brinkwell.FireRescue.PlayerLeavingLevelState"):
            return
        steer(player, "Up", 0.3)
    raise AssertionError("Pip did not get out of the door")


def leave(player):
    """Out through the open door; ends as the level is passed."""
    walk_out(player)
    player.wait_until(lambda: session(player)["isCompleted"], "the walk out", 20)


def side_towards(frm, to):
    """The side of `frm` that faces `to`, along the longer way."""
    dx, dz = to[0] - frm[0], to[1] - frm[1]
    if abs(dx) >= abs(dz):
        return "Right" if dx > 0 else "Left"
    return "Up" if dz > 0 else "Down"


LIFT = "Brinkwell.FireRescue.Platform"
# A lift's status while it waits for a rider, and once it has carried one.
LIFT_WAITING, LIFT_CARRIED = 1, 3


def lift(player, going):
    """The lift that goes "up" to the deck or "down" from it: its path and where it stands."""
    for thing in player.objects(component=LIFT):
        rises = player.get(LIFT, "moveDirection", of=thing.path)["y"] < 0
        if rises == (going == "up"):
            return thing.path, (thing.position[0], thing.position[2])
    raise AssertionError(f"the room has no lift {going}")


def off_deck(player, x, z):
    """The floor's square beside a lift, on the side away from the deck."""
    dx, _, dz = player.object("Deck/Boards").position
    if abs(x - dx) >= abs(z - dz):
        return x + (1 if x > dx else -1), z
    return x, z + (1 if z > dz else -1)


def ride(player, going):
    """Onto the lift once it waits, squarely from the floor's square before it or the deck's
    square beside it, and along with it until it has carried Pip; then off it, onto the other.
    Up there nothing is walked round: a step aside could lead off the edge."""
    path, (x, z) = lift(player, going)
    player.wait_until(lambda: player.get(LIFT, "statusType", of=path) == LIFT_WAITING,
                      f"the lift {going} to wait", 20)
    floor = off_deck(player, x, z)
    deck = (2 * x - floor[0], 2 * z - floor[1])
    if going == "up":
        walk_to(player, *floor, near=0.15)
    else:
        walk_straight(player, *deck, near=0.15, blocked_gap=99)
    walk_straight(player, x, z, near=0.15, blocked_gap=99)
    player.wait_until(lambda: player.get(LIFT, "statusType", of=path) == LIFT_CARRIED,
                      f"the lift to carry Pip {going}", 10)
    walk_straight(player, *(deck if going == "up" else floor), near=0.3, blocked_gap=99)


def fetch_from_deck(player, name):
    """Up the lift to a barrel on the deck, picked up from the side toward the lifts, and down
    the other lift to the floor."""
    ride(player, "up")
    x, z = barrel(player, name)()
    walk_straight(player, x - 0.7, z, near=0.2, blocked_gap=99)
    face(player, "Right")
    act(player)
    player.wait_until(lambda: carrying(player), "Pip to pick up the barrel on the deck", 3)
    ride(player, "down")


def barrels_left(player):
    return [(name.split("/")[-1], x, z) for name, x, z in things(player, BOMB) if "/Barrels/" in name]


def save_barrel(player):
    """The nearest barrel into the bin of its colour: picked up from the side that faces its
    bin, an extinguisher in hand put down beside it first, and put in from the side that faces
    where it lay; one up on the deck is fetched by the lifts, the extinguisher left below."""
    px, pz = where(player)
    name, x, z = min(barrels_left(player), key=lambda item: math.dist((item[1], item[2]), (px, pz)))
    category = player.get(BOMB, "category", of=f"Barrels/{name}")
    _, bx, bz = next(item for item in things(player, BIN)
                     if player.get(BIN, "category", of=item[0]) == category
                     and player.get(BIN, "collectedCount", of=item[0]) < player.get(BIN, "collectTotal", of=item[0]))
    if player.object(f"Barrels/{name}").position[1] > 0.3:
        put_down_extinguisher(player, away_from=(x, z))
        fetch_from_deck(player, name)
    else:
        pick_up(player, barrel(player, name), side_towards((x, z), (bx, bz)))
    deliver(player, bx, bz, side_towards((bx, bz), (x, z)))


def holding_barrel(player):
    held = carrying(player)
    return bool(held) and any(thing.path == held for thing in player.objects(component=BOMB))


def deliver_held(player):
    """The barrel in Pip's hands into a bin of its colour that has room, from the side that
    faces Pip."""
    category = player.get(BOMB, "category", of=carrying(player))
    _, bx, bz = next(item for item in things(player, BIN)
                     if player.get(BIN, "category", of=item[0]) == category
                     and player.get(BIN, "collectedCount", of=item[0]) < player.get(BIN, "collectTotal", of=item[0]))
    deliver(player, bx, bz, side_towards((bx, bz), where(player)))


def save_barrels(player):
    """Every barrel into its bin, whatever burns."""
    while barrels_left(player):
        save_barrel(player)


def put_down_extinguisher(player, away_from=None):
    """Put down where no barrel lies near, so that it does not come to hand in place of one,
    nor stands in a bin's or a cabinet's way; and in front of Pip turned away from where Pip
    goes next, so that it does not stand in the way there."""
    if carrying(player) and not holding_barrel(player):
        clutter = [(x, z) for _, x, z in barrels_left(player)] + [
            (x, z) for component in (BIN, CABINET) for _, x, z in things(player, component)]
        if any(math.dist(where(player), thing) < 2 for thing in clutter):
            fires = burning(player)
            places = standing_places(player)
            clear = [place for place in places
                     if all((place[0] + dx, place[1] + dz) in places for dx, dz in SIDES.values())
                     and all(math.dist(place, thing) >= 2 for thing in clutter)
                     and all(math.dist(place, fire) > 1.2 for fire in fires) and route(player, place)]
            if clear:
                try:
                    walk_to(player, *min(clear, key=lambda place: math.dist(place, where(player))))
                except AssertionError:
                    pass
        # Facing a wall or a thing, it cannot go down there: the next way round.
        ways = list(HEADINGS)
        if away_from:
            first = side_towards(away_from, where(player))
            ways.sort(key=lambda way: way != first)
        for way in ways:
            face(player, way)
            act(player)
            player.wait(0.6)
            if not carrying(player):
                return
        raise AssertionError("Pip could not put the extinguisher down")


# How full the alarm's bar may be for a barrel still to be fetched before it rings.
ALARM_NEAR = 0.7


ALARM_BAR = "Brinkwell.FireRescue.FireRescueIgnitionTimerBar"


def alarm_filled(player):
    """How far the alarm's bar at the top of the screen has filled, 0 to 1, as it is seen."""
    return player.get(ALARM_BAR, "current")


def armed(player):
    """Whether Pip holds an extinguisher; one that runs dry is thrown away."""
    return bool(carrying(player)) and not holding_barrel(player)


def play_room(player):
    """As a child who keeps the room safe: any fire put out as soon as it breaks out, and between
    the alarms a barrel at a time into its bin, with an extinguisher back in hand once the
    alarm's bar is nearly full; then out of the door."""
    while True:
        if burning(player):
            put_out_fires(player)
        elif barrels_left(player):
            if alarm_filled(player) < ALARM_NEAR:
                save_barrel(player)
            elif not armed(player):
                fetch_extinguisher(player)
            else:
                player.wait(0.5)
        else:
            break
    leave(player)


def drop_into_fire(player, name):
    """Carries the barrel of that name to the nearest fire and puts it down in the flames."""
    pick_up(player, barrel(player, name), "Right")
    player.wait_until(lambda: burning(player), "a fire to break out", 90)
    px, pz = where(player)
    fx, fz = min(burning(player), key=lambda fire: math.dist(fire, (px, pz)))
    approach(player, fx, fz, safe_side(burning(player), fx, fz, (px, pz)), 1.0)
    act(player)
    player.wait_until(lambda: not carrying(player), "the barrel to be put down", 5)


def deliver_barrel(player, name):
    """One barrel into the bin of its colour, an extinguisher still in hand put down first."""
    put_down_extinguisher(player)
    _, x, z = next(item for item in things(player, BOMB) if item[0].endswith(f"/Barrels/{name}"))
    category = player.get(BOMB, "category", of=f"Barrels/{name}")
    _, bx, bz = next(item for item in things(player, BIN) if player.get(BIN, "category", of=item[0]) == category)
    pick_up(player, barrel(player, name), side_towards((x, z), (bx, bz)))
    deliver(player, bx, bz, side_towards((bx, bz), (x, z)))


def read_on(player):
    """Once Morvik has his story back from the step just done, through his lines to the next
    step, or to the story's end."""
    player.wait_until(lambda: not minigames.is_story_playing(player)
                      or player.get(minigames.STORY, "lockCount") == 0, "Morvik to go on", 10)
    if minigames.is_story_playing(player):
        minigames.read_story(player, touch=controls(player).touch)


POINTER = "Dudu.TutorialPointerArrow"


def wait_for_pointer_over(player, place):
    """Until the drill's bobbing arrow stands over the thing of that name, the only one."""
    player.wait_until(lambda: [arrow.path.split("/")[-2] for arrow in player.objects(component=POINTER)]
                      == [place], f"the arrow over {place}", 5)


def drill(player):
    """Morvik's fire drill, each step done as it is asked: to the ring, an extinguisher from the
    cabinet, the fires of the alarm put out, each barrel into the bin, and out of the door. An
    arrow points at the cabinet, and at the door once it opens."""
    minigames.read_story(player, touch=controls(player).touch)
    _, x, _, z = (None, *player.object("Highlight move area").position)
    # Pip stops on the ring as Morvik speaks: on a touch screen a further drag would pass his line.
    walk_to(player, x, z, near=0.25, until=lambda: player.get(minigames.STORY, "lockCount") == 0)
    read_on(player)
    wait_for_pointer_over(player, "Cabinet 1")
    fetch_extinguisher(player, careful=True)
    assert not player.objects(component=POINTER), "the cabinet's arrow goes once it is asked"
    read_on(player)
    player.wait_until(lambda: burning(player), "the alarm's fires", 30)
    read_on(player)
    put_out_fires(player)
    read_on(player)
    deliver_barrel(player, "Barrel 1")
    read_on(player)
    deliver_barrel(player, "Barrel 2")
    read_on(player)
    wait_for_pointer_over(player, "Room Door")
    # Out of the drill's open door: the door shutting behind is the step's end.
    walk_out(player)
    read_on(player)


def through_the_drill(player, difficulty):
    """From the title: Play, the difficulty, and Morvik's drill to its end."""
    player.tap("Play")
    choose_difficulty(player, difficulty)
    drill(player)


def wait_for_results(player):
    player.wait_for_text("Play again", timeout=60)


def win_every_room(player, rooms, difficulty, stories, medal):
    """From the first room's start, each room won in turn, with its pass and medal shown and
    play again leading through the level menu to the next; Morvik's story that `stories` gives
    for a room's number is told after its pass and read through; after the last room, play
    again."""
    for number in range(1, rooms + 1):
        start_playing(player)
        assert (session(player)["playedLevelId"], session(player)["playedDifficultyOption"]) == (
            number - 1, DIFFICULTIES[difficulty])
        play_room(player)
        if number in stories:
            player.wait_for_text(stories[number], timeout=30)
            minigames.read_story(player, touch=controls(player).touch)
        wait_for_results(player)
        assert not minigames.is_story_playing(player)
        assert player.sees(f"PASSED LEVEL {number}") and player.sees(medal)
        player.check_layout()
        player.tap("Play again")
        if number < rooms:
            choose_level(player, number + 1)


def win_again(player, difficulty, medal):
    """From the difficulty menu, the first room won again at that difficulty: straight to its
    result, with its medal and no story."""
    choose_difficulty(player, difficulty)
    choose_level(player, 1)
    start_playing(player)
    play_room(player)
    wait_for_results(player)
    assert not minigames.is_story_playing(player)
    assert player.sees("PASSED LEVEL 1") and player.sees(medal)
