"""The carpet ride's purple portal on Fairy Tale Isle opens the ride at its title."""

from lumtree import island, minigames

from carpet_ride import ride


def test_the_portal_on_fairy_tale_isle_opens_the_ride(stage):
    player = island.guest(stage, scene="TLMR_island")
    minigames.enter_portal(player, "Magic Carpet Portal")
    ride.start_from_title(player)
    player.wait_for_text("Pick a level")
    # The menu rises into place before its layout is judged.
    player.wait_for("Play", under="Level Menu")
    player.check_layout()
