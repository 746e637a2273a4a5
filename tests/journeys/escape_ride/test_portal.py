"""The escape ride's orange portal on Spooky Hollow opens the ride at its title."""

from lumtree import island, minigames


def test_the_portal_on_spooky_hollow_opens_the_ride(stage):
    player = island.guest(stage, scene="ZQVU_island")
    minigames.enter_portal(player, "Escape Ride Portal")
    player.wait_for_text("Escape Quelmont", timeout=30)
    player.tap("Play", under="Title Screen")
    player.wait_for_text("Pick a level")
    # The menu rises into place before its layout is judged.
    player.wait_for("Play", under="Level Menu")
    player.wait(1)
    player.check_layout()
