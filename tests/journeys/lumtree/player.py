"""One running game, and the verbs with which a journey plays it."""

import math
import os
import re
from pathlib import Path

from .driver import SHADERS, Driver, DriverError
from .view import Thing, View, overlap, same_path

# What a text must never show: an unfilled token, markup, or a name from the code.
RAW_WORDS = re.compile(r"\{\w*\}|</?[a-z]+(?:=[^>]*)?>|\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\b|\bNONE\b"
                       r"|\b(?:null|nullptr|undefined|NaN)\b")

# All in seconds of game time.
PATIENCE = 20
GLANCE = 0.1
PRESS = 0.05
# A control that is still moving after this long floats or bobs by design.
SETTLE_LIMIT = 1.0
# Held still for this long, a dragged list keeps no speed.
REST_BEFORE_RELEASE = 0.6

STILL_PIXELS = 1.0
# Seconds over which a screen must not change to be at rest: shorter than a clock's tick.
STILL_SPAN = 0.3
DRAG_STEP = 1 / 30

# The driver's commands that only read the game. Between them no frame runs and no input goes in,
# so a look stays true until another command is sent.
READING = frozenset(("look", "find", "get", "project", "log"))

# The pictures that journeys keep for a person to look at are drawn only where this is set, as
# `LUMTREE_PICTURES=1 ./test game`: a run that nobody looks at draws none of them.
PICTURES = os.environ.get("LUMTREE_PICTURES", "") not in ("", "0")

# What the game writes at error level in the normal course of play.
ROUTINE_ERRORS = (
    r"^FINISH TUTORIAL!",
    r"^Changing owner from \[",
    r"^Initialising as guest",
    r"^Initialising island player - ",
    r"^Joined Room$",
    r"^ROOM CREATE OBJECT with OwnerID",
    r"^\[VYX_NETWORK\] Syncing local player id",
)


class JourneyFailure(AssertionError):
    pass


