"""Steps through the carpet ride as a child plays it: its menus by pointer, the rider steered by
the arrow keys, the wish held on Space. A level is won by flying its recorded ride, the waypoints
that its room was built round, in order."""

import math
import runpy
from pathlib import Path

from lumtree import minigames, start
from lumtree.minigames import read_talking, story_talks

GAME = "Tellmoor.MagicCarpetRide.MagicCarpetRideGameManager"
PLAYER = "Tellmoor.MagicCarpetRide.Player"
GEM = "Tellmoor.MagicCarpetRide.Collectable"
GROUP = "Tellmoor.MagicCarpetRide.CollectableGroup"
ACTIVE = "Tellmoor.MagicCarpetRide.PlayerActiveState"
TARGET = "Tellmoor.MagicCarpetRide.CharacterMoveTargetTrigger"
RIDERS = ("Maelis", "Perrin")
# The letter keys that steer as the arrows do.
WASD = {"Up": "W", "Left": "A", "Down": "S", "Right": "D"}
# The keys for each eighth of a turn, counter-clockwise from the right.
OCTANTS = [("Right",), ("Right", "Up"), ("Up",), ("Left", "Up"), ("Left",), ("Left", "Down"), ("Down",),
           ("Right", "Down")]
STEP = 0.05
# Seconds of drift that the steering allows for, and how near it passes a waypoint on the way.
LEAD = 0.3
# How far ahead along its line the steering aims, in units.
LOOKAHEAD = 1.0
PASS = 0.45
# Within this many seconds of a waypoint a fast carpet is let go of, to slow down for the turn.
BRAKE = 0.35
SLOW = 3
# A steering finger moves this many pixels a frame, a few frames for each step of steering, and
# starts again from the middle this near the edge.
DRAG_SPEED = 4
DRAG_MOVES = 3
DRAG_MARGIN = 120
GENERATOR = Path(__file__).resolve().parents[3] / "tools/generators/carpet_ride.py"


def recorded_rides():
    """The recorded ride of each level, by its id."""
    return runpy.run_path(str(GENERATOR))["rides"]()


def session(player):
    return player.get(GAME, "sessionData")


def start_from_title(player):
    player.wait_for_text("Fly through the cave and catch the fruit gems!")
    player.tap("Play", under="Title Screen")


def pick_level(player, number=1):
    player.wait_for_text("Pick a level")
    if number != 1:
        player.tap(str(number), under="Level Menu")
    player.tap("Play", under="Level Menu")


def choose_rider(player, rider="Maelis"):
    player.wait_for_text("Choose your rider")
    player.tap(rider)
    player.tap("Fly!")


def rider(player):
    for name in RIDERS:
        found = player.objects(f"Level/{name}")
        if found:
            return found[0]
    return None


def is_flying(player):
    return bool(player.objects(component=ACTIVE)) and rider(player) is not None


def along(origin, point, here):
    """The point a little ahead of `here` on the line from `origin` to `point`."""
    ax, ay = origin[0], origin[1]
    bx, by = point[0], point[1]
    length = math.hypot(bx - ax, by - ay) or 1e-6
    ux, uy = (bx - ax) / length, (by - ay) / length
    t = min((here[0] - ax) * ux + (here[1] - ay) * uy + LOOKAHEAD, length)
    return ax + ux * t, ay + uy * t


def passed(origin, point, here):
    """Whether `here` has come to the end of the line from `origin` to `point`, close beside it."""
    if not origin:
        return False
    ax, ay, bx, by = origin[0], origin[1], point[0], point[1]
    length = math.hypot(bx - ax, by - ay) or 1e-6
    ux, uy = (bx - ax) / length, (by - ay) / length
    progress = (here[0] - ax) * ux + (here[1] - ay) * uy
    aside = abs((here[0] - ax) * uy - (here[1] - ay) * ux)
    return progress >= length - 0.3 and aside < 0.8


