"""An afternoon of coming and going: the game holds no more memory at the end than early on."""

import os

import pytest

from lumtree import island, minigames, start

ISLANDS = [("Dragon", "SKRL_island"), ("Fairy Tale", "TLMR_island"), ("Pup", "VRNA_island"),
           ("Cheddar", "PLST_island"), ("Spooky", "ZQVU_island"), ("Survivor", "BRKW_island")]
# A game started from the launcher ends by its portal, on the main island.
GAMES = ["Word Scramble", "Letter Grid"]
TRIPS = 50
# Trips after which every island and game has been seen twice, and caches and pools are full: the
# pictures that are uploaded again when needed settle only on the second round.
WARM = 4 * len(ISLANDS)
# Allowance for the allocator's own ups and downs, which come in steps of a few megabytes (about 5 in
# all on a quiet machine, once nearly 9 on a busy one); a trip that leaked an island, a game or even a
# player's clothes would take more.
SLACK_MB = 16


def play_a_game(player, game):
    minigames.launch(player, game)
    minigames.quit_by_pause(player)
    island.wait_until_free(player)


@pytest.mark.skipif(os.environ.get("LUMTREE_BUILD", "").endswith("build-sanitize"),
                    reason="the address sanitizer holds freed memory back, so the resident size tells "
                           "nothing; its leak check covers this build")
def test_fifty_trips_between_islands_and_games_do_not_grow_the_memory(stage):
    player = start.member_on_island(stage)
    island.wait_until_free(player)
    sizes = []
    for trip in range(TRIPS):
        if trip % 2:
            play_a_game(player, GAMES[trip // 2 % len(GAMES)])
        else:
            island.fly(player, *ISLANDS[trip // 2 % len(ISLANDS)])
        sizes.append(player.resident_mb())
    early, late = sizes[WARM - 1], sizes[-1]
    assert late <= early + SLACK_MB, f"memory grew from {early:.0f} MB to {late:.0f} MB: {sizes}"
