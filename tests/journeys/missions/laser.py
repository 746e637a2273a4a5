"""Steps the droid through a laser level by the keys, along the way that the level's list gives,
waiting at each hazard until it is safe to cross."""

import runpy
from pathlib import Path

from lumtree import minigames

ROOT = Path(__file__).parents[3]
LEVELS = runpy.run_path(str(ROOT / "tools/generators/laser_rooms.py"))
DROID = "Dudu.MissionLaser.Character"
KEYS = {"U": "Up", "D": "Down", "L": "Left", "R": "Right"}
# A swipe of this many pixels each way, from the middle of the screen.
SWIPES = {"U": (0, 1), "D": (0, -1), "L": (-1, 0), "R": (1, 0)}
SWIPE_LENGTH = 90
# The world's clock units that must be left of a hazard's safe phase before the droid sets off
# across it: a crossing takes two steps, under a second even in a slowed world.
SAFE_MARGIN = 1.2
FIELDS = {"laser": ("Dudu.MissionLaser.Laser", "isActive", "passedTime", "inactiveWaitTime"),
          "panel": ("Dudu.MissionLaser.LaserFloorSwitch", "isActive", "passedTime", "offTime"),
          "trap": ("Dudu.MissionLaser.Trapdoor", "isOpen", "passedTime", "closedWaitTime")}


def level(area, level_id):
    """The level of the game's list, as the generator reads it."""
    levels, _ = LEVELS["game_levels"](ROOT)
    return next(each for each in levels if each["area"] == area and each["id"] == level_id)


def way(area, level_id):
    return LEVELS["solve"](level(area, level_id))


def droid_is_still(player):
    droids = player.objects(component=DROID)
    return bool(droids) and not player.get(DROID, "isMoving", of=droids[0].path)


def wait_for_control(player):
    """Until the droid has stepped off the lift and takes keys."""
    player.wait_until(lambda: player.objects(component="Dudu.MissionLaser.PlayerActiveState"),
                      "the droid taking keys", 60)


# A glider is far enough from the droid's column when this many units away.
GLIDER_DISTANCE = 1.9


def is_safe(player, kind, name):
    if kind == "glide":
        droid = player.objects(component=DROID)[0]
        glider = player.objects(name)[0]
        return abs(glider.position[0] - droid.position[0]) >= GLIDER_DISTANCE
    component, unsafe, clock, length = FIELDS[kind]
    if player.get(component, unsafe, of=name):
        return False
    return player.get(component, clock, of=name) < player.get(component, length, of=name) - SAFE_MARGIN


def read_any_words(player):
    """Presses on through Mr Quellan's words when they show during play."""
    while minigames.is_story_playing(player) and player.sees("Mr. Quellan"):
        player.key("Space")
        player.wait(0.3)


def step(player, move, swipe=False):
    read_any_words(player)
    if swipe:
        width, height = (int(value) for value in player.options["size"].split("x"))
        middle = (width // 2, height // 2)
        dx, dy = SWIPES[move]
        player.drag(middle, (middle[0] + dx * SWIPE_LENGTH, middle[1] + dy * SWIPE_LENGTH),
                    seconds=0.15)
    else:
        player.key(KEYS[move])
    player.wait(0.25)
    player.wait_until(lambda: droid_is_still(player), "the droid's step")


def follow(player, tokens, stop_after=None, swipe=False):
    """Plays the way's tokens: a move, a wait for a hazard, or a pause, moving by the keys or by
    swipes. With `stop_after`, only so many moves."""
    moves = 0
    for token in tokens:
        if token.startswith("wait:"):
            _, kind, name = token.split(":", 2)
            player.wait_until(lambda: is_safe(player, kind, name), f"{name} to be safe", 40)
        elif token.startswith("pause:"):
            player.wait(float(token.split(":")[1]))
        else:
            step(player, token, swipe)
            moves += 1
            if stop_after is not None and moves >= stop_after:
                return


def play_level(player, area, level_id, swipe=False):
    wait_for_control(player)
    follow(player, way(area, level_id), swipe=swipe)
    read_any_words(player)