class Steering:
    """Holds the arrow keys that point the carpet towards a place, changing them only as needed."""

    def __init__(self, player, keys=None):
        self.player = player
        self.keys = keys or {}
        self.held = ()
        self.path = None

    def hold(self, keys):
        keys = tuple(self.keys.get(key, key) for key in keys)
        for key in self.held:
            if key not in keys:
                self.player.ask("key", key, "up")
        for key in keys:
            if key not in self.held:
                self.player.ask("key", key, "down")
        self.held = keys

    def let_go(self):
        self.hold(())

    def aim(self, dx, dy):
        """Heads the carpet along (dx, dy): by the arrow keys, the nearest of their eight ways."""
        self.hold(OCTANTS[round(math.degrees(math.atan2(dy, dx)) / 45) % 8])

    def pause(self):
        """One step of steering."""
        self.player.wait(STEP)

    def rider(self):
        found = self.player.objects(self.path) if self.path else None
        if found:
            return found[0]
        # Not yet found, or moved: it flies out of the mirror, and a new ride makes a new rider.
        found = rider(self.player)
        self.path = found.path if found else None
        return found

    def fly_to(self, point, reach=0.6, timeout=12, keep_going=False, done=None, origin=None):
        """Steers to a point; returns once the rider is within `reach` of it, or `done()` holds.
        From an `origin` it keeps to the line between them, aiming a little ahead along it."""
        __tracebackhide__ = True
        waited, last = 0.0, None
        while waited < timeout:
            if done and done():
                if not keep_going:
                    self.let_go()
                return True
            if not self.player.get(PLAYER, "isInteractionEnabled"):
                # A first bump stops the ride for a word from Maelis.
                self.let_go()
                if story_talks(self.player):
                    read_talking(self.player)
                else:
                    self.pause()
                    waited += STEP
                last = None
                continue
            found = self.rider()
            if found is None:
                self.let_go()
                self.pause()
                waited += STEP
                continue
            x, y = found.position[0], found.position[1]
            if math.hypot(point[0] - x, point[1] - y) < reach or (keep_going and passed(origin, point, (x, y))):
                if not keep_going:
                    self.let_go()
                return True
            # Aim from where the carpet's drift is taking it, so that it turns in time.
            vx, vy = ((x - last[0]) / STEP, (y - last[1]) / STEP) if last else (0, 0)
            last = (x, y)
            ahead = (x + vx * LEAD, y + vy * LEAD)
            aim = along(origin, point, ahead) if origin else point
            dx, dy = aim[0] - ahead[0], aim[1] - ahead[1]
            speed = math.hypot(vx, vy)
            if speed > SLOW and math.hypot(point[0] - x, point[1] - y) < speed * BRAKE:
                # Near a turn: let go, and the carpet slows down.
                self.let_go()
                self.pause()
                waited += STEP
                continue
            self.aim(dx, dy)
            self.pause()
            waited += STEP
        self.let_go()
        self.player.fail(f"the carpet did not reach {point}")

    def fly_ride(self, waypoints, done=None):
        """Through each waypoint in turn; at the last, until `done()` holds."""
        origin = None
        for point in waypoints[:-1]:
            self.fly_to(point, reach=PASS, keep_going=True, origin=origin)
            origin = point
        self.fly_to(waypoints[-1], reach=0.05, done=done, origin=origin)

class DragSteering(Steering):
    """Steers as a finger does on a touch screen: it keeps moving across the glass the way the
    carpet is to go, and starts again from the middle when it nears the edge. Still, it steers
    nothing."""

    def __init__(self, player, size=(1280, 720)):
        super().__init__(player)
        self.size = size
        self.finger = None
        self.way = None

    def hold(self, keys):
        if not keys:
            self.way = None
            if self.finger:
                self.player.release(0)
                self.finger = None
            return
        dx = sum({"Right": 1, "Left": -1}.get(key, 0) for key in keys)
        dy = sum({"Up": 1, "Down": -1}.get(key, 0) for key in keys)
        length = math.hypot(dx, dy)
        self.way = (dx / length, dy / length)

    def pause(self):
        if not self.way:
            self.player.wait(STEP)
            return
        width, height = self.size
        for _ in range(DRAG_MOVES):
            if self.finger:
                x, y = self.finger[0] + self.way[0] * DRAG_SPEED, self.finger[1] + self.way[1] * DRAG_SPEED
                if DRAG_MARGIN < x < width - DRAG_MARGIN and DRAG_MARGIN < y < height - DRAG_MARGIN:
                    self.finger = (x, y)
                    self.player.move(self.finger, 0)
                    continue
                self.player.release(0)
            self.finger = (width / 2, height / 2)
            self.player.press(self.finger, 0)


