"""The treasure hunt by the keys: an explorer who walks the ledges, double-jumps up to the row
above, drops to the one below, climbs the trees for their treasures, jumps the rats and gaps, and
goes out by the glowing door, as a careful child would; and the replay of such a run, step by step.
"""

from arcade_runners.platform_run import STEP, GoldRun, Hero

HEALTH = "ArcadeRunners.TreasureHunt.PlayerHealth"
KEEPER = "ArcadeRunners.TreasureHunt.TreasurePointsKeeper"
BUILDER = "ArcadeRunners.TreasureHunt.LevelBuilder"
TREASURE = "ArcadeRunners.TreasureHunt.TreasurePickup"
LADDER = "Dudu.Platformer.Ladder"
ELEMENT = "Dudu.Platformer.ElementData"
LEVEL = "QNBY_GAM_THUN_TreasureHunt"
WAY_OUT = "You found the way out!"
# A run is a list of the keys pressed and let go on its steps; with the switch set, the gold
# journey plays the levels by the bot and writes down its keys afresh.
GOLD_RUN = GoldRun("treasure_gold_run.json", "LUMTREE_RECORD_TREASURE")
# The points at which the bot leaves each level, and what for: the door, or the rats at the end.
GOLD_PLAN = [(70, "door"), (150, "door"), (210, "rats")]

# The explorer's middle stands this high above what it stands on.
STANDS = 0.8
# How wide each piece of a row or of the floor is, by its name, and how high its top is above it.
WIDTHS = {"Ledge": 6, "Step": 4, "Exit": 3, "Floor": 25}
TOPS = {"Ledge": 0.2, "Step": 0.2, "Exit": 0.2, "Floor": -3.5}
START_TOP = -2.45
LADDER_HEIGHT = 3.6
# The second press of a double jump comes this long after the first.
SECOND_JUMP = 5
# A double jump lifts the explorer this far at the most.
JUMP_REACH = 4.6
# A rat's middle stands this high over its ledge; the bot keeps this far from one, and counts a
# treasure near one as this much farther away.
RAT_STANDS = 0.3
RAT_REACH = 3
RAT_COST = 15
# Steps after which a treasure that could not be reached is left.
GIVE_UP = 500


EXPLORER = Hero("Explorer", HEALTH, KEEPER)
explorer = EXPLORER.position
health = EXPLORER.health
points = EXPLORER.points


def levels_played(player):
    builders = player.objects(component=BUILDER)
    return player.get(BUILDER, "levelsPlayed") if builders else None


def start_level(player, played=0):
    """Waits until the level of that number has been laid and the explorer stands on its start."""
    player.wait_for_scene(LEVEL)
    player.wait_until(lambda: levels_played(player) == played and player.objects("Explorer")
                      and player.objects("Door")
                      and any("Floor" in thing.path for thing in
                              player.objects(component=ELEMENT)), f"level {played}")
    player.wait(1)


class Surface:
    def __init__(self, left, right, top):
        self.left, self.right, self.top = left, right, top

    def holds(self, x, margin=0.3):
        return self.left - margin <= x <= self.right + margin

    def __repr__(self):
        return f"[{self.left:.1f}..{self.right:.1f} @{self.top:.1f}]"


