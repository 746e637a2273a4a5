"""The options pause the board and lead out: a restart of the day after the tutorial, and a quit
back to the island; the tutorial, once done, is not played again after a restart of the program,
when the game is opened from its card in the island's game launcher."""

from lumtree import island, minigames, start

from job_board import board


def test_the_options_restart_the_day_and_quit_and_the_tutorial_stays_done(stage):
    player = start.guest_on_island(stage)
    minigames.enter_portal(player, "Babysitter Heroes Portal")
    board.start_from_title(player)
    player.tap("Options")
    player.wait_for_text("Keep playing")
    player.check_layout_at_every_size()
    player.tap("Keep playing")
    player.wait_for_no_text("Keep playing")
    board.pick_first_level(player)
    board.through_tutorial(player)
    player.wait_until(lambda: board.session(player)["isStarted"], "the first day")

    player.tap("Options")
    player.tap("Restart")
    player.tap("Yes")
    player.wait_until(lambda: board.session(player)["isStarted"] and board.session(player)["jobsAdded"] == 0,
                      "the day to start again")
    assert not board.level(player)["isTutorial"]

    player.tap("Options")
    player.tap("Quit")
    player.tap("Yes")
    minigames.wait_until_back(player)

    player.restart(scene="MAIN_island")
    island.wait_until_free(player)
    minigames.launch(player, "Babysitter Heroes")
    board.start_from_title(player)
    board.pick_first_level(player)
    player.wait_until(lambda: board.session(player)["isStarted"], "the first day")
    assert not board.level(player)["isTutorial"], "the tutorial is done for good"