class ButtonSteering(Steering):
    """Steers by the touch screen's held buttons alone: one finger holds the boost while the carpet
    is to go, another holds the turn button on the side that swings the carpet to its heading."""

    BOOST, TURN = 1, 2
    CHARACTER = "Tellmoor.MagicCarpetRide.Character"
    # Within this many degrees of its heading the carpet flies on straight: more than half of what
    # a held turn button swings it in a step, so that it does not swing back and forth.
    AIMED = 15
    COAST = 60

    def __init__(self, player):
        super().__init__(player)
        self.heading = None
        self.boosting = False
        self.turning = None
        self.presses = {"Boost": 0, "Turn Left": 0, "Turn Right": 0}
        self.points = {}

    def press(self, name, finger):
        """A finger goes down where the button stands, as a child's does without looking."""
        if name not in self.points:
            self.points[name] = self.player.wait_for(f"Controls/{name}").point
        self.player.press(self.points[name], finger)
        self.presses[name] += 1

    def aim(self, dx, dy):
        # A finger on the turn buttons is not held to eight ways.
        self.steer(math.degrees(math.atan2(dy, dx)))

    def hold(self, keys):
        heading = None
        if keys:
            dx = sum({"Right": 1, "Left": -1}.get(key, 0) for key in keys)
            dy = sum({"Up": 1, "Down": -1}.get(key, 0) for key in keys)
            heading = math.degrees(math.atan2(dy, dx))
        self.steer(heading)

    def steer(self, heading):
        self.heading = heading
        off = None
        if heading is not None and self.rider():
            angle = self.player.get(self.CHARACTER, "moveAngle", of=self.path)
            off = (heading - angle + 180) % 360 - 180
        # Far off its heading the carpet coasts, so that it turns tight.
        boost = off is not None and abs(off) < self.COAST
        if boost != self.boosting:
            self.boosting = boost
            if boost:
                self.press("Boost", self.BOOST)
            else:
                self.player.release(self.BOOST)
        way = None
        if off is not None and abs(off) > self.AIMED:
            way = "Turn Left" if off > 0 else "Turn Right"
        if way == self.turning:
            return
        if self.turning:
            self.player.release(self.TURN)
        self.turning = way
        if way:
            self.press(way, self.TURN)


def wait_to_fly(player):
    player.wait_until(lambda: is_flying(player) and not minigames.is_story_playing(player), "the carpet to fly")


def fly_level(player, level_id, steering=None):
    """Flies a level's recorded ride, room after room, each from the moment the rider may move in
    it. Between two rooms the way through them shows, laid out whole."""
    steering = steering or Steering(player)
    rooms = recorded_rides()[level_id]["rooms"]
    for index, room in enumerate(rooms):
        wait_to_fly(player)
        if index == len(rooms) - 1:
            steering.fly_ride(room["waypoints"], done=lambda: session(player)["isCompleted"])
            return
        steering.fly_ride(room["waypoints"], done=lambda: room_cleared(player))
        player.wait_for_text(f"On to room {index + 2} of {len(rooms)}.", timeout=10)
        player.wait(1)
        player.check_layout()
        player.wait_until(lambda: session(player)["roomIndex"] == index + 1 and is_flying(player),
                          "the next room", 20)


def room_cleared(player):
    """Every gem of the rooms entered so far is taken."""
    now = session(player)
    return now["gemsCollected"] >= now["gemsTotal"]


def wait_for_result(player):
    """Reads the stories that a pass may bring, until the result panel shows."""
    def shown():
        if story_talks(player):
            # Maelis's word on the pass stands clear of the room's scores behind it.
            player.wait(1)
            player.check_layout()
            read_talking(player)
        return player.objects(component="Tellmoor.MagicCarpetRide.MagicCarpetRideResultMessage")
    player.wait_until(shown, "the result", timeout=30)
    # Until the panel has risen into place.
    player.wait(1)


def uncollected(player, under):
    gems = []
    for gem in player.objects(component=GEM):
        if under in gem.path and not player.get(GEM, "isCollected", of=gem.path):
            gems.append(gem)
    return gems


def collect(steering, under):
    """Flies through every gem still showing under `under`, the nearest first."""
    player = steering.player
    while True:
        gems = uncollected(player, under)
        if not gems:
            steering.let_go()
            return
        here = rider(player).position
        nearest = min(gems, key=lambda gem: math.hypot(gem.position[0] - here[0], gem.position[1] - here[1]))
        steering.fly_to(nearest.position, reach=0.2, keep_going=True,
                        done=lambda: player.get(GEM, "isCollected", of=nearest.path))
        player.wait(STEP)


