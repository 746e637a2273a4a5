"""A child who leaves every family waiting loses the day: each card runs out, the result gives no
star, and playing again leads through the level menu to the same day, which is then won. It is
played on a wide screen, where the job cards grow with the board."""

from lumtree import minigames

from job_board import board


def test_a_day_of_waiting_families_earns_nothing_and_can_be_played_again(stage):
    width = 2560
    player = board.first_visit_through_tutorial(stage, size=(width, 1080))
    # A family's calling card keeps the share of the screen's width that it has on a 16:9 screen,
    # rather than standing small in the middle of a wide board.
    calling = player.control("Job Slot Status", under="Jobs List")
    assert calling.rect[2] >= 0.15 * width, calling.rect
    player.check_layout()
    board.play_day(player, may_act=lambda: False)
    day = board.session(player)
    assert day["stars"] == 0
    assert day["cash"] == 0
    assert day["jobsExpired"] == day["jobsTotal"]
    player.wait(2)
    player.check_layout()

    player.tap("Play Again")
    board.pick_first_level(player)
    player.wait_until(lambda: board.session(player)["isStarted"] and board.session(player)["jobsAdded"] == 0,
                      "the day to start again")
    assert not board.level(player)["isTutorial"]
    board.play_day(player)
    assert board.session(player)["stars"] == 3
