"""Programs the submarine through a level of the game's list: each run's commands pressed into the
program, then Execute, along the way that the generator found."""

import runpy
from pathlib import Path

from lumtree import minigames

ROOT = Path(__file__).parents[3]
LEVELS = runpy.run_path(str(ROOT / "tools/generators/minedive_sections.py"))
MANAGER = "Dudu.Minedive.MinediveGameManager"
SUBMARINE = "Dudu.Minedive.Submarine"
EXECUTE = "Dudu.Minedive.MinediveExecuteButton"
# From the mine field's way in, two squares down lies a mine.
INTO_A_MINE = ["DOWN", "DOWN"]
BUTTONS = {"UP": "Commands/Up", "DOWN": "Commands/Down", "LEFT": "Commands/Left",
           "RIGHT": "Commands/Right", "WAIT": "Commands/Wait", "ATTACK": "Attack/Content/Fire"}


def level(area, level_id):
    """The level of the game's list, as the generator reads it."""
    levels, _ = LEVELS["game_levels"](ROOT)
    return next(each for each in levels if each["area"] == area and each["id"] == level_id)


def way(area, level_id):
    """The level's runs, section by section."""
    return LEVELS["solve"](level(area, level_id))


def session(player):
    return player.get(MANAGER, "sessionData")


def can_program(player):
    """The program takes commands again: the last run is over and the submarine is idle."""
    return bool(player.objects(component=SUBMARINE)) and player.get(EXECUTE, "isInteractionEnabled")


def wait_to_program(player):
    player.wait_until(lambda: can_program(player), "the submarine ready for a program", 60)


def press(player, commands):
    for command in commands:
        player.tap(BUTTONS[command])


def execute(player, commands):
    """One run: its commands into the program and Execute pressed."""
    wait_to_program(player)
    press(player, commands)
    player.tap("Execute")


def play_level(player, area, level_id):
    """Every run of the way; ends as the last one reaches the beacon."""
    for section in way(area, level_id):
        for commands in section:
            execute(player, commands)
    player.wait_until(lambda: session(player)["isCompleted"], "the beacon collected", 60)


def read_any_words(player):
    """Reads Mr Quellan's words that come before play."""
    player.wait_until(lambda: can_program(player) or minigames.is_story_playing(player),
                      "play or a story", 60)
    if minigames.is_story_playing(player):
        minigames.read_story(player, until=lambda: not minigames.is_story_playing(player))