def read_on(player):
    """Once Maelis talks again, reads on until the story waits for the player."""
    player.wait_until(lambda: story_talks(player), "Maelis to talk")
    read_talking(player)


def wish_by_key(player):
    player.key("Space", hold=1.5)


def wish_by_button(player):
    """Holds the wish button with a second finger."""
    player.press("Controls/Wish", 1)
    player.wait(1.5)
    player.release(1)


def round_the_nasty(steering, gem):
    """The tutorial's nasty sits between the lessons and the last gem, a little above the gem's
    row: a carpet still left of it first drops to that row, which passes well below it."""
    nasty = steering.player.object("Level/Environment/Nasty 1").position
    here = rider(steering.player).position
    if here[0] < nasty[0] - 1 and here[1] > gem.position[1] + 0.3:
        steering.fly_to((here[0], gem.position[1], 0), reach=0.3, keep_going=True)


def play_tutorial(player, steering=None, wish=wish_by_key):
    """The tutorial as Maelis tells it: the ring, two groups of gems, the nasty, a wish and the last
    gem, after which the first level begins. Each step is done once the story asks for it."""
    steering = steering or Steering(player)
    wished = False
    player.wait_until(lambda: session(player)["isTutorial"], "the tutorial")
    while session(player)["isTutorial"]:
        if not wished and player.objects("Last Gem"):
            # Taken before the lessons, it would leave their last gem to end the tutorial.
            player.fail("the tutorial's last gem shows before the lessons are over")
        if story_talks(player):
            read_talking(player)
        elif not player.objects(component=PLAYER) or not player.get(PLAYER, "isInteractionEnabled") \
                or not is_flying(player):
            player.wait(0.1)
        elif player.objects("Level/Environment/Target/Message") and not player.get(TARGET, "hasCharacter"):
            steering.fly_to(player.object("Level/Environment/Target").position, reach=0.4,
                            done=lambda: player.get(TARGET, "hasCharacter") or story_talks(player))
        elif uncollected(player, "Gems g"):
            collect(steering, "Gems g")
        elif uncollected(player, "Gems h"):
            collect(steering, "Gems h")
        elif not wished and any("wish" in text for text in player.texts(under="Messages")):
            steering.let_go()
            wish(player)
            wished = True
        elif wished and uncollected(player, "Last Gem"):
            round_the_nasty(steering, uncollected(player, "Last Gem")[0])
            collect(steering, "Last Gem")
        else:
            player.wait(0.1)
    steering.let_go()


def wait_for_control(player):
    """Until the story has let go of the rider; a story told meanwhile, as of a first bump, is read."""
    def free():
        if story_talks(player):
            read_talking(player)
        return player.get(PLAYER, "isInteractionEnabled") and not story_talks(player)
    player.wait_until(free, "the rider to be free")


def through_tutorial(stage, rider_name="Maelis", touch=False):
    """A new player from the island's launcher through the title, the level menu, the rider menu
    and the tutorial, up to the first level's how-to-play card; on a touch screen by drags and the
    wish button."""
    player = start.guest_on_island(stage, platform="android" if touch else "desktop")
    minigames.launch(player, "Magic Carpet Ride")
    start_from_title(player)
    pick_level(player)
    choose_rider(player, rider_name)
    if touch:
        play_tutorial(player, DragSteering(player), wish_by_button)
    else:
        play_tutorial(player)
    return player


def start_flying(player):
    start_ride(player)
    wait_to_fly(player)


def start_ride(player):
    """Past the how-to-play card by Space, or by a tap on a touch screen; the count then starts the
    ride."""
    prompt = player.wait_for_text("TO START")
    if "SPACE" in prompt:
        player.key("Space")
    else:
        player.tap(prompt)


def play_level(player, level_id, steering=None):
    start_ride(player)
    fly_level(player, level_id, steering)
    wait_for_result(player)


def open_options(player):
    """The options, from the pause button; after one of their panels they show again by
    themselves."""
    player.wait(1)
    if not player.sees("Keep playing"):
        player.tap("Hud/Widgets/Top/Options")
    player.wait_for_text("Keep playing")


def close_panel(player):
    """Closes the panel in front by its button; the ride then goes on."""
    for label in ("Got it!", "Close", "Done", "OK"):
        if player.can_tap(label):
            player.tap(label)
            player.wait(1)
            return
    player.fail("the panel has no button to close it")
