"""The vehicle chase's power: sixty pickups fill the bar, its line runs to Dr. Gribble's
portrait, and his clock stands still for five seconds while the power holds him. This racer dives
by the Down arrow."""

from vehicle_chase import chase

ROBBER = "Vornash.ZoboRacers.DrGribblePlayer"
TRAVELLING = 1
# The power holds him up this long, in seconds.
HELD = 5


def test_a_full_bar_sends_its_power_to_the_robber_and_stops_his_clock(stage):
    player = chase.open_first_race(stage, "Tabbet")
    chase.start_race(player)
    chase.race(player, key="Down", until=lambda: bool(player.objects("Power Line")))
    assert player.get(ROBBER, "actionOption") == TRAVELLING
    setting_off = player.get(ROBBER, "travelPassedTime")
    chase.race(player, key="Down", until=lambda: player.get(ROBBER, "waitPassedTime") > 0)
    held_at = player.get(ROBBER, "travelPassedTime")
    assert held_at - setting_off < 1.5, "the line and its burst take a moment"
    chase.race(player, key="Down",
               until=lambda: player.get(ROBBER, "waitPassedTime") >= HELD - 0.1)
    assert player.get(ROBBER, "travelPassedTime") == held_at, "his clock stood still"
    chase.race(player, key="Down")
    chase.wait_for_result(player)
    assert chase.session(player)["stars"] == 3
