"""A new player's first visit: the portal, the title and the level menu lead to the tutorial, whose
story is read and whose steps are done by dragging and tapping; the first day follows, is won with
three stars, and the way back leads to the island."""

from lumtree import minigames, start

from job_board import board


def test_the_first_visit_plays_the_tutorial_and_wins_the_first_day(stage):
    player = start.guest_on_island(stage)
    minigames.enter_portal(player, "Babysitter Heroes Portal")
    board.start_from_title(player)
    player.check_layout_at_every_size()
    minigames.check_one_row_of_levels(player, "1")
    board.pick_first_level(player)
    board.through_tutorial(player)
    board.play_day(player)
    assert board.session(player)["stars"] == 3
    player.wait(2)
    player.check_layout_at_every_size()
    player.tap("Main Menu")
    minigames.wait_until_back(player)
