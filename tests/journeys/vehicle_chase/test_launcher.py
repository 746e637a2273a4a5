"""The vehicle chase from its card in the island's game launcher."""

from lumtree import island, minigames

from vehicle_chase import chase


def test_the_launcher_card_opens_the_chase_at_its_title(stage):
    player = island.guest(stage)
    minigames.launch(player, "Zobo Racers")
    chase.start_from_title(player)
    player.wait_for_text("Pick a race")
    player.wait(1)
    player.check_layout()


def test_a_race_drives_alike_however_long_the_island_ran_before_it(stage):
    places = []
    for idle in (0, 0.05):
        player = island.guest(stage)
        player.wait(idle)
        minigames.launch(player, "Zobo Racers")
        chase.start_from_title(player)
        chase.pick_race(player, 1)
        chase.pick_rider(player, "Bristlecap")
        chase.through_instructions(player)
        chase.start_race(player)
        # Reads the first race's story as it comes, for a fixed while after the start.
        drive = iter(range(60))
        chase.race(player, dive=False, until=lambda: chase.session(player)["isStarted"] and next(drive, None) is None)
        places.append(chase.chassis(player).position)
        player.quit()
    assert places[0] == places[1]
