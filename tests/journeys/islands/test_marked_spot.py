"""A developer marks a spot on the island from the cheats, walks off and back onto it, and the
mark's contact tells of it in the log."""

from lumtree import island

WORDS = "A player walked onto the marked spot"


def walks_onto(player):
    return sum(WORDS in line for line in player.log())


def test_the_marked_spot_tells_of_each_walk_onto_it(stage, monkeypatch):
    monkeypatch.setenv("LUMTREE_DEVELOPER", "1")
    player = island.guest(stage)
    island.wait_until_free(player)
    here = island.position(player)
    player.key("F1")
    player.tap("Island", under="Cheats")
    player.tap("Mark this spot")
    player.key("F1")
    spot = player.object("Marked Spot").position
    assert abs(spot[0] - here[0]) < 0.5 and abs(spot[2] - here[2]) < 0.5
    island.walk_to(player, (here[0] + 4, here[1], here[2]))
    before = walks_onto(player)
    island.walk_to(player, "Marked Spot", near=0.3)
    player.wait_until(lambda: walks_onto(player) == before + 1, "the mark to tell of the walk")
