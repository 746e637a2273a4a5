"""The morning's and the afternoon's shops passed from the main island's portal by a shopkeeper
who serves steadily, by the arrow keys and Space. A seeded play draws its customers afresh."""

import pytest

from lumtree import island, minigames

from runafair import fair

PASSED = 2


def open_shop(stage, difficulty):
    player = island.guest(stage, seed=11)
    minigames.enter_portal(player, "Stallmere Frenzy Portal")
    fair.start_from_title(player)
    fair.choose(player, difficulty)
    fair.play_tutorial(player)
    fair.wait_for_play(player)
    return player


def assert_passed(player, medal):
    data = fair.session(player)
    assert data["resultType"] == PASSED and data["medals"] > 0
    assert player.sees(medal)
    player.check_layout()


@pytest.mark.parametrize("difficulty, shop, medal", [
    ("Easy", "FAIR_BOOK_Shop_Morning", "BRONZE"), ("Medium", "FAIR_BOOK_Shop_Afternoon", "SILVER")])
def test_a_steady_shopkeeper_passes_the_shop(stage, difficulty, shop, medal):
    player = open_shop(stage, difficulty)
    assert player.get(fair.GAME, "levelData")["sceneName"] == shop
    fair.play_level(player)
    assert_passed(player, medal)

