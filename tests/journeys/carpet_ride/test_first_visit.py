"""A new player's first visit: the launcher card, the title, the level menu and the rider menu lead
to Maelis's tutorial, which is flown by the arrow keys and a wish on Space; the first level follows
and is won by its recorded ride with three stars. After the game is started again, the next level
is open and the tutorial is not told again."""

from lumtree import minigames, start

from carpet_ride import ride


def test_the_first_visit_flies_the_tutorial_and_wins_the_first_level(stage):
    player = ride.through_tutorial(stage, "Perrin")
    ride.play_level(player, 0)
    result = ride.session(player)
    assert result["gemsCollected"] == result["gemsTotal"]
    assert result["stars"] == 3
    player.check_layout()
    player.tap("Quit", under="Carpet Result")
    minigames.wait_until_back(player)
    player.restart()
    start.press_play(player)
    minigames.launch(player, "Magic Carpet Ride")
    ride.start_from_title(player)
    ride.pick_level(player, 2)
    ride.choose_rider(player, "Maelis")
    ride.start_flying(player)
    again = ride.session(player)
    assert (again["playedLevelId"], again["isTutorial"]) == (1, False)
