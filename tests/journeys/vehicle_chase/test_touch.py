"""The vehicle chase played on a touch screen: taps through the menus and the story, and dives by
holding the drop button."""

from lumtree import island, minigames

from vehicle_chase import chase


def test_the_first_race_is_won_by_holding_the_drop_button(stage):
    player = island.guest(stage, scene="VRNA_island", platform="android")
    minigames.enter_portal(player, chase.PORTAL)
    chase.start_from_title(player)
    chase.pick_race(player, 1)
    chase.pick_rider(player, "Tabbet")
    chase.through_instructions(player)
    chase.start_race(player, touch=True)
    chase.race(player, touch=True)
    chase.wait_for_result(player, touch=True)
    assert chase.session(player)["stars"] == 3
    player.check_layout()
