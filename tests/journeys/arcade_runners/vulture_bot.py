"""Marrask's Quest by the keys: a runner that holds the right arrow and jumps for the gems ahead
and over what would hurt, as a careful child would, and the replay of such a run, step by step."""

from arcade_runners.platform_run import STEP, GoldRun, Hero

HEALTH = "ArcadeRunners.Vulture.PlayerHealth"
KEEPER = "ArcadeRunners.Vulture.VulturePointsKeeper"
PICKUPS = ["Dudu.Platformer.PointsPickup", "ArcadeRunners.Vulture.Antidote"]
HAZARDS = ["ArcadeRunners.Vulture.Bomb", "ArcadeRunners.Vulture.TrapDamage",
           "ArcadeRunners.Vulture.BlobDamage", "ArcadeRunners.Vulture.TalonAI"]
# A run is a list of the steps on which Space is pressed; with the switch set, the gold journey
# runs the runner and writes down its steps afresh.
GOLD_RUN = GoldRun("vulture_gold_run.json", "LUMTREE_RECORD_VULTURE")
MARRASK = Hero("Marrask", HEALTH, KEEPER)
hero = MARRASK.position
health = MARRASK.health
points = MARRASK.points


class Runner:
    """Decides each step from what lies just ahead of the hero."""

    def __init__(self, player):
        self.player = player
        self.last_x = None
        self.stuck = 0
        self.rest = 0

    def ahead(self, components, x, reach):
        for component in components:
            for thing in self.player.objects(component=component):
                dx = thing.position[0] - x
                if 0 < dx < reach:
                    yield dx, thing.position[1]

    def wants_to_jump(self):
        x, y, _ = hero(self.player)
        self.stuck = self.stuck + 1 if self.last_x is not None and x - self.last_x < 0.05 else 0
        self.last_x = x
        self.rest = max(0, self.rest - 1)
        if self.rest:
            return False
        high = any(py > y + 0.9 and dx < 1.8 + (py - y) * 0.3
                   for dx, py in self.ahead(PICKUPS, x, 2.6))
        danger = any(abs(py - y) < 1.5 for dx, py in self.ahead(HAZARDS, x, 2.2))
        if high or danger or self.stuck > 3:
            self.rest = 4
            return True
        return False


def run(player, jumps=None, steps=4000):
    """Holds the right arrow until the hero has died, jumping on the listed steps, or, without a
    list, where the runner decides; gives the steps on which it jumped."""
    runner = None if jumps is not None else Runner(player)
    planned = set(jumps or ())
    jumped = []
    player.ask("key", "Right", "down")
    for step in range(steps):
        if health(player) <= 0:
            break
        if step in planned or (runner and runner.wants_to_jump()):
            player.key("Space")
            jumped.append(step)
        player.wait(STEP)
    player.ask("key", "Right", "up")
    return jumped


def gold_run(player):
    """The recorded run; with the recording switch set, a new one, written down."""
    if GOLD_RUN.recording():
        GOLD_RUN.write({"jumps": run(player)})
        return
    run(player, GOLD_RUN.read()["jumps"])
