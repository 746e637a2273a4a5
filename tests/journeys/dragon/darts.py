"""Plays the dart game by the pointer: aims each shot by working out the dart's flight, pulls back
and lets go."""

import math

from lumtree import minigames

GAME = "VenomTargets.VenomTargetsGameManager"
TARGET = "VenomTargets.Target"
SWING = "VenomTargets.SwingPositionAroundPoint"
POWER = "VenomTargets.ShootPowerIndicator"
AIMING = "VenomTargets.PlayerAimingShotState"
READY = "VenomTargets.PlayerActiveState"
FIRED = "VenomTargets.PlayerFiredShotState"
CAMERA_MOVES = ("VenomTargets.CameraMoveToCurrentTargetState",
                "VenomTargets.CameraMoveToPositionState", "VenomTargets.CameraFollowTargetState")

# The dart's flight, as the game steps it: one fixed step a frame, drag along x, gravity.
STEP = 0.02
DRAG_X = 0.8
GRAVITY = 20
# From the head to the blowpipe's tip, and from a target to the front of its face.
TIP = 1.05
FACE = -0.30
GUN_RANGE = (0, 50)


def session(player):
    return player.get(GAME, "sessionData")


def flight_height(start, angle, power, face_x):
    """Where the dart is when it reaches `face_x`, or None when it comes down first."""
    x, y = start
    vx, vy = math.cos(math.radians(angle)) * power, math.sin(math.radians(angle)) * power
    # The same sums as each step of the game, with what does not change worked out once: the aim
    # tries some thousand flights for each dart.
    step, drag, fall = STEP, DRAG_X ** STEP, GRAVITY * STEP
    for _ in range(400):
        nx, ny = x + vx * step, y + vy * step
        if nx >= face_x:
            return y + (ny - y) * (face_x - x) / (nx - x)
        if ny < -0.8:
            return None
        x, y = nx, ny
        vx *= drag
        vy -= fall
    return None


def aims(head, goal, power):
    """Every angle, in degrees and lowest first, at which a dart of that power from the head's
    blowpipe reaches the goal point (the front of a target, at the height it should strike)."""
    def miss(angle):
        a = math.radians(angle)
        start = (head[0] + TIP * math.cos(a), head[1] + TIP * math.sin(a))
        height = flight_height(start, angle, power, goal[0])
        return None if height is None else height - goal[1]
    found = []
    previous, before = -30.0, miss(-30.0)
    for step in range(1, 460):
        angle = -30 + step * 0.25
        now = miss(angle)
        if before is not None and now is not None and (before < 0) != (now < 0):
            low, high = previous, angle
            for _ in range(40):
                middle = (low + high) / 2
                value = miss(middle)
                if value is not None and (value < 0) == (before < 0):
                    low = middle
                else:
                    high = middle
            found.append((low + high) / 2)
        previous, before = angle, now
    return found


def vector(value):
    """A vector as the driver gives it: a list, or x, y and z by name."""
    return [value[axis] for axis in "xyz"] if isinstance(value, dict) else list(value)


def is_ready(player):
    """The dragon waits for a pull, the camera has come to rest, and no story speaks."""
    return (player.objects(component=READY)
            and not any(player.objects(component=move) for move in CAMERA_MOVES)
            and (not minigames.is_story_playing(player) or story_waits(player)))


def wait_to_aim(player):
    player.wait_until(lambda: is_ready(player), "the dart to be ready")


def through_lesson(player):
    """From the title's Play through how to play and the tutorial's shot, to the first run."""
    player.wait_for_text("How to play")
    player.check_layout()
    player.tap("Screens/Instructions/Panel/Close")
    minigames.read_story(player)
    wait_to_aim(player)
    shoot_at(player, current_target(player))
    player.wait_for_text("Right in the middle!")
    minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
    # The tutorial's run starts again, now for real: no title and no lesson.
    player.wait_until(lambda: session(player)["isStarted"], "the run to start")


