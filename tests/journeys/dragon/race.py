"""Flies the dragon race by the arrow keys, along each level's recorded flight: a height for every
point of a lap, which the generator has checked clear of rocks and through the rings."""

import runpy
from pathlib import Path

from lumtree import minigames
from lumtree.minigames import read_talking, story_talks

GAME = "DragonRacing.DragonRacingGameManager"
LOCAL = "DragonRacing.LocalPlayer"
GENERATOR = Path(__file__).resolve().parents[3] / "tools/generators/dragon_race.py"
# Game seconds between looks, how far ahead the dragon aims, and how near is near enough.
STEP = 0.05
LEAD = 0.35
NEAR = 0.35


def flights():
    """Each level's recorded flight, by its id."""
    return runpy.run_path(str(GENERATOR))["rides"]()


def earth_foot():
    """How deep the earth under the meadow reaches."""
    return runpy.run_path(str(GENERATOR))["EARTH_FOOT"]


def session(player):
    return player.get(GAME, "sessionData")


def dragon(player):
    """The player's dragon, which is named after its racer."""
    racers = player.objects(component=LOCAL)
    if not racers:
        return None
    name = racers[0].path.split("/")[-1].removesuffix(" LocalPlayer")
    found = player.objects(f"{name} Dragon")
    return found[0] if found else None


def height_at(flight, x):
    points, lap = flight["points"], flight["lap"]
    x %= lap
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1 and x1 > x0:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


# The on-screen buttons that a finger holds instead of the arrow keys.
BUTTONS = {"Up": "Hud/Panels/Controls/Climb", "Down": "Hud/Panels/Controls/Dive"}
# The help and pause buttons beside the racers.
HELP_AND_PAUSE = ["Hud/Panels/Help", "Hud/Panels/Options"]


class Flight:
    """Holds the up or down arrow, or with `touch` a finger on the climb or dive button, changing
    them only as needed."""

    def __init__(self, player, flight, touch=False):
        self.player = player
        self.flight = flight
        self.touch = touch
        self.held = None
        self.last = None

    def hold(self, key):
        if key == self.held:
            return
        if self.held:
            if self.touch:
                self.player.release(0)
            else:
                self.player.ask("key", self.held, "up")
        if key:
            if self.touch:
                self.player.press(self.player.control(BUTTONS[key]).point, 0)
            else:
                self.player.ask("key", key, "down")
        self.held = key

    def step(self):
        """One look at the dragon and the keys for it."""
        found = dragon(self.player)
        if not found:
            self.hold(None)
            return
        x, y = found.position[0], found.position[1]
        vx, vy = ((x - self.last[0]) / STEP, (y - self.last[1]) / STEP) if self.last else (10, 0)
        self.last = (x, y)
        ahead = y + vy * LEAD
        goal = height_at(self.flight, x + max(vx, 1) * LEAD)
        if goal > ahead + NEAR:
            self.hold("Up")
        elif goal < ahead - NEAR:
            self.hold("Down")
        else:
            self.hold(None)

    def fly_until(self, done, timeout=240):
        """Flies the recorded flight, reading any story that speaks, until `done()`."""
        __tracebackhide__ = True
        waited = 0.0
        while waited < timeout:
            if done():
                self.hold(None)
                return
            if story_talks(self.player):
                self.hold(None)
                self.last = None
                read_talking(self.player)
                continue
            self.step()
            self.player.wait(STEP)
            waited += STEP
        self.hold(None)
        self.player.fail("the race did not end")


def lock_start_boost(player, perfect=True, touch=False):
    """Presses a key, or taps the message, as the marker comes near the right end of the bar, or
    near its left end."""
    player.wait_for_text("Get ready!")
    lock = (lambda: player.tap("Get ready!")) if touch else (lambda: player.key("Space"))
    for _ in range(400):
        value = player.get("DragonRacing.DragonRacingStartBoostBar", "currentValue")
        if value > 0.93 if perfect else value < 0.1:
            lock()
            return
        player.wait(0.02)
    lock()


def start_race(player, perfect=True, touch=False, escape=False, ready=None, locked=None):
    """From the how-to-play card through the start boost to the countdown's end; by `escape`, the
    card is put away with Escape, as with Space or a tap. `ready()` looks at the start as soon as
    "Get ready!" shows, and `locked()` as soon as the boost is locked."""
    player.wait_for_text("How to play")
    if escape:
        player.wait(0.5)
        player.key("Escape")
        player.wait_for_no_text("How to play", timeout=5)
    else:
        player.tap("How to play")
    if ready:
        player.wait_for_text("Get ready!")
        ready()
    lock_start_boost(player, perfect, touch)
    if locked:
        locked()
    player.wait_until(lambda: session(player)["isStarted"], "the start", 20)


def finished(player):
    return session(player)["isCompleted"]


def dive_to_the_end(player, watch=None):
    """A child who holds the dive all the way: the dragon bumps along the rocks, misses the rings
    and trails the field. Gives the place at the finish; `watch()` looks at the screen as it
    flies."""
    player.ask("key", "Down", "down")
    while not finished(player):
        read_talking(player)
        if watch:
            watch()
        player.wait(0.5)
    player.ask("key", "Down", "up")
    return session(player)["position"]


def learn(player, launch=False):
    """Through the portal, or the Games button's card, the title, the dragon choice and the
    tutorial's practice lap, to the first race."""
    if launch:
        minigames.launch(player, "Dragon Race")
    else:
        minigames.enter_portal(player, "Dragon Race Portal")
    player.wait_for_text("Fly the fastest dragon in the sky!")
    player.tap("Play")
    player.tap("Fly!")
    minigames.read_story(player)
    Flight(player, flights()[0]).fly_until(lambda: player.sees("How to play"))
