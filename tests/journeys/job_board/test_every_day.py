"""Every day of the game is won with three stars in a row, as a child plays them: after each win
"Play again" leads to the level menu with the next day chosen, and its "Play" starts that day. The
third day brings the Delavins, whose new family's card waits for a press and whose story brings
the kid kits."""

from lumtree import minigames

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