def story_waits(player):
    """A story that has hidden itself to let the player shoot."""
    return (minigames.is_story_playing(player) and player.objects(component=READY)
            and player.get(minigames.STORY, "lockCount") > 0)


def shoot(player, angle, power, hold=1.2):
    """Presses beside the dragon, pulls back the way that aims at `angle` with `power`, and lets
    go once the head has turned."""
    pull(player, angle, power)
    player.wait(hold)
    player.release()
    player.wait_until(lambda: not player.objects(component=FIRED), "the dart to land")


def pull(player, angle, power):
    """Presses beside the dragon and pulls back the way that aims at `angle` with `power`."""
    head = player.object("Character/Body/Head").position
    start = player.project((head[0] + 3, head[1] + 2.5, 0))
    player.press((start.x, start.y))
    player.move((start.x - 24, start.y))
    player.wait_until(lambda: player.objects(component=AIMING), "the aim to begin")
    origin = vector(player.get(AIMING, "pressedPosition"))
    reach = power / 10 + player.get(POWER, "originSize") + 0.001
    a = math.radians(angle)
    back = (origin[0] - math.cos(a) * reach, origin[1] - math.sin(a) * reach, 0)
    point = player.project(back)
    player.move((point.x, point.y))


# Half a target's height, and the reach of one that walks or swings, to either side.
TARGET_HALF = 1.1
SWAY = 1.3
MARGIN = 0.15
CEILING = 18


def blockers(player, target):
    """What stands in the way of a shot at the target: every other target and the bamboo, each as
    its stretch along x and from its foot to its top."""
    found = []
    swinging = {thing.path for thing in player.objects(component=SWING)}
    for thing in player.objects(component=TARGET):
        if thing.path != target:
            moves = thing.path in swinging or player.get(TARGET, "pathNodes", of=thing.path)
            x, y = thing.position[0] + FACE, thing.position[1]
            reach = SWAY if moves else 0.2
            found.append((x - reach, x + reach, y - TARGET_HALF, y + TARGET_HALF))
    for thing in player.objects("Bamboo Obstacle"):
        x, y = thing.position[0], thing.position[1]
        found.append((x - 0.3, x + 0.3, y - 1.5, y + 1.5))
    return found


def path_is_clear(head, angle, power, goal_x, spans):
    a = math.radians(angle)
    start = (head[0] + TIP * math.cos(a), head[1] + TIP * math.sin(a))
    for low_x, high_x, bottom, top in spans:
        if high_x < start[0] or low_x > goal_x:
            continue
        for step in range(9):
            x = low_x + (high_x - low_x) * step / 8
            if x > goal_x:
                break
            height = flight_height(start, angle, power, x)
            if height is not None and bottom - MARGIN < height < top + MARGIN:
                return False
    return True


def apex(head, angle, power):
    return head[1] + (math.sin(math.radians(angle)) * power) ** 2 / (2 * GRAVITY)


def plan(head, goal, spans):
    """The flattest shot that reaches the goal without touching anything in the way, and stays
    well below the top of the play area."""
    shots = [(angle, power) for power in range(GUN_RANGE[1], 15, -2)
             for angle in aims(head, goal, power)
             if -30 < angle < 85 and apex(head, angle, power) < CEILING
             and path_is_clear(head, angle, power, goal[0], spans)]
    if not shots:
        raise AssertionError(f"no clear shot at {goal}")
    return min(shots, key=lambda shot: abs(shot[0]))


def shoot_at(player, target, height=0.0):
    """A shot at a target of that name, `height` above its middle, over what stands in the way."""
    head = player.object("Character/Body/Head").position
    where = player.object(target).position
    shoot(player, *plan(head, (where[0] + FACE, where[1] + height), blockers(player, target)))


def targets(player):
    return [thing.path for thing in player.objects(component=TARGET)]


def current_target(player):
    return player.get(GAME, "currentTarget")