class Level:
    """What the bot knows of a level once it has been laid: the surfaces and the climbs."""

    def __init__(self, player):
        self.surfaces = []
        for thing in player.objects(component=ELEMENT):
            kind = next((kind for kind in WIDTHS if kind in thing.path.split("/")[-1]), None)
            if kind is None:
                continue
            x, y, _ = thing.position
            half = WIDTHS[kind] / 2
            self.surfaces.append(Surface(x - half, x + half, y + TOPS[kind]))
        x, y, _ = player.object("Start/Stone").position
        self.surfaces.append(Surface(x - 1, x + 1, START_TOP))
        self.climbs = [(thing.position[0], thing.position[1], thing.position[1] + LADDER_HEIGHT)
                       for thing in player.objects(component=LADDER)]
        self.door = player.object("Door").position
        left, right = None, None
        for wall in player.objects("Wall"):
            if left is None or wall.position[0] < left:
                left = wall.position[0]
            if right is None or wall.position[0] > right:
                right = wall.position[0]
        self.left, self.right = left + 1, right - 1

    def under(self, x, y):
        """The highest surface at or below the height y there."""
        found = [s for s in self.surfaces if s.holds(x, 0) and s.top <= y + 0.05]
        return max(found, key=lambda s: s.top, default=None)

    def standing_on(self, x, y):
        feet = y - STANDS
        found = [s for s in self.surfaces if s.holds(x, 0.35) and abs(feet - s.top) < 0.12]
        return max(found, key=lambda s: s.top, default=None)

    def above(self, surface):
        """The surfaces one jump above this one."""
        return [s for s in self.surfaces
                if 1 < s.top - surface.top < JUMP_REACH and s.right > surface.left
                and s.left < surface.right]


