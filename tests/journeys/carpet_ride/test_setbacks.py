"""What goes wrong in a ride, and the options: a bump costs five seconds and tells the first-bump
story, a wish on Space slows and greys the cave, the clock running out ends the ride without
bonuses, and playing again after it loads the room anew. The options pause the ride and show the
objectives and how to play, restart the ride, go back to the level menu and quit to the island."""

from lumtree import minigames

from carpet_ride import ride

SIMULATION = "Dudu.Physics2DManualSimulation"


def test_a_bump_a_wish_and_a_time_out(stage):
    player = ride.through_tutorial(stage, "Maelis")
    ride.start_flying(player)
    steering = ride.Steering(player)
    steering.hold(("Up",))
    player.wait_until(lambda: ride.session(player)["crashCount"] > 0, "a bump against the rock")
    steering.let_go()
    assert ride.session(player)["passedTime"] >= 5
    assert any("-5s" in text.text for text in player.look().texts)
    ride.wait_for_control(player)
    ride.wait_to_fly(player)
    player.ask("key", "Space", "down")
    player.wait(0.6)
    assert player.get(SIMULATION, "speedFactor") <= 0.3
    player.ask("key", "Space", "up")
    player.wait_until(lambda: player.get(SIMULATION, "speedFactor") == 1, "the cave at full speed")
    # Left alone, the carpet drifts about until the time is up.
    ride.wait_for_result(player)
    result = ride.session(player)
    assert result["timeBonusScore"] == 0 and result["perfectRunBonusScore"] == 0
    assert result["gemsCollected"] < result["gemsTotal"]
    assert player.sees("Good try!") and not player.sees("Completed"), "the ride reads as lost"
    player.check_layout()
    player.tap("Try again")
    ride.start_flying(player)
    fresh = ride.session(player)
    assert (fresh["crashCount"], fresh["gemsCollected"], fresh["score"]) == (0, 0, 0)


def test_the_options_pause_show_restart_go_back_and_quit(stage):
    player = ride.through_tutorial(stage, "Perrin")
    ride.start_flying(player)
    player.wait(1)
    ride.open_options(player)
    clock = ride.session(player)["passedTime"]
    player.wait(2)
    assert ride.session(player)["passedTime"] == clock, "the ride holds still behind the options"
    player.check_layout()
    quit_x, _, quit_width, _ = player.control("Quit").rect
    panel_x, _, panel_width, _ = player.object("Options Menu/Panel").rect
    assert abs(quit_x + quit_width / 2 - (panel_x + panel_width / 2)) < 2, \
        "the last button, alone on its row, stands in the middle of the menu"
    player.tap("Objectives", under="Options Menu")
    player.wait_for_text("3 stars")
    ride.close_panel(player)
    ride.open_options(player)
    player.tap("How to play", under="Options Menu")
    player.wait_for_text("arrow keys")
    ride.close_panel(player)
    ride.open_options(player)
    player.tap("Restart", under="Options Menu")
    ride.start_flying(player)
    assert ride.session(player)["passedTime"] < 1
    ride.open_options(player)
    player.tap("Levels", under="Options Menu")
    ride.pick_level(player)
    ride.choose_rider(player, "Maelis")
    ride.start_flying(player)
    ride.open_options(player)
    player.tap("Quit", under="Options Menu")
    player.tap("QUIT")
    minigames.wait_until_back(player)
