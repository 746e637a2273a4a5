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
    def first_race(player):
        chase.launch_first_race(player, "Bristlecap")
        # Reads the first race's story as it comes, for a fixed while after the start.
        drive = iter(range(60))
        chase.race(player, dive=False, until=lambda: chase.session(player)["isStarted"] and next(drive, None) is None)
        return chase.chassis(player).position

    minigames.check_alike_however_long_the_island_ran(stage, first_race)
