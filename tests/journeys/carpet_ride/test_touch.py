"""On a touch screen the carpet flies where a finger drags across the glass, and the wish is the
button that another finger holds: the tutorial is flown so, and the first level is won by its
recorded ride."""

from carpet_ride import ride


def test_a_tablet_flies_the_tutorial_by_drags_and_the_wish_button_and_wins_a_level(stage):
    player = ride.through_tutorial(stage, "Maelis", touch=True)
    player.check_layout()
    ride.play_level(player, 0, ride.DragSteering(player))
    result = ride.session(player)
    assert result["gemsCollected"] == result["gemsTotal"]
    assert result["stars"] == 3, result["totalScore"]
    player.check_layout()


def test_a_tablet_flies_a_level_by_the_boost_and_turn_buttons_alone(stage):
    player = ride.through_tutorial(stage, "Maelis", touch=True)
    buttons = ride.ButtonSteering(player)
    ride.play_level(player, 0, buttons)
    result = ride.session(player)
    assert result["stars"] >= 1, result
    assert buttons.presses["Boost"] and buttons.presses["Turn Left"] and buttons.presses["Turn Right"]
    player.check_layout()


def test_a_desktop_shows_no_boost_or_turn_button_and_the_rider_blinks_as_it_waits(stage):
    player = ride.through_tutorial(stage, "Perrin")
    ride.start_ride(player)
    ride.wait_to_fly(player)
    for name in ("Controls/Boost", "Controls/Turn Left", "Controls/Turn Right"):
        assert not player.objects(name)
    player.wait_until(lambda: player.objects("Level/Perrin/Body/Figure/Eyes/Lids"), "a blink", timeout=5)
    player.wait_until(lambda: not player.objects("Level/Perrin/Body/Figure/Eyes/Lids"), "the eyes open", timeout=1)
