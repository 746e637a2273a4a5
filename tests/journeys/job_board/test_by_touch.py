"""On a touch screen the job board is played by finger: the tutorial's help asks to tap, its
sitters are dragged by a finger, and the first two days are won with three stars, the second
pressed on through its new family's "Tap To Continue"."""

from lumtree import minigames, start

from job_board import board


def test_the_tutorial_and_two_days_are_played_by_finger(stage):
    player = start.guest_on_island(stage, platform="android")
    minigames.enter_portal(player, "Babysitter Heroes Portal")
    board.start_from_title(player)
    board.pick_first_level(player)
    player.wait_until(lambda: board.level(player)["isTutorial"], "the tutorial")
    asked_to_tap = False
    for _ in range(400):
        if not board.level(player)["isTutorial"]:
            break
        asked_to_tap = asked_to_tap or player.sees("Tap on The Holvers family job")
        board.play_a_moment(player, lambda: board.follows_help(player))
    assert asked_to_tap, "the help speaks of taps on a touch screen"
    assert not board.level(player)["isTutorial"], "the tutorial ends"

    board.play_day(player)
    assert board.session(player)["stars"] == 3
    player.wait(2)
    player.tap("Play Again")
    player.wait_for_text("Pick a level")
    player.tap("Play", under="Level Menu")
    player.wait_until(lambda: board.level(player)["name"] == "Busy morning", "the second day")
    player.wait_for_text("Tap To Continue", timeout=60)
    board.play_day(player)
    assert board.session(player)["stars"] == 3