class Bot:
    """Decides each step's keys from where the explorer, the treasures and the rats are."""

    def __init__(self, player, level, enough=None, then="door"):
        self.player = player
        self.level = level
        self.enough = enough
        self.then = then
        self.jumping = 0
        self.double = False
        self.drift = 0
        self.climb = None
        self.stuck = 0
        self.last = None
        self.given_up = set()
        self.goal = None
        self.goal_steps = 0

    def treasures(self):
        found = []
        for thing in self.player.objects(component=TREASURE):
            x, y, _ = thing.position
            if not self.level.left < x < self.level.right:
                continue
            key = (round(x, 1), round(y, 1))
            if key in self.given_up:
                continue
            found.append((x, y, "Tree Spot" in thing.path, key))
        return found

    def rats(self):
        return [thing.position for thing in self.player.objects("Rat")]

    def danger(self, x, surface, reach=RAT_REACH):
        """Whether a rat runs on that surface near x."""
        return any(abs(ry - surface.top - RAT_STANDS) < 0.5 and abs(rx - x) < reach
                   and surface.holds(rx, 0.5) for rx, ry, _ in self.rats())

    def target(self, x, y):
        """Where to go next: the cheapest treasure, or the door."""
        here = self.level.standing_on(x, y) or self.level.under(x, y)
        best = None
        if self.enough is None or points(self.player) < self.enough:
            for tx, ty, tree, key in self.treasures():
                if tree:
                    climb = min(self.level.climbs, key=lambda c: abs(c[0] - tx) + abs(c[2] - ty))
                    surface = self.level.under(climb[0], climb[1] + 0.3)
                else:
                    surface = self.level.under(tx, ty)
                if surface is None:
                    continue
                rise = abs(surface.top - (here.top if here else y))
                cost = abs(tx - x) + 3 * rise + RAT_COST * self.danger(tx, surface)
                if best is None or cost < best[0]:
                    best = (cost, tx, ty, tree, surface, key)
        if best is None and self.then == "rats":
            rats = [(rx, ry) for rx, ry, _ in self.rats()
                    if self.level.left < rx < self.level.right and self.level.under(rx, ry)]
            if rats:
                rx, ry = min(rats, key=lambda at: abs(at[0] - x) + 3 * abs(at[1] - y))
                return rx, ry, False, self.level.under(rx, ry), None
        if best is None:
            dx, dy, _ = self.level.door
            return dx, dy, False, self.level.under(dx, dy - 1), None
        return best[1:]

    def step(self):
        """The keys for this step: a direction, Up or Down held, and whether to press Space."""
        x, y, _ = explorer(self.player)
        moved = self.last is not None and abs(x - self.last[0]) + abs(y - self.last[1]) > 0.02
        self.last = (x, y)
        if self.jumping:
            self.jumping -= 1
            return self.drift, None, self.double and self.jumping == SECOND_JUMP
        on = self.level.standing_on(x, y)
        if self.climb:
            return self.climbing(x, y, on)
        gx, gy, tree, surface, key = goal = self.target(x, y)
        if key != self.goal:
            self.goal, self.goal_steps = key, 0
        self.goal_steps += 1
        if key and self.goal_steps > GIVE_UP:
            self.given_up.add(key)
        if on is None:
            return self.drift, None, False
        self.stuck = 0 if moved else self.stuck + 1
        if tree and on is surface and abs(x - gx) < 0.3:
            self.climb = ["Up", key, gy]
            return 0, "Up", False
        if key is not None and self.rat_ahead(x, y, gx):
            return self.take_off(1 if gx > x else -1, double=False)
        if surface is None or surface is on:
            if abs(gx - x) < 0.2:
                self.stuck = 0
                return 0, None, False
            return self.walk(on, x, 1 if gx > x else -1)
        if surface.top > on.top + 0.5:
            return self.go_up(on, surface, x)
        if surface.top < on.top - 0.5:
            return self.go_down(on, x, gx)
        return self.walk(on, x, 1 if gx > x else -1)

    def climbing(self, x, y, on):
        """Up a tree until its treasure has been taken, and back down to its foot."""
        way, key, top = self.climb
        if way == "Up":
            taken = all(found[3] != key for found in self.treasures())
            if taken or y > top + 1.2:
                if not taken:
                    self.given_up.add(key)
                self.climb = ["Down", key, 0]
            return 0, self.climb[0], False
        if on is not None:
            self.climb[2] += 1
            if self.climb[2] > 2:
                self.climb = None
        return 0, "Down", False

    def walk(self, on, x, direction):
        """Along the surface, jumping where it ends and another of its height begins ahead."""
        edge = on.right if direction > 0 else on.left
        across = self.next_along(on, direction)
        if abs(edge - x) < 0.5 and across:
            gap = across.left - on.right if direction > 0 else on.left - across.right
            return self.take_off(direction, double=gap > 1.5)
        if self.stuck > 8:
            self.stuck = 0
            return self.take_off(direction, double=False)
        return direction, None, False

    def next_along(self, on, direction):
        for s in self.level.surfaces:
            if abs(s.top - on.top) < 0.5 and s is not on:
                gap = s.left - on.right if direction > 0 else on.left - s.right
                if 0 <= gap < 4:
                    return s
        return None

    def go_up(self, on, surface, x):
        """To a spot under a surface of the row above, nearest the goal's, and a double jump."""
        above = self.level.above(on)
        if not above:
            return self.walk(on, x, 1 if surface.left > x else -1)
        reach = [s for s in above if s is surface] or above
        spots = []
        for s in reach:
            left = max(s.left, on.left) + 0.6
            right = min(s.right, on.right) - 0.6
            if left <= right:
                spot = min(max(x, left), right)
                if not self.danger(spot, s):
                    spots.append(spot)
        if not spots:
            if any(s.right > on.left and s.left < on.right for s in reach):
                # A rat runs where it would land: wait for it to go by.
                self.stuck = 0
                return 0, None, False
            return self.walk(on, x, 1 if surface.left > x else -1)
        spot = min(spots, key=lambda at: abs(at - x))
        if abs(spot - x) < 0.3:
            return self.take_off(0, double=True)
        return 1 if spot > x else -1, None, False

    def go_down(self, on, x, gx):
        """Off the nearer end of the surface, towards the goal."""
        if gx < on.left or (on.left <= gx <= on.right and gx - on.left < on.right - gx):
            return -1, None, False
        return 1, None, False

    def rat_ahead(self, x, y, gx):
        direction = 1 if gx > x else -1
        for rx, ry, _ in self.rats():
            if abs(ry - y) < 1 and 0 < (rx - x) * direction < 3.2:
                return True
        return False

    def take_off(self, drift, double):
        self.drift = drift
        self.double = double
        self.jumping = SECOND_JUMP + 8 if double else 10
        return drift, None, True


