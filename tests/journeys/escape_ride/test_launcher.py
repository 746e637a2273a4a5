"""The escape ride from its card in the island's game launcher."""

from lumtree import island

from escape_ride import ride


def test_the_launcher_card_opens_the_ride_at_its_title_and_its_level_menu(stage):
    player = island.guest(stage)
    ride.open_from_launcher(player)
    player.check_layout_at_every_size()
    player.tap("Play", under="Title Screen")
    player.wait_for_text("Pick a level")
    player.wait_until_still("the menu and its objectives card to come to rest")
    player.check_layout_at_every_size()
