"""A rider for the endless runner: it reads the track ahead, every lane of it, and plans a way
through by the arrow keys, as a careful child would: round what stands tall and the walls, over
what lies low, under what hangs, and along the eggs where the way is clear.

The track ahead is cut into slices of time. Each lane's slices cost what the bird would meet
there: a wall or a tall thing costs a life, a hurdle a little, an egg less than nothing. The rider
takes the cheapest way through, where a turn takes the bird across in a quarter of a second and
locks the next turn for half a second, and times a jump or a dive for each hurdle on that way. A
hurdle that the jump or dive before it leaves no time for is taken as a wall, and the way is
planned again."""

import math

RUNNER = "ArcadeRunners.KRVRunner.KRVPlayerController"
MANAGER = "ArcadeRunners.KRVRunnerManager"
OBSTACLE = "ArcadeRunners.KRVRunner.Obstacle"
SEGMENT = "ArcadeRunners.KRVRunner.TrackSegment"
PICKUP = "ArcadeRunners.KRVRunner.KRVPickup"
LANE = 4
LANES = (-1, 0, 1)

# What each obstacle asks of the rider, by name, and its half depth along the track.
OVER = {"Thorn Bush": 1.0, "Boulder": 1.2, "Fallen Log": 0.8, "Giant Snail": 1.5}
UNDER = {"Vines": 0.6, "Stalactites": 0.7}
TALL = {"Tree Trunk": 1.2, "Crystal": 1.3}
# What crawls toward the rider, and how fast.
CRAWLING = {"Giant Snail": 2.4}
# Across every lane.
ACROSS = {"Fallen Log"}
# The lanes that each layout closes, as the pieces are named; a piece is 16 long.
CLOSED = {"Left": [-1], "Right": [1]}
PIECE = 8
# The bird's reach along the track, and the room a careful rider leaves.
REACH = 0.5
ROOM = 0.5
WALL_ROOM = 1.0

STEP = 0.05
# A turn: the bird is still in the lane it leaves for this many slices, and in the lane it goes to
# from the last of them; the next turn can be made this many slices after.
LEAVING = 3
LOCK = 11
TURN_LOCK = 0.5
TURN = 0.5
# A jump clears the low things from 0.1 s to 0.44 s after Up is pressed, and a dive the hanging
# ones from 0.09 s to 0.45 s after Down; neither can be pressed again until it has ended. A jump
# cannot start while the bird is still under a hanging thing, nor a dive while it is over a low
# one. A press is timed to have the bird mid-way over or under its hurdle this long after.
CLEAR = {"Up": (0.1, 0.44), "Down": (0.09, 0.45)}
RELOAD = 0.6
MIDDLE = 0.27
HORIZON = 70
BLOCKED = 1000
HURDLE = 3
EGG = 1
REPLANS = 6


def lane_of(x):
    return max(-1, min(1, round(x / LANE)))


def slices(begin, end, top):
    return range(max(0, int(begin / STEP)), min(top - 1, int(end / STEP)) + 1)


class Press:
    """A jump or a dive on the way, and the times from now within which it clears all that it is
    for; `done` once it has been pressed."""

    def __init__(self, move, earliest, latest, cleared, done=False):
        self.move, self.earliest, self.latest, self.cleared, self.done = (
            move, earliest, latest, cleared, done)

    @property
    def when(self):
        return self.earliest if self.done else max(self.earliest, min(self.latest, self.preferred))


def schedule(hurdles, last):
    """The presses that clear the hurdles met in order, each (seconds from, seconds to, move),
    after the `last` press; or the first hurdle that cannot be cleared."""
    presses = [last] if last else []
    for begin, end, move in hurdles:
        start, stop = CLEAR[move]
        before = presses[-1] if presses else None
        if before and before.move == move:
            # One press for both, if a time clears both.
            earliest, latest = max(before.earliest, end - stop), min(before.latest, begin - start)
            if earliest <= latest and (not before.done or before.earliest >= earliest):
                before.earliest, before.latest, before.cleared = earliest, latest, end
                continue
        earliest, latest = end - stop, begin - start
        if before:
            earliest = max(earliest, before.earliest + RELOAD if before.move == move else before.cleared)
        if earliest > latest:
            return None, (begin, end)
        press = Press(move, earliest, latest, end)
        press.preferred = (begin + end) / 2 - MIDDLE
        if before and before.move == move and not before.done:
            # The press before comes early enough to be pressed again.
            before.latest = min(before.latest, latest - RELOAD)
        presses.append(press)
    return [press for press in presses if not press.done], None


