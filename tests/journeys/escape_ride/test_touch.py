"""The escape ride on a touch screen: the menus by taps, the how-to-play card by a tap, and the
first level won by holding the on-screen go button with one finger while another holds the spin
button for the flip."""

from escape_ride import ride
from escape_ride.recorded_runs import RUNS


def test_the_first_level_is_won_by_the_touch_buttons(stage):
    player = ride.returning_rider(stage, platform="android")
    ride.open_from_launcher(player)
    ride.through_menus(player, level=1, rider="Agent Vello")
    ride.start_level(player, touch=True)
    assert not player.sees("HIT SPACE"), "a touch screen asks for a tap"
    player.check_layout()
    ride.ride(player, RUNS[1], touch=True)
    session = ride.session(player)
    assert session["isCompleted"] and session["crashTotal"] == 0
    assert session["tricks"]["backFlips"] >= 1
    player.wait_for_text("You Passed Level 1", timeout=30)
