"""Every level of the carpet ride is won with three stars by flying its recorded ride on the arrow
keys, or on W, A, S and D, each pass opening the next level in the menu; passing them all tells
Maelis's last story, and three stars everywhere win the ride's trophy. A seeded ride flies alike
however long the island ran before it, so that a recorded ride stays won."""

from lumtree import minigames

from carpet_ride import ride


def test_every_level_is_won_with_three_stars_by_its_recorded_ride(stage):
    player = ride.through_tutorial(stage, "Maelis")
    rides = ride.recorded_rides()
    levels = sorted(level for level in rides if level >= 0)
    for level in levels:
        if level > 0:
            player.tap("Play again")
            ride.pick_level(player, level + 1)
            ride.choose_rider(player, "Maelis" if level % 2 else "Perrin")
        ride.play_level(player, level, ride.Steering(player, ride.WASD) if level % 2 else None)
        result = ride.session(player)
        assert (level, result["crashCount"], result["gemsCollected"]) == (level, 0, result["gemsTotal"])
        assert result["stars"] == 3, (level, result["totalScore"])
        player.wait(1)
        player.check_layout()
    # Three stars everywhere wins the ride's trophy, and nothing is paid.
    player.tap("Quit", under="Carpet Result")
    minigames.wait_until_back(player)
    player.wait_for_text("Carpet Captain", timeout=60)


def test_a_ride_flies_alike_however_long_the_island_ran_before_it(stage):
    def first_level(player):
        minigames.launch(player, "Magic Carpet Ride")
        ride.start_from_title(player)
        ride.pick_level(player)
        ride.choose_rider(player, "Maelis")
        player.wait_until(lambda: ride.is_flying(player), "the carpet")
        ride.wait_for_control(player)
        player.key("Right", hold=1)
        return ride.rider(player).position

    minigames.check_alike_however_long_the_island_ran(stage, first_level)
