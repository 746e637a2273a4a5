"""A first visit: from the portal in Cheddar Cove, through the title, the menu and the tutorial."""

import pytest
from lumtree import island, minigames

from traps_and_stones import traps


def test_the_tutorial_teaches_the_game_and_opens_the_first_level(stage):
    player = island.guest(stage, scene="PLST_island")
    minigames.enter_portal(player, "Traps and Stones Portal")
    player.wait_for_text("Spell your way across the pits!")
    player.check_layout()
    traps.start_from_title(player)
    player.wait_for_text("How to play")
    player.check_layout()
    player.tap("Screens/Instructions/Panel/Close")
    traps.read_story(player)
    assert traps.session(player)["isTutorial"]
    player.tap("Clue")
    player.wait_for_text("Find the 3 letter word")
    player.check_layout()
    # The clue opens in the middle of the screen, though the pointer still rests on its button,
    # and stays there on a screen of any size, where the button moves with its corner.
    player.wait(0.5)
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.1)
        width, height = (int(side) for side in size.split("x"))
        assert player.object("Clue Button/Panel").point == pytest.approx(
            (width / 2, height / 2), abs=2), size
    player.check_layout_at_every_size()
    # Escape closes the clue as its Got it! does, which takes taps a second after the clue opens.
    player.wait_until(lambda: player.can_tap("Got it!"), "Got it! to take a tap")
    player.key("Escape")
    player.wait_for_no_text("Got it!")
    # Pressed as the clue opens, Escape closes it once Got it! takes taps, still none most of a
    # second after it opened. The clue's button takes taps again half a second after it closed.
    player.wait(1)
    player.tap("Clue")
    player.wait(0.2)
    player.key("Escape")
    player.wait(0.5)
    assert player.sees("Got it!") and not player.can_tap("Got it!"), "the clue is still opening"
    player.wait_for_no_text("Got it!", timeout=5)
    traps.miss(player)
    traps.read_stories(player)
    player.wait_until(lambda: player.text_of("Attempts/Content/Value") == "4", "one try to be gone")
    traps.spell_level(player)
    player.wait_until(lambda: traps.session(player)["isStarted"] and not traps.session(player)["isTutorial"],
                      "the first level", 60)
    level = player.get(traps.GAME, "levelData")
    assert (level["num"], level["difficulty"]) == (1, 0)
    assert traps.session(player)["attemptsUsed"] == 0