class Player:
    """Screen points are pixels from the bottom left. Timeouts are seconds of game time.

    `what` is a control's label, an object's name or path ("Shop/Buy"), a visible text, a compiled
    pattern for any of these, or an (x, y) point. `under` limits it to one object's descendants.
    """

    def __init__(self, stage, name, scene=None, platform="desktop", size=(1280, 720), seed=1,
                 content=None, server=None, start=True):
        self.stage = stage
        self.name = name
        self.data = stage.folder / name
        self.options = dict(scene=scene, platform=platform, size="{}x{}".format(*size), seed=seed,
                            content=content, server=server)
        self._driver = None
        # The last look, while it still shows the screen.
        self._view = None
        self._started_at = 0.0
        self._earlier_errors = []
        self._expected_errors = list(ROUTINE_ERRORS)
        if start:
            self.start()

    # The program

    @property
    def running(self):
        return self._driver is not None and self._driver.running

    @property
    def clock(self):
        return self._started_at + self._driver.clock

    def start(self, **changes):
        """Starts the game on this player's data folder, with some options changed."""
        self.options.update(changes)
        options = dict(self.options, data=self.data, cache=SHADERS,
                       date=f"{self.stage.date:%Y-%m-%dT%H:%M:%S}")
        if self.stage.server and not options["server"]:
            options["server"] = self.stage.server.url
        self._earlier_errors = self.errors()
        self._started_at = self.stage.clock
        self._view = None
        self._driver = Driver([word for option, value in options.items() if value is not None
                               for word in (f"--{option}", value)], self.data.with_suffix(".log"))

    def quit(self):
        __tracebackhide__ = True
        if self.running:
            self.ask("quit")

    def kill(self):
        """Ends the game as a power cut would."""
        self._view = None
        if self._driver:
            self._driver.kill()

    def restart(self, **changes):
        self.quit()
        self.start(**changes)

    def ask(self, command, *arguments):
        """Any command of the driver."""
        __tracebackhide__ = True
        if command not in READING:
            self._view = None
        return self._driver.ask(command, *arguments)

    def run_until(self, moment):
        if self.running and moment > self.clock:
            self.ask("wait", moment - self.clock)

    # Looking

    def look(self):
        """The screen now. Looks again only once the game has moved on or been sent something, so
        that a condition that reads the screen in several ways asks for it once."""
        if self._view is None:
            self._view = View(self.ask("look"))
        return self._view

    @property
    def scene(self):
        return self.ask("wait", 0)["scene"]

    def texts(self, under=None):
        return [text.text for text in self.look().readable if under is None or text.is_under(under)]

    def sees(self, text, under=None):
        """Whether a readable text holds `text` now."""
        return self.look().find_text(text, under) is not None

    def reads(self, text, under=None):
        """Whether a readable text holds `text` with no veil over it, as a dialog's dims all that
        lies behind it."""
        found = self.look().find_text(text, under)
        return found is not None and not found.veiled

    def text_of(self, name, timeout=PATIENCE):
        """What the text object of that name shows."""
        __tracebackhide__ = True
        return self.wait_until(
            lambda: next((t for t in self.look().texts if same_path(name, t.path)), None),
            f"a text named {name!r}", timeout).text

    def control(self, what, under=None, timeout=PATIENCE):
        """A control, usable or not, for its `enabled`, `hittable`, `value` and `rect`."""
        __tracebackhide__ = True
        return self.wait_until(lambda: self.look().matches(what, under), repr(what), timeout)[0]

    def can_tap(self, what, under=None):
        return any(thing.hittable and thing.enabled for thing in self.look().matches(what, under))

    def objects(self, name=None, component=None):
        """The active objects of that name or path, or with that component."""
        found = self.ask("find", name or "*", component)["objects"]
        return [Thing(**entry) for entry in found]

    def object(self, name=None, component=None, timeout=PATIENCE):
        __tracebackhide__ = True
        return self.wait_until(lambda: self.objects(name, component),
                               f"the object {name or component!r}", timeout)[0]

    def get(self, component, field, of=None, index=None):
        """A declared field of the first such component, or of the one on the object `of`. With
        `index`, of the one at that place in `objects(of, component)`, for objects of one name."""
        __tracebackhide__ = True
        if index is not None:
            return self.ask("get", component, field, of or "*", str(index))["value"]
        return self.ask("get", component, field, of)["value"]

    def project(self, position):
        """Where a world point is on screen; also `onScreen`, the UI that it is `behind`, the
        object drawn in front of it that it is `hiddenBy`, and the prop that a tap there would use,
        which it is `over`."""
        return Thing(**self.ask("project", *position)["point"])

    def held(self):
        """What the game holds: `all` its living things counted by type, the content's too, and
        `live`, those of the open scenes and the kept one; `assets`, those that the content gave
        and something still uses, by type, and `lasting`, those of them that stay for the run; and
        `playing`, the sounds that play there, each with its `clip`, `scene` and whether it
        `loops`; and the `routines` running, counted by the type of their host."""
        return self.ask("held")

    def resident_mb(self):
        """The memory that the game's process holds, as the kernel counts it."""
        status = Path(f"/proc/{self._driver.process.pid}/status").read_text()
        line = next(line for line in status.splitlines() if line.startswith("VmRSS:"))
        return int(line.split()[1]) / 1024

    def shot(self, file):
        file = Path(file).resolve()
        self.ask("shot", str(file))
        return file

    def picture(self, file):
        """A picture of the screen kept for a person to look at, taken as `shot` takes it where
        LUMTREE_PICTURES is set, and else not drawn at all. Returns the file, or None."""
        return self.shot(file) if PICTURES else None

    def log(self):
        return [line["text"] for line in self.ask("log")["lines"]]

    # Waiting

    def wait(self, seconds):
        self.stage.wait(seconds)

    def wait_watching(self, steps, step, *watches):
        """Lets up to `steps` steps of `step` seconds pass, and stops after the first step at whose
        end the game shows one of `watches`: as a loop of `wait(step)` that looked after each, but
        in one answer. A watch is
        ("field", component, field, test, value), where `field` may go on to a key of what the
        field holds ("sessionData.isCompleted"), of the first such component as `get` reads it; or
        ("place", object, axis, test, number) of where the first active object so named stands,
        with an axis "x", "y" or "z". The test is "is" or "atleast". Returns the steps taken."""
        __tracebackhide__ = True
        return self.stage.wait_watching(self, steps, step, watches)

    def wait_until(self, condition, what="the condition", timeout=PATIENCE):
        """Lets time pass until `condition()` is true, and returns its value."""
        __tracebackhide__ = True
        deadline = self.clock + timeout
        while not (result := condition()):
            if self.clock >= deadline:
                self.fail(f"waited {timeout} s for {what}")
            self.wait(GLANCE)
        return result

    def wait_until_still(self, what="the screen to come to rest", timeout=PATIENCE):
        """Waits until the screen has stopped changing for a moment: what it reads, how faintly,
        and where its texts and the controls in front stand. A panel that is still fading or
        sliding in, or a score still counting up, is not at rest; a button that pulses is."""
        __tracebackhide__ = True
        deadline = self.clock + timeout
        last = self._stillness()
        while True:
            self.wait(STILL_SPAN)
            before, last = last, self._stillness()
            if before == last:
                return
            if self.clock >= deadline:
                changing = sorted(before ^ last)[:6]
                self.fail(f"waited {timeout} s for {what}; still changing: {changing}")

    def _stillness(self):
        look = self.look()
        # By their middles, so that a button that swells and shrinks to be pressed is at rest.
        return frozenset([("text", t.path, t.text, round(t.alpha, 2), round(t.x), round(t.y))
                          for t in look.readable]
                         + [("target", t.path, round(t.x), round(t.y), t.enabled)
                            for t in look.targets if not t.behind])

    def wait_for_text(self, text, under=None, timeout=PATIENCE):
        """Waits for a readable text that holds `text`, and returns all of it. Between looks the
        game goes on at full speed, glance by glance, until some uncovered text may hold it."""
        __tracebackhide__ = True
        if not isinstance(text, str) or not text.isascii():
            return self.wait_until(lambda: self.look().find_text(text, under),
                                   f"the text {text!r}", timeout).text
        return self.wait_until_watching(lambda: self.look().find_text(text, under),
                                        [("text", text)], f"the text {text!r}", timeout).text

    def wait_until_watching(self, condition, watches, what="the condition", timeout=PATIENCE):
        """As `wait_until`, for a condition that can hold only at the end of a glance at which one
        of `watches` holds, as a text is read only where some uncovered text may hold it: the game
        goes on at full speed, glance by glance, and `condition()` is asked only after those."""
        __tracebackhide__ = True
        deadline = self.clock + timeout
        while not (result := condition()):
            if self.clock >= deadline:
                self.fail(f"waited {timeout} s for {what}")
            # The glances that the deadline leaves, as a loop of `wait(GLANCE)` would take them.
            glances = max(1, math.ceil((deadline - self.clock) / GLANCE - 1e-6))
            self.wait_watching(glances, GLANCE, *watches)
        return result

    def wait_for_no_text(self, text, under=None, timeout=PATIENCE):
        __tracebackhide__ = True
        self.wait_until(lambda: not self.sees(text, under), f"the text {text!r} to go", timeout)

    def wait_for_scene(self, name, timeout=PATIENCE):
        __tracebackhide__ = True
        self.wait_until(lambda: name in self.ask("wait", 0)["scenes"], f"the scene {name!r}", timeout)

    def wait_for(self, what, under=None, index=0, timeout=PATIENCE):
        """Waits until `what` takes a tap and has come to rest, scrolling to it if need be."""
        __tracebackhide__ = True
        last, ready_since = None, None

        def at_rest():
            nonlocal last, ready_since
            before, last = last, self._reach(what, under, index)
            if not (before and last):
                ready_since = self.clock
                return None
            still = math.dist(before.point, last.point) <= STILL_PIXELS
            return last if still or self.clock - ready_since >= SETTLE_LIMIT else None

        return self.wait_until(at_rest, f"{what!r} to take a tap", timeout)

    # Acting

    def press(self, what, finger=None, **search):
        """Without a finger number, the platform's own pointer: the mouse, or finger 0."""
        __tracebackhide__ = True
        self.ask("press", *self._point(what, **search), finger)

    def move(self, what, finger=None, **search):
        __tracebackhide__ = True
        self.ask("move", *self._point(what, **search), finger)

    def release(self, finger=None):
        self.ask("release", finger)

    def tap(self, what, finger=None, hold=PRESS, **search):
        __tracebackhide__ = True
        self.press(what, finger, **search)
        self.wait(hold)
        self.release(finger)
        self.wait(PRESS)

    def tap_world(self, where, component=None, finger=None, timeout=PATIENCE):
        """Taps a world (x, y, z), or an object's middle, once it is on screen and clear of UI."""
        __tracebackhide__ = True

        def in_sight():
            is_point = isinstance(where, (tuple, list))
            spots = [self.project(where)] if is_point else self.objects(where, component)
            return next((spot for spot in spots if spot.onScreen and not spot.behind), None)

        spot = self.wait_until(in_sight, f"{where or component!r} to be in sight", timeout)
        self.tap(spot.point, finger)

    def drag(self, *stops, seconds=0.3, finger=None, rest=0.0):
        """Presses the first stop, moves through the others in `seconds`, rests and lets go."""
        __tracebackhide__ = True
        points = [self._point(stops[0]), *(self._place(stop) for stop in stops[1:])]
        steps = max(1, round(seconds / DRAG_STEP / (len(points) - 1)))
        self.press(points[0], finger)
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for step in range(1, steps + 1):
                self.wait(DRAG_STEP / 2)
                self.move((x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps), finger)
        self.wait(rest)
        self.release(finger)
        self.wait(PRESS)

    def wheel(self, what, notches):
        """Turns the wheel over a thing; positive is away from the player."""
        self.move(self._place(what), "mouse")
        self.ask("wheel", notches)

    def key(self, name, hold=None):
        """Presses a key such as "Space", or a chord such as "LeftControl+A"."""
        *modifiers, key = name.split("+")
        for down in (*modifiers, key):
            self.ask("key", down, "down")
        if hold:
            self.wait(hold)
        for up in (key, *modifiers):
            self.ask("key", up, "up")

    def type(self, text):
        self.ask("type", text)

    def fill(self, field, text, submit=False, **search):
        """Replaces what a text field holds. The field goes by its name or its placeholder."""
        __tracebackhide__ = True
        self.tap(field, **search)
        self.key("LeftControl+A")
        self.key("Backspace")
        self.type(text)
        if submit:
            self.key("Return")

    def choose(self, dropdown, option, **search):
        """Opens a dropdown and picks an option by its text."""
        __tracebackhide__ = True
        self.tap(dropdown, **search)
        self.tap(option, under="Dropdown List")

    # Judging

    def errors(self):
        return self._earlier_errors + (self._driver.errors if self._driver else [])

    def expect_error(self, pattern):
        """Error lines in which this regular expression is found do not fail the journey."""
        self._expected_errors.append(pattern)

    def unexpected_errors(self):
        return [error for error in self.errors()
                if not any(re.search(pattern, error["text"]) for pattern in self._expected_errors)]

    def check_layout_at_every_size(self, settle=0.1, whole=(), apart=(), also=None):
        """The layout check on a small, a very wide and a wide screen, ending on the wide one
        that the journeys play on; each control of `whole` must also stand all on the screen,
        and the boxes of each pair of objects in `apart`, by name, must not meet. `also(size)`
        makes a journey's own checks at each size, after these."""
        __tracebackhide__ = True
        for size in ("1024x768", "2560x1080", "1280x720"):
            self.ask("resize", size)
            self.wait(settle)
            self.check_layout()
            width, height = (int(side) for side in size.split("x"))
            for thing in whole:
                x, y, w, h = self.control(thing).rect
                if x < 0 or y < 0 or x + w > width or y + h > height:
                    self.fail(f"{thing!r} reaches beyond the screen's edge at {size}")
            for one, other in apart:
                if overlap(self.object(one).rect, self.object(other).rect):
                    self.fail(f"{one!r} lies over {other!r} at {size}")
            if also:
                also(size)

    def check_layout(self):
        """Fails when a readable text is cut off, partly covered or reaches beyond the screen, when
        a text in the world reads as one line with another thing's, as two names over players
        side by side, when something drawn in front of a control in play covers a part of its picture, when
        a list's window cuts a picture along an axis in which the list cannot scroll, when a
        toast lies over what another screen must keep in sight, in whole or in part, when what
        a player says over its head covers a part of the figure of another who stands behind, when
        a player partly in sight says what the screen's edge cuts or hides, and when a bubble's
        tail leans nearly flat."""
        __tracebackhide__ = True
        look = self.look()
        faults = [f"{t.text!r} ({t.path})" + (f" under {t.partlyCovered}" if t.partlyCovered else "")
                  + (f" read as one line with {t.runsInto}" if t.runsInto else "")
                  for t in look.faults()]
        faults += [f"the {c.kind} {c.path} under {c.partlyCovered}" for c in look.covered_controls()]
        faults += [f"a picture ({p.path})" for p in look.cut_pictures]
        faults += [f"{thing.path} under the toast {thing.toast}" for thing in look.under_toasts]
        faults += [f"the figure of {figure.path} under {figure.coveredBy}"
                   for figure in look.covered_figures]
        faults += [f"{bubble.path} {bubble.fault}" for bubble in look.bubble_faults]
        if faults:
            self.fail("these do not fit or are covered: " + ", ".join(faults))

    def check_words(self, kept=()):
        """Fails when a readable text shows what a child should never read: a token left unfilled
        ("{0}"), markup ("<b>"), or a name from the code ("NONE", "MEDAL_GOLD", "null"). `kept`
        names the words that a game's own screen shows on purpose."""
        __tracebackhide__ = True
        faults = [f"{text.text!r} ({text.path})" for text in self.look().readable
                  if any(word not in kept for word in RAW_WORDS.findall(text.text))]
        if faults:
            self.fail("these show raw words: " + ", ".join(faults))

    def describe(self):
        """The screen and the error lines, for a failure's report."""
        try:
            screen = str(self.look()) if self.running else "not running"
        except DriverError as error:
            screen = str(error)
        errors = dict.fromkeys(error["text"] for error in self.unexpected_errors())
        return "\n".join([f"{self.name}: {screen}", *(f"  error: {text}" for text in errors)])

    def fail(self, message):
        __tracebackhide__ = True
        raise JourneyFailure(f"{message}\n{self.describe()}")

    def _point(self, what, **search):
        __tracebackhide__ = True
        if isinstance(what, (str, re.Pattern)):
            what = self.wait_for(what, **search)
        return what.point if isinstance(what, Thing) else tuple(what)

    def _place(self, what):
        """Where something is, whether or not it takes taps."""
        __tracebackhide__ = True
        if not isinstance(what, (str, re.Pattern)):
            return self._point(what)
        return self.wait_until(
            lambda: self.look().matches(what) or isinstance(what, str) and self.objects(what),
            repr(what))[0].point

    def _reach(self, what, under, index):
        """The thing if it takes a tap now. One that is scrolled away is brought nearer."""
        usable = [thing for thing in self.look().matches(what, under)
                  if thing.enabled and (thing.hittable or thing.scrollArea)]
        if index >= len(usable):
            return None
        thing = usable[index] if index else max(usable, key=lambda thing: thing.hittable)
        if thing.hittable:
            return thing
        self._scroll_towards(thing)
        return None

    def _scroll_towards(self, thing):
        left, bottom, width, height = thing.scrollArea
        middle = left + width / 2, bottom + height / 2
        reach = 0.4 * width, 0.4 * height
        half = [max(-most, min(most, (there - here) / 2))
                for here, there, most in zip(middle, thing.point, reach)]
        self.drag((middle[0] + half[0], middle[1] + half[1]),
                  (middle[0] - half[0], middle[1] - half[1]), rest=REST_BEFORE_RELEASE)