class Keys:
    """Holds and lets go the keys as the steps ask, and writes each change down."""

    def __init__(self, player):
        self.player = player
        self.held = set()
        self.changes = []

    def set(self, step, direction, vertical, jump):
        wanted = {"Left"} if direction < 0 else {"Right"} if direction > 0 else set()
        if vertical:
            wanted.add(vertical)
        for key in sorted(self.held - wanted):
            self.player.ask("key", key, "up")
            self.changes.append([step, key, "up"])
        for key in sorted(wanted - self.held):
            self.player.ask("key", key, "down")
            self.changes.append([step, key, "down"])
        self.held = wanted
        if jump:
            self.player.key("Space")
            self.changes.append([step, "Space", "tap"])

    def release(self, step):
        self.set(step, 0, None, False)


def play_level(player, until, enough=None, then="door", steps=6000):
    """Plays a level by the bot until `until()` says so; gives the keys it used, step by step."""
    bot = Bot(player, Level(player), enough, then)
    keys = Keys(player)
    for step in range(steps):
        if until():
            break
        keys.set(step, *bot.step())
        player.wait(STEP)
    else:
        player.fail("the bot did not get there")
    keys.release(step)
    return keys.changes


def replay(player, changes):
    """Presses and lets go the keys on the steps written down."""
    by_step = {}
    for step, key, how in changes:
        by_step.setdefault(step, []).append((key, how))
    last = max(by_step, default=0)
    for step in range(last + 1):
        for key, how in by_step.get(step, ()):
            if how == "tap":
                player.key(key)
            else:
                player.ask("key", key, how)
        if step < last:
            player.wait(STEP)


def way_out(player):
    return player.sees(WAY_OUT)


def dead(player):
    return player.get(HEALTH, "death", of="Explorer")


def level(player, index, enough=None, then="door"):
    """Level `index` of the recorded run, until the explorer has found the way out or died; with
    the recording switch set, played by the bot and written down."""
    if GOLD_RUN.recording():
        changes = play_level(player, lambda: way_out(player) or dead(player), enough, then)
        runs = GOLD_RUN.read() if GOLD_RUN.exists() and index else {"levels": []}
        runs["levels"][index:] = [changes]
        GOLD_RUN.write(runs)
    else:
        replay(player, GOLD_RUN.read()["levels"][index])
    player.wait_until(lambda: way_out(player) or dead(player), "the end of the level", 5)


def gold_run(player):
    """The recorded run: a few treasures in the first level, more in the second, and from the
    third on treasures up to gold and then the rats; gives the number of levels begun and the
    points that the explorer had as it fell."""
    for index in range(len(GOLD_PLAN) + 5):
        start_level(player, index)
        level(player, index, *GOLD_PLAN[min(index, len(GOLD_PLAN) - 1)])
        if dead(player):
            return index + 1, points(player)
        player.tap("Next level")
    player.fail("the explorer never died")


def meet_the_rats(player, timeout=90):
    """Goes to the nearest rat and stays with it, jumping up to it when it is above, until the
    explorer has no hearts left."""
    end = player.clock + timeout
    while not dead(player):
        if player.clock > end:
            player.fail("the rats never caught the explorer")
        x, y, _ = explorer(player)
        rats = sorted((r.position for r in player.objects("Rat") if -5 < r.position[1] < 12),
                      key=lambda at: abs(at[0] - x) + 2 * abs(at[1] - y))
        if not rats:
            player.wait(STEP)
            continue
        rat = rats[0]
        if y < rat[1] - 1.2:
            player.key("Space")
            player.wait(0.25)
            player.key("Space")
        elif abs(rat[0] - x) > 0.4:
            player.key("Left" if rat[0] < x else "Right", hold=0.1)
        player.wait(STEP)