class Rider:
    def __init__(self, player):
        self.player = player
        # Until when the last turn locks the next.
        self.locked = 0
        self.target = None
        # The lane a turn leaves, and until when the bird is still in it.
        self.leaving = None
        # The last Up or Down that took: its move, when, and until when it clears.
        self.pressed = None

    def look(self):
        player = self.player
        self.now = player.clock
        self.z = player.object("Runner").position[2]
        self.x = player.object("Runner/Holder").position[0]
        speed = player.get(RUNNER, "m_CurrSpeed")
        if player.get(RUNNER, "m_isSlowed"):
            # Just after a crash the bird soon flies on at its speed before.
            speed = player.get(RUNNER, "m_CurrentUnmodifiedSpeed")
        self.speed = max(1.0, speed)
        self.lane = lane_of(self.x) if self.target is None else self.target
        # (lane, seconds from, seconds to, what is asked: Up, Down or None for a way round)
        self.hazards = []
        # (lane, seconds from, seconds to) while a thing stands on the ground beside the bird,
        # where it refuses a turn into its lane.
        self.beside = []
        for thing in player.objects(component=OBSTACLE):
            name, x, z = thing.name, thing.position[0], thing.position[2] - self.z
            depth = OVER.get(name) or UNDER.get(name) or TALL.get(name, 1.5)
            ask = "Up" if name in OVER else "Down" if name in UNDER else None
            closing = self.speed + CRAWLING.get(name, 0)
            if (z + depth + REACH + ROOM) / closing < 0:
                continue
            for lane in (LANES if name in ACROSS else [lane_of(x)]):
                self.hazards.append((lane, (z - depth - REACH - ROOM) / closing,
                                     (z + depth + REACH + ROOM) / closing, ask))
                if name not in UNDER:
                    self.beside.append((lane, (z - depth - ROOM) / closing, (z + depth + ROOM) / closing))
        for segment in player.objects(component=SEGMENT):
            z = segment.position[2] - self.z
            for lane in CLOSED.get(segment.name.split(" ")[-1], []):
                if (z + PIECE + REACH + WALL_ROOM) / self.speed >= 0:
                    self.hazards.append((lane, (z - PIECE - REACH - WALL_ROOM) / self.speed,
                                         (z + PIECE + REACH + WALL_ROOM) / self.speed, None))
                    self.beside.append((lane, (z - PIECE - ROOM) / self.speed,
                                        (z + PIECE + ROOM) / self.speed))
        self.eggs = [(lane_of(egg.position[0]), (egg.position[2] - self.z) / self.speed)
                     for egg in player.objects("Egg", component=PICKUP)
                     if egg.position[2] > self.z and egg.position[1] < 4]
        self.jumping = player.get(RUNNER, "m_isJumping")
        self.sliding = player.get(RUNNER, "m_isSliding")

    def _costs(self, walls):
        top = HORIZON + LOCK + 1
        cost = {lane: [0.0] * top for lane in LANES}
        refused = {lane: [False] * top for lane in LANES}
        for lane, begin, end, ask in self.hazards + walls:
            for slice in slices(begin, end, top):
                cost[lane][slice] += BLOCKED if ask is None else HURDLE
        for lane, begin, end in self.beside:
            for slice in slices(begin, end, top):
                refused[lane][slice] = True
        for lane, at in self.eggs:
            if int(at / STEP) < top:
                cost[lane][int(at / STEP)] -= EGG
        return cost, refused

    def _cheapest(self, cost, refused):
        """For each slice and lane, the lane to head for on the cheapest way on from there."""
        top = HORIZON + LOCK
        value = [None] * (top + 1)
        value[top] = {lane: 0.0 for lane in LANES}
        choice = [None] * top
        for slice in range(top - 1, -1, -1):
            value[slice], choice[slice] = {}, {}
            for lane in LANES:
                options = [(cost[lane][slice] + value[slice + 1][lane], lane)]
                for other in (lane - 1, lane + 1):
                    if other not in LANES or slice + LOCK > top or refused[other][slice]:
                        continue
                    turn = TURN + sum(cost[lane][slice + i] for i in range(LEAVING))
                    turn += sum(cost[other][slice + i] for i in range(LEAVING - 1, LOCK))
                    options.append((turn + value[slice + LOCK][other], other))
                value[slice][lane], choice[slice][lane] = min(options)
        return choice

    def _way(self, choice):
        """The lanes that the bird is in at each slice of the cheapest way, and its first turn."""
        top = HORIZON + LOCK
        locked = max(0, math.ceil((self.locked - self.now) / STEP))
        lanes = [{self.lane} for _ in range(min(locked, top))]
        if self.leaving:
            for slice in range(min(top, max(0, round((self.leaving[1] - self.now) / STEP)))):
                if slice < len(lanes):
                    lanes[slice].add(self.leaving[0])
        lane, slice, turn = self.lane, len(lanes), None
        while slice < top:
            other = choice[slice][lane]
            if other == lane:
                lanes.append({lane})
                slice += 1
                continue
            if turn is None and slice == 0:
                turn = other
            for i in range(LOCK):
                lanes.append({lane, other} if i == LEAVING - 1 else {lane} if i < LEAVING - 1 else {other})
            lane, slice = other, slice + LOCK
        return lanes[:top], turn

    def plan(self):
        """The way through: its first turn, if it is to be made now, and its presses."""
        walls = []
        for _ in range(REPLANS):
            cost, refused = self._costs(walls)
            lanes, turn = self._way(self._cheapest(cost, refused))
            met = sorted((begin, end, ask) for lane, begin, end, ask in self.hazards if ask and end > 0
                         and any(lane in lanes[slice] for slice in slices(begin, end, len(lanes))))
            presses, stuck = schedule(met, self._last_press())
            if presses is not None:
                break
            # The hurdle that cannot be cleared is a wall where it stands on this way.
            walls += [(lane, begin, end, None) for lane, begin, end, ask in self.hazards
                      if ask and (begin, end) == stuck]
        return turn, presses or []

    def _last_press(self):
        if self.pressed and self.now - self.pressed[1] < RELOAD:
            move, at, cleared = self.pressed
            return Press(move, at - self.now, at - self.now, cleared - self.now, done=True)
        return None

    def steer(self):
        turn, presses = self.plan()
        if turn is not None and self.now >= self.locked:
            turn = "Left" if turn < self.lane else "Right"
        else:
            turn = None
        if presses:
            press = presses[0]
            blocked = (press.move == "Up" and self.jumping) or (press.move == "Down" and self.sliding)
            due = press.earliest <= STEP / 2 and (press.when <= STEP / 2 or press.latest < STEP)
            # One move a frame: a press that cannot wait goes before a turn.
            if due and not blocked and (not turn or press.latest < 1.5 * STEP):
                self.clears = self.now + press.cleared
                return press.move
        return turn

    def act(self, move):
        """Presses the move; a turn only once the last has ended."""
        player = self.player
        if move in ("Left", "Right"):
            if player.get(RUNNER, "m_isStrafing"):
                return
            player.key(move)
            self.locked = self.now + TURN_LOCK
            self.leaving = (self.lane, self.now + LEAVING * STEP)
            self.target = self.lane + (-1 if move == "Left" else 1)
        elif move:
            player.key(move)
            self.pressed = (move, self.now, self.clears)

    def ride(self, seconds, until=None):
        """Rides until the run is over, the time is up or `until` says so (asked once a second);
        gives the time ridden."""
        player = self.player
        waited = 0
        while waited < seconds and not player.get(RUNNER, "m_isDead"):
            if until and round(waited / STEP) % round(1 / STEP) == 0 and until():
                break
            self.look()
            self.act(self.steer())
            player.wait(STEP)
            waited += STEP
            if player.clock >= self.locked and not player.get(RUNNER, "m_isStrafing"):
                # Where the bird really is: a turn into something beside it is refused.
                self.target = None
        return waited

    def ride_past(self, score, seconds=240):
        """Rides until the run's score passes `score`, then lets go of the keys until Rumble
        catches the bird."""
        player = self.player
        self.ride(seconds, until=lambda: int(player.text_of("Score/Value")) > score)
        player.wait_until(lambda: player.get(RUNNER, "m_isDead"), "the end of the run", timeout=120)
