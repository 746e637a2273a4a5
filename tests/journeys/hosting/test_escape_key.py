"""Escape inside a game, pressed as a child presses it: on a menu with nowhere to go back to it asks
whether to leave, as the menu's Quit does, while a story's line waits on the player it does
nothing until the story lets go, and pressed again at once as a menu slides in it is answered once
the menu has opened."""

import pytest
from lumtree import island, minigames

from arcade_runners import test_runner as runner
from brinkwell import maze
from escape_ride import ride
from traps_and_stones import traps

ISLAND = "BRKW_island"
ASKED = "Are you sure you want to quit?"
# Seconds in which a story's line has been written out.
LINE_WRITTEN = 6


def fire_rescue_difficulty_menu(stage):
    """The fire rescue's difficulty menu, which comes after its title and has no way back."""
    player = island.guest(stage, scene=ISLAND)
    minigames.enter_portal(player, "Fire Rescue Portal")
    player.tap("Play")
    player.wait_for("Next")
    player.wait(2)
    return player


def press_escape(player):
    player.key("Escape")
    player.wait(1)


def test_a_menu_with_nowhere_to_go_back_to_asks_before_leaving_by_quit_or_escape(stage):
    player = fire_rescue_difficulty_menu(stage)
    assert not player.can_tap("Back"), "a Back that goes nowhere is not offered"
    player.tap("Quit")
    player.wait_for_text(ASKED)
    player.check_layout()
    player.wait(1)
    press_escape(player)
    assert not player.sees(ASKED), "Escape declines the question"
    assert player.can_tap("Next"), "and the menu stays"
    press_escape(player)
    assert player.sees(ASKED), "Escape on the menu asks as its Quit does"
    player.tap("QUIT")
    minigames.wait_until_back(player)
    assert player.scene == ISLAND


def test_escape_waits_while_a_story_line_waits_and_pauses_once_the_story_has_gone(stage):
    player = fire_rescue_difficulty_menu(stage)
    player.tap("Next")
    player.wait_until(lambda: minigames.story_talks(player), "the robot's first line")
    # Once the line has been written out whole.
    player.wait(LINE_WRITTEN)
    line = player.texts()
    press_escape(player)
    assert minigames.story_talks(player) and player.texts() == line, "the line waits as it was"
    assert not player.sees("Paused") and not player.sees(ASKED)
    minigames.read_talking(player)
    press_escape(player)
    player.wait_for_text("Paused")


def test_escape_leaves_the_objectives_card_up_and_return_closes_it(stage):
    """The card of a level's goals, opened from the pause screen, waits for its button or a
    confirming key: Escape does nothing there, and does not reach the pause screen under it."""
    player = ride.returning_rider(stage)
    ride.open_from_launcher(player)
    ride.through_menus(player, level=1)
    ride.start_level(player)
    press_escape(player)
    player.wait_for_text("Keep playing")
    player.tap("Objectives")
    player.wait_for_text("Your mission")
    player.wait(1)
    press_escape(player)
    player.wait(1)
    assert player.sees("Your mission"), "Escape leaves the card up"
    player.key("Return")
    player.wait_for_no_text("Your mission", timeout=5)
    player.wait_until(lambda: player.can_tap("Keep playing"), "the pause screen under the card")


def corvasse_run(stage):
    player = island.guest(stage)
    minigames.launch(player, "Corvasse Run")
    runner.start_run(player)
    return player


def traps_tutorial(stage):
    player = island.guest(stage, scene="PLST_island")
    minigames.enter_portal(player, "Traps and Stones Portal")
    player.wait_for_text("Spell your way across the pits!")
    traps.start_from_title(player)
    player.wait_for_text("How to play")
    player.tap("Screens/Instructions/Panel/Close")
    traps.read_story(player)
    return player


# A runner, whose pause screen stands at once, a puzzle and a maze, whose pause menus slide in.
GAMES = {
    "runner": (corvasse_run, "Pause Screen"),
    "puzzle": (traps_tutorial, "Options Menu"),
    "maze": (maze.first_easy_run, "Options Menu"),
}


@pytest.mark.parametrize("game", GAMES.values(), ids=GAMES.keys())
def test_escape_again_as_the_pause_menu_opens_closes_it_once_it_has_opened(stage, game):
    start, menu = game
    player = start(stage)
    player.wait(1)
    player.key("Escape")
    player.wait(0.1)
    assert player.objects(menu), "the first press pauses"
    player.key("Escape")
    player.wait_until(lambda: not player.sees("Paused"), "the second press to close the menu", 5)
    player.wait(1)
    assert not player.sees("Paused"), "and the menu stays closed"
    press_escape(player)
    player.wait_for_text("Paused")
    player.check_layout()


def test_escape_as_the_maze_map_opens_closes_it_once_it_has_opened(stage):
    player = maze.first_easy_run(stage)
    player.tap("Map Button")
    player.wait(0.1)
    player.key("Escape")
    player.wait(0.1)
    assert player.objects("Map Menu") and not player.control("Close Map").enabled, "still opening"
    player.wait_until(lambda: not player.objects("Map Menu") and maze.standing(player),
                      "the map to open and close")


def test_escape_as_the_title_opens_asks_once_it_has_opened(stage):
    player = island.guest(stage, scene=ISLAND)
    minigames.enter_portal(player, "Fire Rescue Portal")
    player.wait_until(lambda: player.objects(component="Dudu.TitleScreen"), "the title", 30)
    player.wait(0.2)
    press_escape(player)
    player.wait_for_text(ASKED)
    player.check_layout_at_every_size()
    player.tap("CANCEL")
    player.wait_for_no_text(ASKED)
    assert player.can_tap("Play"), "the title stays"
