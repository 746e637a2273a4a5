"""A new player's first visit: the launcher card, the title, the level menu and the rider menu lead
to Maelis's tutorial, which is flown by the arrow keys and a wish on Space; the first level follows
and is won by its recorded ride with three stars."""

from lumtree import minigames, start

from carpet_ride import ride


def test_the_first_visit_flies_the_tutorial_and_wins_the_first_level(stage):
    player = start.guest_on_island(stage)
    minigames.launch(player, "Magic Carpet Ride")
    ride.start_from_title(player)
    player.check_layout()
    ride.pick_level(player)
    ride.choose_rider(player, "Perrin")
    ride.play_tutorial(player)
    ride.play_level(player, 0)
    result = ride.session(player)
    assert result["gemsCollected"] == result["gemsTotal"]
    assert result["stars"] == 3
    player.check_layout()
