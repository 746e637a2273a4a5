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
