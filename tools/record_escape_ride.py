"""Records a winning ride of an escape ride level and writes it into the journeys' recorded runs.

    tools/play tools/record_escape_ride.py LEVEL [--flip X]... [--shot FILE] [--replay]

Rides the level by its number in the level menu, on Easy with Mr Torvin, as a careful child would:
holds the throttle, brakes short of each saw until it stands at the top of its rise, waits at a
lift's edge until the lift is at the near end and rides it across to the far one, stops short of a
see-saw until its far end is on its way up, waits just past the rock hopper's wake line until its
last boulder has rolled away, and taps Space while a Vorpuff is close. `--flip X` holds Left from
the chassis' x X for three metres, a back flip off a kicker there (give it once for each flip).
Only a ride that ends the level without a crash is written, in place of the level's run in
tests/journeys/escape_ride/recorded_runs.py; one that crashes stops there and says where, with a
picture at `--shot`. `--replay` rides the run already written and tells how it did, to set a new
recording beside it.

The programs must have been built (`ninja -C build programs`)."""

import argparse
import importlib
import json
import math
import re
from pathlib import Path

from escape_ride import ride
from lumtree import play

RUNS_FILE = Path(__file__).resolve().parent.parent / "tests/journeys/escape_ride/recorded_runs.py"
SAW = "Dudu.Gorvane.EscapeQuelmont.MovingSawObstacle"
LIFT = "Dudu.Gorvane.EscapeQuelmont.MovingPlatform"
PUFF = "Dudu.Gorvane.EscapeQuelmont.Vorpuff"
HOPPER = "Dudu.Gorvane.EscapeQuelmont.ObjectSpawner"
SEESAW = "Dudu.Gorvane.EscapeQuelmont.TiltPlatform"
# Game seconds a level may take before the rider gives up.
LIMIT = 160
# How far a flip holds Left, in metres along the track.
FLIP_LENGTH = 3
# How long a tap of Space lasts, and the least time between two.
TAP = 0.05
TAP_EVERY = 0.6
# How long the rider waits past the rock hopper once it has tipped its last boulder.
BOULDERS_ROLL = 5
# Where the rider stops before a see-saw's middle, in metres, and the tilt of its far end, in
# degrees, below which it sets off as the far end comes up, so that it is up as the bike comes.
SEESAW_STOP = (-11, -9)
SEESAW_LOW = -6


class Recorder:
    """Presses and lets go of keys on the game and notes each as an event of the run: the x where
    the chassis was and, while the brake is held, the game seconds since the key before, which
    a replay goes by instead, wherever the bike came to a stop."""

    def __init__(self, player):
        self.player = player
        self.events = []
        self.held = set()
        self.clock = 0.0
        self.last_key = 0.0

    def key(self, key, how, x=None):
        """Presses or lets go of a key at `x`, the chassis' x at the look that decided it: each
        key runs frames of its own, and the replay presses all that a look passed at that look."""
        if (how == "down") == (key in self.held):
            return
        # Down to the hundredth, so that the replay, which waits for the chassis to pass the x,
        # presses at the same look as here and not at the one after.
        at = ride.along(self.player) if x is None else x
        event = [math.floor(at * 100) / 100, key, how]
        if "Down" in self.held:
            event.append(round(self.clock - self.last_key, 2))
        self.events.append(event)
        self.last_key = self.clock
        self.player.ask("key", key, how)
        self.held.add(key) if how == "down" else self.held.discard(key)

    def wait(self, seconds):
        self.player.wait(seconds)
        self.clock += seconds

    def release_all(self):
        """Lets go of what is held once the ride is over, which the run need not keep."""
        for key in sorted(self.held):
            self.player.ask("key", key, "up")
        self.held.clear()


