"""Every day of the game is won with three stars in a row, as a child plays them: after each win
"Play again" leads to the level menu with the next day chosen, and its "Play" starts that day. The
third day brings the Delavins, whose new family's card waits for a press and whose story brings
the kid kits. After a restart of the program the level menu still shows every day's stars."""

from lumtree import island, minigames

from job_board import board

DAYS = ["First day", "Busy morning", "Kid kits", "Full house", "Big weekend"]


def test_every_day_is_won_with_three_stars_through_play_again(stage):
    player = board.first_visit_through_tutorial(stage)
    for number, name in enumerate(DAYS):
        if number > 0:
            player.tap("Play Again")
            player.wait_for_text("Pick a level")
            assert player.get(board.GAME, "currentLevel") == number, "the next day is chosen"
            player.tap("Play", under="Level Menu")
        player.wait_until(lambda: board.level(player)["name"] == name, name)
        board.play_day(player)
        day = board.session(player)
        print(name, day["cash"], day["stars"])
        assert day["stars"] == 3, f"{name}: ${day['cash']}"
        player.wait(2)
    player.check_layout()
    player.tap("Main Menu")
    minigames.wait_until_back(player)

    player.restart(scene="MAIN_island")
    island.wait_until_free(player)
    minigames.enter_portal(player, "Babysitter Heroes Portal")
    board.start_from_title(player)
    player.wait_for_text("Pick a level")
    assert player.get(board.GAME, "currentLevel") == len(DAYS) - 1, "the last day stays chosen"
    # The objects list only what is active: a star's fill shows once it is earned.
    stars = [len([star for star in ("One", "Two", "Three")
                  if player.objects(f"{button.path}/Face/Stars/{star}/Fill")])
             for button in player.objects(component="Dudu.LevelSelectStarMenuButton")]
    assert stars == [3] * len(DAYS), stars
    player.check_layout()