def must_wait(player, track, x, since_full, clock):
    """Whether the rider should stand on the brake here rather than ride on."""
    chassis = ride.chassis(player)
    floor = chassis.position[1] - 0.7 if chassis else 0
    for sx in track["saws"]:
        if sx - 4.2 <= x < sx - 2.2:
            heights = [saw.position[1] for saw in player.objects(None, SAW)
                       if abs(saw.position[0] - sx) < 0.5]
            if not heights:
                continue
            height = heights[0]
            before = track["saw_heights"].get(sx, height)
            track["saw_heights"][sx] = height
            # High enough to pass under, and not on its way down.
            if not (height > floor + 2.6 and height >= before - 1e-3):
                return True
    for near_end in track["lifts"]:
        lifts = [lift for lift in player.objects(None, LIFT)
                 if abs(lift.position[0] - near_end) < 3.5]
        if not lifts:
            continue
        lift = lifts[0].position[0]
        if near_end - 6 <= x < near_end - 3.4:
            # At the edge until the lift has come back to it.
            if lift > near_end + 0.15:
                return True
        elif near_end - 3.4 <= x < near_end + 5.3:
            # On its middle until it has reached the far end.
            if x >= lift - 1.8 and lift < near_end + 2.65:
                return True
    for cx in track["seesaws"]:
        if cx + SEESAW_STOP[0] <= x < cx + SEESAW_STOP[1]:
            angles = [(seesaw.rotation[2] + 180) % 360 - 180
                      for seesaw in player.objects(None, SEESAW)
                      if abs(seesaw.position[0] - cx) < 0.5]
            if not angles:
                continue
            angle = angles[0]
            seen = track["seesaw_angles"].setdefault(cx, {"before": angle, "falling": False,
                                                          "fell_from": None})
            before = seen["before"]
            falling = angle < before - 1e-3
            if falling and not seen["falling"]:
                seen["fell_from"] = before
            rising = angle > before + 1e-3
            if rising or falling:
                seen["falling"] = falling
            seen["before"] = angle
            # The plank rocks level, up, down and level, and back the same way: off the bottom after
            # a fall from level, it rises on to the top and holds there while the bike rides over.
            fell_from = seen["fell_from"]
            if rising and angle <= SEESAW_LOW and fell_from is not None and abs(fell_from) < 1:
                seen["gone"] = True
            if not seen.get("gone"):
                return True
    for hx in track["hoppers"]:
        if hx - 13.5 <= x < hx - 11:
            if since_full is None or clock - since_full < BOULDERS_ROLL:
                return True
    return False


def record(player, flips):
    """Rides the level that has started; returns the run's events."""
    track = {
        "saws": sorted({round(saw.position[0], 2) for saw in player.objects(None, SAW)}),
        "saw_heights": {},
        "lifts": sorted(round(lift.position[0], 2) for lift in player.objects(None, LIFT)),
        "hoppers": [hopper.position[0] for hopper in player.objects(None, HOPPER)],
        "seesaws": sorted(round(seesaw.position[0], 2) for seesaw in player.objects(None, SEESAW)),
        "seesaw_angles": {},
    }
    print(f"saws at {track['saws']}, lifts at {track['lifts']}, rock hoppers at "
          f"{[round(x, 2) for x in track['hoppers']]}, see-saws at {track['seesaws']}", flush=True)
    rider = Recorder(player)
    since_full = None
    tapped = -TAP_EVERY
    rider.key("Up", "down")
    while rider.clock < LIMIT:
        result = ride.session(player)
        if result["isCompleted"] or result["crashTotal"]:
            break
        x = ride.along(player)
        if track["hoppers"] and since_full is None and \
                player.get(HOPPER, "spawnCount") >= player.get(HOPPER, "spawnMax"):
            since_full = rider.clock
        if must_wait(player, track, x, since_full, rider.clock):
            rider.key("Up", "up", x)
            rider.key("Down", "down", x)
        else:
            rider.key("Down", "up", x)
            rider.key("Up", "down", x)
        for start in flips:
            if start <= x < start + FLIP_LENGTH:
                rider.key("Left", "down", x)
            elif x >= start + FLIP_LENGTH and "Left" in rider.held:
                rider.key("Left", "up", x)
        if rider.clock - tapped > TAP_EVERY and \
                any(abs(puff.position[0] - x) < 2.5 for puff in player.objects(None, PUFF)):
            rider.key("Space", "down", x)
            rider.wait(TAP)
            rider.key("Space", "up")
            tapped = rider.clock
        rider.wait(ride.STEP)
    rider.release_all()
    return rider.events


def replay(player, run):
    ride.ride(player, run, limit=LIMIT, crashes=1)


def format_run(number, events, one_line=False):
    """The run's lines as the runs file has them, a few events to a line, or all on the level's
    own line where it fits."""
    def event(values):
        return "[" + ", ".join(json.dumps(v) for v in values) + "]"

    texts = list(map(event, events))
    whole = f"    {number}: [{', '.join(texts)}],"
    if one_line and len(whole) <= 100:
        return [whole]
    lines, line = [f"    {number}: ["], "        "
    for text in texts:
        if len(line) + len(text) + 2 > 100:
            lines.append(line.rstrip())
            line = "        "
        line += text + ", "
    lines.append(line.rstrip().rstrip(","))
    lines.append("    ],")
    return lines


def write_run(number, events):
    """Puts the run in place of the level's one in the runs file, or in number order if it has
    none, and reads the file back to be sure it holds the run."""
    lines = RUNS_FILE.read_text().splitlines()
    entry = re.compile(r"^    (\d+): \[")
    start = end = None
    one_line = False
    for index, line in enumerate(lines):
        found = entry.match(line)
        if not found:
            continue
        if int(found.group(1)) == number:
            start = index
            one_line = line.endswith("],")
            end = index + 1 if one_line else lines.index("    ],", index) + 1
            break
        if int(found.group(1)) > number and start is None:
            start = end = index
            # Before the comment that heads the next level's run.
            while start and lines[start - 1].startswith("    #"):
                start = end = start - 1
            break
    if start is None:
        start = end = lines.index("}")
    lines[start:end] = format_run(number, events, one_line)
    RUNS_FILE.write_text("\n".join(lines) + "\n")
    import escape_ride.recorded_runs as runs
    if importlib.reload(runs).RUNS.get(number) != events:
        raise SystemExit(f"{RUNS_FILE} does not read back the run of level {number}")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("level", type=int, help="the level's number in the level menu")
    options.add_argument("--flip", type=float, action="append", default=[], metavar="X",
                         help="hold Left from this x of the chassis for a back flip")
    options.add_argument("--shot", help="a picture of where the ride ended")
    options.add_argument("--replay", action="store_true",
                         help="ride the run already written instead of recording one")
    arguments = options.parse_args()
    if arguments.replay:
        from escape_ride.recorded_runs import RUNS
        if arguments.level not in RUNS:
            raise SystemExit(f"level {arguments.level} has no recorded run")

    with play(start=False) as first:
        player = ride.rider_past_levels(first.stage, arguments.level - 1)
        ride.open_from_launcher(player)
        # Into the level that the menu offers, as the journeys go, so that the ride starts alike.
        player.tap("Play", under="Title Screen")
        ride.into_the_ride(player)
        if player.get(ride.GAME, "levelData")["id"] != arguments.level - 1:
            raise SystemExit(f"the level menu has no level {arguments.level}")
        if arguments.replay:
            events = RUNS[arguments.level]
            replay(player, events)
        else:
            events = record(player, sorted(arguments.flip))
        result = ride.session(player)
        if arguments.shot:
            player.shot(arguments.shot)
        won = result["isCompleted"] and result["crashTotal"] == 0
        print(f"level {arguments.level}: {'won' if won else 'not won'} in "
              f"{result['passedTime']:.2f} of {result['totalTime']:.0f} s, {result['stars']} stars, "
              f"{result['crashTotal']} crashes, {result['tricks']} tricks, ended at x "
              f"{ride.along(player):.1f}", flush=True)
        player.quit()
    if not won:
        raise SystemExit(1)
    if not arguments.replay:
        write_run(arguments.level, events)
        print(f"wrote {len(events)} events to {RUNS_FILE}")


if __name__ == "__main__":
    main()
